#pragma once
// Reads and writes ID tag elements of files through the codec plug-ins. Writing goes one file
// after the other and keeps the files whose tags could not be written, so that the user hears of
// them once, at the end, in one message.
#include <windows.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/tags/portable/tag_edit.h"
#include "foundation/codec_host.h"

namespace orvane {

class ProgressView;

class TagWriter {
 public:
  explicit TagWriter(CodecRegistry& registry = CodecRegistry::instance()) : registry_(registry) {}

  // Sets each element through the plug-in that serves the path's extension. A file no plug-in
  // writes tags for is skipped and is no failure; a file the plug-in could not change (locked,
  // read-only, gone) is kept in failed(). True unless the file failed.
  bool write(std::string_view path, const std::vector<TagElement>& elements);
  // A file that could not even be read (an action that rereads tags).
  void noteFailure(std::string_view path) { failed_.emplace_back(path); }

  const std::vector<std::string>& failed() const { return failed_; }
  std::size_t written() const { return written_; }

  // One message for every failure: what happened, the first few files and how many there were.
  // Nothing when every file was written.
  void reportFailures(HWND owner, const char* what) const;

 private:
  CodecRegistry& registry_;
  std::vector<std::string> failed_;
  std::size_t written_ = 0;
};

// Every tag element of the file, in the plug-in's order; none for a file no plug-in reads tags of
// (or a path too long to name it). False when the file has no plug-in that reads tags.
bool readTagElements(std::string_view path, std::vector<TagElement>& elements,
                     CodecRegistry& registry = CodecRegistry::instance());

// The failure message: "<what> for N file(s):" then the first few paths, one a line, and
// "... and N more".
std::string tagFailureText(const char* what, const std::vector<std::string>& failed);

// Runs step(i) for i = 0 .. count - 1, with the progress dialog over owner when there are
// many; the user's Cancel stops it between two steps. False when it was cancelled.
bool runTagSteps(HWND owner, const char* title, std::size_t count, const std::function<void(std::size_t)>& step);

}  // namespace orvane
