#include "editor/app/portable/command_line.h"

#include "foundation/portable/text.h"
#include "foundation/portable/track_record.h"

namespace orvane {

EditorStart parseEditorCommandLine(std::string_view commandLine) {
  EditorStart start;
  constexpr std::string_view kEditTag = "<edittag>";
  if (const std::size_t at = commandLine.find(kEditTag); at != std::string_view::npos) {
    start.mode = EditorMode::kTagEdit;
    // A shell that quoted the whole argument leaves its quote after the path.
    const std::string_view path = commandLinePath(commandLine.substr(at + kEditTag.size()));
    start.tagEditPath = std::string(path.substr(0, kPathChars - 1));
    start.tagEditPathTooLong = path.size() >= kPathChars;
  } else if (commandLine.find("<selective>") != std::string_view::npos) {
    start.mode = EditorMode::kSelectiveOnly;
  }
  return start;
}

}  // namespace orvane
