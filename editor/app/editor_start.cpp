#include "editor/app/editor_start.h"

#include <commctrl.h>

#include "editor/app/editor_dialog.h"
#include "editor/app/portable/command_line.h"
#include "editor/collection/collection_files.h"
#include "editor/tags/tag_commands.h"
#include "suite/player_link.h"
#include "foundation/settings_store.h"
#include "foundation/unique_handle.h"

namespace orvane {

int runEditor(HINSTANCE instance, const char* commandLine) {
  settings::setDefaults(HKEY_CURRENT_USER, settings::kSettingsKey);
  ScopedComInit com;
  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_LISTVIEW_CLASSES | ICC_PROGRESS_CLASS | ICC_STANDARD_CLASSES | ICC_TAB_CLASSES};
  ::InitCommonControlsEx(&controls);

  const EditorStart start = parseEditorCommandLine(commandLine);
  if (start.mode == EditorMode::kTagEdit) {
    // One file's tag: no collection is loaded and no event is touched.
    runTagEditor(start.tagEditPath, start.tagEditPathTooLong);
    return 0;
  }
  const bool selectiveOnly = start.mode == EditorMode::kSelectiveOnly;
  openCommonSet();
  CommonSet& link = commonSet();
  if (!selectiveOnly) {
    if (link.evtOvEditorRunning.test()) {
      NamedEvent("evtOvMMCSetFocus").set();
      return 0;
    }
    link.evtOvEditorRunning.set();
  }
  removeStaleSaveFiles();
  link.evtOvClose.reset();
  setSelector(kSelectorMultiplayer);
  {
    EditorDialog dialog({.selectiveOnly = selectiveOnly});
    dialog.run(instance);
  }
  if (!selectiveOnly) link.evtOvEditorRunning.reset();
  closeCommonSet();
  return 0;
}

}  // namespace orvane
