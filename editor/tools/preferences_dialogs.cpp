#include "editor/tools/preferences_dialogs.h"

#include <commctrl.h>

#include <cstdio>
#include <string>
#include <vector>

#include "editor/arrange/file_naming_dialog.h"
#include "editor/arrange/portable/arrangement_pattern.h"
#include "editor/tool_dialogs/tool_dialog_ids.h"
#include "editor/tools/portable/column_choices.h"
#include "foundation/file_dialogs.h"
#include "foundation/message_box.h"
#include "foundation/portable/text.h"
#include "foundation/settings_store.h"
#include "editor/tool_dialogs/tool_dialog.h"

namespace orvane::tools {
namespace {

constexpr int kPreferenceChoices = 10;
constexpr int kDefaultPreference = 4;
constexpr int kGenreSlots = static_cast<int>(kMaxGenresPerTrack);

std::string indexedName(const char* format, int index) {
  char name[40];
  std::snprintf(name, sizeof name, format, index);
  return name;
}

std::string itemText(HWND dialog, int id) {
  char text[kPathChars] = {};
  GetDlgItemTextA(dialog, id, text, sizeof text);
  return text;
}

bool checked(HWND dialog, int id) { return IsDlgButtonChecked(dialog, id) == BST_CHECKED; }
void check(HWND dialog, int id, bool on) { CheckDlgButton(dialog, id, on ? BST_CHECKED : BST_UNCHECKED); }

class CollectionPreferencesDialog : public ToolDialog {
 public:
  explicit CollectionPreferencesDialog(const ListColumns& columns) : columns_(columns) {}

 private:
  HWND columns() const { return GetDlgItem(hwnd(), IDC_PREF_COLUMNS); }

  void onInit() override {
    check(hwnd(), IDC_PREF_INFO_TIPS, settings::readNumber("MMCNoPopupInfoTips") == 0);
    check(hwnd(), IDC_PREF_SUB_FOLDERS, settings::readNumber("DefaultSearchSubFolders") == 0);
    HWND sort = GetDlgItem(hwnd(), IDC_PREF_SECOND_SORT);
    SendMessageA(sort, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("Automatic"));
    for (int id = 1; id < kColumnCount; ++id) SendMessageA(sort, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(nameOf(id)));
    const std::uint32_t second = settings::readNumber("MMC2ndSortOn");  // column + 1
    SendMessageA(sort, CB_SETCURSEL, second >= 2 && second <= kColumnCount ? second - 1 : 0, 0);

    ListView_SetExtendedListViewStyle(columns(), LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
    LVCOLUMNA column{};
    column.mask = LVCF_WIDTH;
    RECT box{};
    GetClientRect(columns(), &box);
    column.cx = box.right - box.left - GetSystemMetrics(SM_CXVSCROLL);
    ListView_InsertColumn(columns(), 0, &column);
    fill(columnChoicesFrom(columns_.shown));
  }

  const char* nameOf(int id) const {
    if (id == kColumnState) return "(Status Icon)";
    return static_cast<std::size_t>(id) < columns_.names.size() ? columns_.names[static_cast<std::size_t>(id)].c_str() : "";
  }

  static std::vector<int> defaultOrder() {
    std::vector<int> ids;
    for (int id = 0; id < kColumnCount; ++id) ids.push_back(id);
    return ids;
  }

  void fill(const std::vector<ColumnChoice>& choices) {
    ListView_DeleteAllItems(columns());
    for (std::size_t i = 0; i < choices.size(); ++i) {
      LVITEMA item{};
      item.mask = LVIF_TEXT | LVIF_PARAM;
      item.iItem = static_cast<int>(i);
      item.pszText = const_cast<char*>(nameOf(choices[i].id));
      item.lParam = choices[i].id;
      ListView_InsertItem(columns(), &item);
      ListView_SetCheckState(columns(), static_cast<int>(i), choices[i].shown);
    }
  }

  std::vector<ColumnChoice> listed() const {
    std::vector<ColumnChoice> choices;
    const int count = ListView_GetItemCount(columns());
    for (int i = 0; i < count; ++i) {
      LVITEMA item{};
      item.mask = LVIF_PARAM;
      item.iItem = i;
      ListView_GetItem(columns(), &item);
      choices.push_back({static_cast<int>(item.lParam), ListView_GetCheckState(columns(), i) != 0});
    }
    return choices;
  }

  void move(int by) {
    const int at = ListView_GetNextItem(columns(), -1, LVNI_SELECTED);
    std::vector<ColumnChoice> choices = listed();
    const int to = at + by;
    if (at < 0 || to < 0 || to >= static_cast<int>(choices.size())) return;
    std::swap(choices[static_cast<std::size_t>(at)], choices[static_cast<std::size_t>(to)]);
    fill(choices);
    ListView_SetItemState(columns(), to, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    ListView_EnsureVisible(columns(), to, FALSE);
  }

  void onCommand(int id, int) override {
    switch (id) {
      case IDC_PREF_COLUMN_UP: move(-1); break;
      case IDC_PREF_COLUMN_DOWN: move(1); break;
      case IDC_PREF_DEFAULT_COLUMNS:
        if (showMessage(hwnd(), kDefaultColumnsQuestion, kCaption, MB_YESNO | MB_ICONQUESTION) == IDYES) {
          fill(columnChoicesFrom(defaultOrder()));
          defaultWidths_ = true;
        }
        break;
      case IDOK: onOk(); break;
      case IDCANCEL: EndDialog(hwnd(), IDCANCEL); break;
      default: break;
    }
  }

  void onOk() {
    const std::array<int, kColumnCount> order = storedOrderOf(listed());
    if (order[0] < 0) {
      showMessage(hwnd(), kNoColumnMessage, kCaption, MB_OK | MB_ICONSTOP);
      return;
    }
    settings::writeNumber(checked(hwnd(), IDC_PREF_INFO_TIPS) ? 0 : 1, "MMCNoPopupInfoTips");
    settings::writeNumber(checked(hwnd(), IDC_PREF_SUB_FOLDERS) ? 0 : 1, "DefaultSearchSubFolders");
    const LRESULT sort = SendDlgItemMessageA(hwnd(), IDC_PREF_SECOND_SORT, CB_GETCURSEL, 0, 0);
    // Item 0 is "Automatic" (stored 0); item i is column i, stored as i + 1.
    settings::writeNumber(sort > 0 ? static_cast<std::uint32_t>(sort) + 1 : 0, "MMC2ndSortOn");
    for (int i = 0; i < kColumnCount; ++i)
      settings::writeNumber(static_cast<std::uint32_t>(order[static_cast<std::size_t>(i)]),
                            indexedName("MMC-ColumnOdr%d", i).c_str());
    if (defaultWidths_)
      for (int i = 0; i < kColumnCount; ++i) settings::writeNumber(0, indexedName("MMC-ColumnW%d", i).c_str());
    EndDialog(hwnd(), IDOK);
  }

  const ListColumns& columns_;
  bool defaultWidths_ = false;
};

class NewTrackPreferencesDialog : public ToolDialog {
 public:
  explicit NewTrackPreferencesDialog(const GenreTable& genres) : genres_(genres) {}

 private:
  void onInit() override {
    for (int p = 0; p < kPreferenceChoices; ++p) {
      char text[40];
      std::snprintf(text, sizeof text, "%d (%d.%d stars)", p, (p + 1) / 2, (p + 1) % 2 * 5);
      SendMessageA(item(IDC_NTP_PREFERENCE), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
    }
    const std::uint32_t stored = settings::readNumber("DefaultPreference");  // preference + 1
    const int preference = stored == 0 || stored > kPreferenceChoices ? kDefaultPreference : static_cast<int>(stored) - 1;
    SendMessageA(item(IDC_NTP_PREFERENCE), CB_SETCURSEL, preference, 0);
    for (int id : {IDC_NTP_ARTIST, IDC_NTP_ALBUM}) SendMessageA(item(id), EM_LIMITTEXT, static_cast<WPARAM>(kTagChars - 1), 0);
    SendMessageA(item(IDC_NTP_MOVE_FOLDER), EM_LIMITTEXT, static_cast<WPARAM>(kPathChars - 2), 0);
    SendMessageA(item(IDC_NTP_YEAR), EM_LIMITTEXT, 4, 0);
    SetDlgItemTextA(hwnd(), IDC_NTP_ARTIST, settings::readText("DefaultArtist").c_str());
    SetDlgItemTextA(hwnd(), IDC_NTP_ALBUM, settings::readText("DefaultAlbum").c_str());
    SetDlgItemInt(hwnd(), IDC_NTP_YEAR, settings::readNumber("DefaultYear"), FALSE);
    std::vector<std::uint32_t> chosen;
    for (int i = 0; i < kGenreSlots; ++i) chosen.push_back(settings::readNumber(indexedName("DefaultGenre%02d", i).c_str()));
    for (const GenreEntry& entry : genres_.entries()) {
      if (entry.id == 0) continue;
      std::string name(fieldText(entry.name));
      LRESULT at = SendMessageA(item(IDC_NTP_GENRES), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
      if (at < 0) continue;
      SendMessageA(item(IDC_NTP_GENRES), LB_SETITEMDATA, at, entry.id);
      for (std::uint32_t id : chosen)
        if (id == entry.id) SendMessageA(item(IDC_NTP_GENRES), LB_SETSEL, TRUE, at);
    }
    EnableWindow(item(IDC_NTP_GENRES), SendMessageA(item(IDC_NTP_GENRES), LB_GETCOUNT, 0, 0) > 0);
    check(hwnd(), IDC_NTP_AUTO_VOLUME, settings::readNumber("DefaultAutoVolume") != 0);
    check(hwnd(), IDC_NTP_MOVE, settings::readNumber("MMCMoveMusicTo") != 0);
    SetDlgItemTextA(hwnd(), IDC_NTP_MOVE_FOLDER, settings::readText("FWMoveMusicToFolder").c_str());
    pattern_ = settings::readText("FWArrangement");
    if (pattern_.empty()) pattern_ = kDefaultNewTrackArrangement;
    SetDlgItemTextA(hwnd(), IDC_NTP_PATTERN, arrange::displayFormOf(pattern_).c_str());
    check(hwnd(), IDC_NTP_ENQUEUE, settings::readNumber("FWEnqueNew") != 0);
    showMoving();
  }

  void showMoving() {
    const bool on = checked(hwnd(), IDC_NTP_MOVE);
    for (int id : {IDC_NTP_MOVE_FOLDER, IDC_NTP_MOVE_BROWSE, IDC_NTP_PATTERN, IDC_NTP_SET}) EnableWindow(item(id), on);
  }

  void onCommand(int id, int) override {
    switch (id) {
      case IDC_NTP_MOVE: showMoving(); break;
      case IDC_NTP_MOVE_BROWSE: {
        std::string folder = fileDialogs().browseFolder ? fileDialogs().browseFolder(hwnd(), kMoveBrowseTitle) : "";
        if (!folder.empty()) SetDlgItemTextA(hwnd(), IDC_NTP_MOVE_FOLDER, folder.c_str());
        break;
      }
      case IDC_NTP_SET: {
        arrange::FileNamingRequest request{arrange::kSetArrangementTitle, pattern_, itemText(hwnd(), IDC_NTP_MOVE_FOLDER)};
        if (arrange::editFileNaming(hwnd(), request)) {
          pattern_ = request.codeForm;
          SetDlgItemTextA(hwnd(), IDC_NTP_PATTERN, arrange::displayFormOf(pattern_).c_str());
        }
        break;
      }
      case IDOK: onOk(); break;
      case IDCANCEL: EndDialog(hwnd(), IDCANCEL); break;
      default: break;
    }
  }

  bool valid(std::vector<std::uint32_t>& genres, std::string& folder, unsigned& year) {
    BOOL yearRead = FALSE;
    year = GetDlgItemInt(hwnd(), IDC_NTP_YEAR, &yearRead, FALSE);
    if (itemText(hwnd(), IDC_NTP_YEAR).empty()) year = 0, yearRead = TRUE;
    if (!yearRead || year > 9999) return refuse(kYearMessage, IDC_NTP_YEAR);
    const LRESULT count = SendMessageA(item(IDC_NTP_GENRES), LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i)
      if (SendMessageA(item(IDC_NTP_GENRES), LB_GETSEL, i, 0) > 0)
        genres.push_back(static_cast<std::uint32_t>(SendMessageA(item(IDC_NTP_GENRES), LB_GETITEMDATA, i, 0)));
    if (genres.size() > kMaxGenresPerTrack) return refuse(kTooManyGenresMessage, IDC_NTP_GENRES);
    folder = std::string(trimmed(itemText(hwnd(), IDC_NTP_MOVE_FOLDER)));
    if (checked(hwnd(), IDC_NTP_MOVE)) {
      if (folder.empty()) return refuse(kNoMoveFolderMessage, IDC_NTP_MOVE_FOLDER);
      const DWORD attributes = GetFileAttributesA(folder.c_str());
      if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
        return refuse(kMoveFolderIsFileMessage, IDC_NTP_MOVE_FOLDER);
    }
    return true;
  }

  void onOk() {
    std::vector<std::uint32_t> genres;
    std::string folder;
    unsigned year = 0;
    if (!valid(genres, folder, year)) return;
    const LRESULT preference = SendMessageA(item(IDC_NTP_PREFERENCE), CB_GETCURSEL, 0, 0);
    settings::writeNumber(static_cast<std::uint32_t>(preference < 0 ? kDefaultPreference : preference) + 1, "DefaultPreference");
    settings::writeText(std::string(trimmed(itemText(hwnd(), IDC_NTP_ARTIST))).c_str(), "DefaultArtist");
    settings::writeText(std::string(trimmed(itemText(hwnd(), IDC_NTP_ALBUM))).c_str(), "DefaultAlbum");
    settings::writeNumber(year, "DefaultYear");
    for (int i = 0; i < kGenreSlots; ++i)
      settings::writeNumber(static_cast<std::size_t>(i) < genres.size() ? genres[static_cast<std::size_t>(i)] : 0,
                            indexedName("DefaultGenre%02d", i).c_str());
    settings::writeNumber(checked(hwnd(), IDC_NTP_AUTO_VOLUME) ? 1 : 0, "DefaultAutoVolume");
    settings::writeNumber(checked(hwnd(), IDC_NTP_MOVE) ? 1 : 0, "MMCMoveMusicTo");
    settings::writeText(folder.c_str(), "FWMoveMusicToFolder");
    settings::writeText(pattern_.c_str(), "FWArrangement");
    settings::writeNumber(checked(hwnd(), IDC_NTP_ENQUEUE) ? 1 : 0, "FWEnqueNew");
    EndDialog(hwnd(), IDOK);
  }

  const GenreTable& genres_;
  std::string pattern_;
};

}  // namespace

bool editCollectionPreferences(HWND owner, const ListColumns& columns) {
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_LISTVIEW_CLASSES};
  InitCommonControlsEx(&controls);
  CollectionPreferencesDialog dialog(columns);
  return dialog.runDialog(nullptr, MAKEINTRESOURCEA(IDD_COLLECTION_PREFERENCES), owner) == IDOK;
}

bool editNewTrackPreferences(HWND owner, const GenreTable& genres) {
  NewTrackPreferencesDialog dialog(genres);
  return dialog.runDialog(nullptr, MAKEINTRESOURCEA(IDD_NEW_TRACK_PREFERENCES), owner) == IDOK;
}

}  // namespace orvane::tools
