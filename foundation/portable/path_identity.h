#pragma once
// Which file a path names, as a text two spellings of one file share: "C:\x\..\x\a.mp3",
// "\\?\C:\x\a.mp3", "c:/x//a.mp3" and "C:\x\a.mp3" all give "C:\X\A.MP3". Used to tell whether a
// path is already in a list; the texts themselves are kept as they were given.
//
// Rules, in order: "/" counts as "\"; a leading "\\?\" is dropped ("\\?\UNC\srv\share" becomes
// "\\srv\share"); the root is "X:\", "X:" (drive-relative), "\\server\share", "\" or none; empty
// and "." parts are dropped; ".." drops the part before it and is itself dropped at a root (as
// Windows does) but kept at the start of a relative path; ASCII letters are upper-cased.

#include <string>
#include <string_view>

namespace orvane {

std::string pathIdentity(std::string_view path);

}  // namespace orvane
