#include "editor/app/portable/command_line.h"

#include "foundation/portable/track_record.h"

namespace orvane {

EditorStart parseEditorCommandLine(std::string_view commandLine) {
  EditorStart start;
  constexpr std::string_view kEditTag = "<edittag>";
  if (const std::size_t at = commandLine.find(kEditTag); at != std::string_view::npos) {
    start.mode = EditorMode::kTagEdit;
    start.tagEditPath = std::string(commandLine.substr(at + kEditTag.size()).substr(0, kPathChars - 1));
  } else if (commandLine.find("<selective>") != std::string_view::npos) {
    start.mode = EditorMode::kSelectiveOnly;
  }
  return start;
}

}  // namespace orvane
