#include "editor/tools/tool_commands.h"

#include "editor/arrange/arrange_files.h"
#include "editor/missing/missing_commands.h"
#include "editor/tool_dialogs/tool_dialog_ids.h"

namespace orvane::tools {
namespace {

void enable(HMENU popup, int id, bool on) {
  ::EnableMenuItem(popup, static_cast<UINT>(id), MF_BYCOMMAND | (on ? MF_ENABLED : MF_GRAYED));
}

}  // namespace

bool runToolCommand(int id, EditorHost& host, TrackCollection& collection, bool busy) {
  switch (id) {
    case CMD_ARRANGE_FILES:
      if (!busy) arrange::arrangeFiles(host, collection);
      return true;
    case CMD_HIGHLIGHT_MISSING:
      if (!busy) missing::highlightMissingFiles(host, collection);
      return true;
    case CMD_LOCATE_MISSING:
      if (!busy) missing::locateMissingFiles(host, collection);
      return true;
    default: return false;
  }
}

void prepareToolItems(HMENU popup, const EditorHost&, const TrackCollection& collection, bool busy) {
  for (int id : {CMD_ARRANGE_FILES, CMD_HIGHLIGHT_MISSING, CMD_LOCATE_MISSING}) enable(popup, id, !busy);
}

}  // namespace orvane::tools
