#pragma once
// Which of its three modes the Editor starts in, from its command line.
#include <string>
#include <string_view>

namespace orvane {

enum class EditorMode { kNormal, kTagEdit, kSelectiveOnly };

struct EditorStart {
  EditorMode mode = EditorMode::kNormal;
  std::string tagEditPath;  // everything after "<edittag>", cut to a path's width
  bool tagEditPathTooLong = false;  // it was cut: it names no file to write
};

EditorStart parseEditorCommandLine(std::string_view commandLine);

}  // namespace orvane
