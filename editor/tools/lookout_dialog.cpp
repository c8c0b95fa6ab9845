#include "editor/tools/lookout_dialog.h"

#include <string>

#include "editor/tool_dialogs/tool_dialog_ids.h"
#include "foundation/file_dialogs.h"
#include "suite/player_link.h"
#include "foundation/portable/text.h"
#include "foundation/settings_store.h"
#include "editor/tool_dialogs/tool_dialog.h"

namespace orvane::tools {
namespace {

class LookoutDialog : public ToolDialog {
 private:
  void onInit() override {
    SendMessageA(item(IDC_LOOKOUT_FOLDER), EM_LIMITTEXT, static_cast<WPARAM>(kPathChars - 2), 0);
    SendMessageA(item(IDC_LOOKOUT_MINUTES), EM_LIMITTEXT, 5, 0);
    std::string folder = settings::readText("FWFolderToWatch");
    SetDlgItemTextA(hwnd(), IDC_LOOKOUT_FOLDER, folder.empty() ? kDefaultWatchedFolder : folder.c_str());
    CheckDlgButton(hwnd(), IDC_LOOKOUT_RECURSE, settings::readNumber("FWRecurse") != 0 ? BST_CHECKED : BST_UNCHECKED);
    const std::uint32_t schedule = settings::readNumber("FWSchedule");
    const int radio = schedule == 1 ? IDC_LOOKOUT_AT_START : schedule == 2 ? IDC_LOOKOUT_EVERY : IDC_LOOKOUT_NEVER;
    CheckRadioButton(hwnd(), IDC_LOOKOUT_NEVER, IDC_LOOKOUT_EVERY, radio);
    std::string every = settings::readText("FWScheduleEvery");
    SetDlgItemTextA(hwnd(), IDC_LOOKOUT_MINUTES, every.empty() ? "60" : every.c_str());
    showMinutes();
  }

  void showMinutes() { EnableWindow(item(IDC_LOOKOUT_MINUTES), IsDlgButtonChecked(hwnd(), IDC_LOOKOUT_EVERY) == BST_CHECKED); }

  void onCommand(int id, int) override {
    switch (id) {
      case IDC_LOOKOUT_NEVER:
      case IDC_LOOKOUT_AT_START:
      case IDC_LOOKOUT_EVERY: showMinutes(); break;
      case IDC_LOOKOUT_BROWSE: {
        std::string folder = fileDialogs().browseFolder ? fileDialogs().browseFolder(hwnd(), kWatchBrowseTitle) : "";
        if (!folder.empty()) SetDlgItemTextA(hwnd(), IDC_LOOKOUT_FOLDER, folder.c_str());
        break;
      }
      case IDC_LOOKOUT_SCHEDULE_NOW:
        if (store()) {
          commonSet().evtOvTriggerFolderWatch.set();
          EndDialog(hwnd(), IDOK);
        }
        break;
      case IDOK:
        if (store()) EndDialog(hwnd(), IDOK);
        break;
      case IDCANCEL: EndDialog(hwnd(), IDCANCEL); break;
      default: break;
    }
  }

  bool store() {
    char text[kPathChars] = {};
    GetDlgItemTextA(hwnd(), IDC_LOOKOUT_FOLDER, text, sizeof text);
    const std::string folder(trimmed(text));
    if (folder.empty()) return refuse(kNoWatchedFolderMessage, IDC_LOOKOUT_FOLDER);
    const bool every = IsDlgButtonChecked(hwnd(), IDC_LOOKOUT_EVERY) == BST_CHECKED;
    BOOL read = FALSE;
    const UINT minutes = GetDlgItemInt(hwnd(), IDC_LOOKOUT_MINUTES, &read, FALSE);
    if (every && (!read || minutes < 1 || minutes > kMaxScheduleMinutes)) return refuse(kMinutesMessage, IDC_LOOKOUT_MINUTES);
    const std::uint32_t schedule = every ? 2 : IsDlgButtonChecked(hwnd(), IDC_LOOKOUT_AT_START) == BST_CHECKED ? 1 : 0;
    settings::writeText(folder.c_str(), "FWFolderToWatch");
    settings::writeNumber(IsDlgButtonChecked(hwnd(), IDC_LOOKOUT_RECURSE) == BST_CHECKED ? 1 : 0, "FWRecurse");
    settings::writeNumber(schedule, "FWSchedule");
    // Kept as typed when valid; the stored text stays a plain number either way.
    if (read && minutes >= 1 && minutes <= kMaxScheduleMinutes)
      settings::writeText(std::to_string(minutes).c_str(), "FWScheduleEvery");
    return true;
  }
};

}  // namespace

bool editNewTrackLookout(HWND owner) {
  LookoutDialog dialog;
  return dialog.runDialog(nullptr, MAKEINTRESOURCEA(IDD_NEW_TRACK_LOOKOUT), owner) == IDOK;
}

}  // namespace orvane::tools
