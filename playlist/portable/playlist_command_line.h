#pragma once
// The Playlist program's command line and the file of music files the Editor hands it.
//
//   <edit>C:\Lists\Road.m3u       open that playlist (its path is stored as the one being edited)
//   <passfiles>C:\Temp\pf1.tmp    start an untitled playlist with the files named in that file
//   anything else                 open the playlist being edited last time
// The path is the rest of the line after the marker, with the blanks and quotes at its ends removed.

#include <string>
#include <string_view>
#include <vector>

namespace orvane {

struct PlaylistStart {
  enum Kind { kCurrent, kEdit, kPassFiles };
  Kind kind = kCurrent;
  std::string path;
};

inline constexpr const char* kEditMarker = "<edit>";
inline constexpr const char* kPassFilesMarker = "<passfiles>";

PlaylistStart parsePlaylistCommandLine(std::string_view commandLine);

inline constexpr std::size_t kPassedRecordBytes = 260;

// The paths of a file of 260-byte records, each a NUL-terminated path: in file order, empty
// records skipped, a record without its NUL cut to 259 characters, a last partial record ignored.
std::vector<std::string> passedFilePaths(std::string_view bytes);

}  // namespace orvane
