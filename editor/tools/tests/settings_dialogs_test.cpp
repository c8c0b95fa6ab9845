// The preferences dialogs and the New Track Lookout driven through their controls: what they
// show from the settings store, what they refuse, what they write, and that adding honours it.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <cstdio>

#include "editor/adding/ways_of_adding.h"
#include "editor/adding/progress_dialog.h"
#include "editor/adding/tests/win32_test_host.h"
#include "editor/collection/portable/track_sort.h"
#include "editor/arrange/file_naming_dialog.h"
#include "editor/tool_dialogs/tests/dialog_script.h"
#include "editor/tool_dialogs/tool_dialog_ids.h"
#include "editor/tools/lookout_dialog.h"
#include "editor/tools/preferences_dialogs.h"
#include "foundation/file_dialogs.h"
#include "suite/player_link.h"
#include "foundation/settings_store.h"
#include "foundation/standard_paths.h"

namespace orvane::tools {
namespace {

using orvane::testing::clickLater;
using orvane::testing::DialogScript;
using orvane::testing::dialogItemText;
using orvane::testing::findOwnWindow;
using orvane::testing::MessageRecorder;

bool isChecked(HWND dialog, int id) { return IsDlgButtonChecked(dialog, id) == BST_CHECKED; }
void setChecked(HWND dialog, int id, bool on) { CheckDlgButton(dialog, id, on ? BST_CHECKED : BST_UNCHECKED); }
std::uint32_t number(const char* name) { return settings::readNumber(name); }

// Each step runs once the dialog of that caption is up.
DialogScript::Step inDialog(const char* caption, std::function<void(HWND)> act) {
  return [caption, act] {
    HWND dialog = findOwnWindow(caption);
    if (!dialog) return false;
    act(dialog);
    return true;
  };
}

std::string columnRow(HWND dialog, int row) {
  char text[80] = "";
  ListView_GetItemText(GetDlgItem(dialog, IDC_PREF_COLUMNS), row, 0, text, sizeof text);
  return text;
}

class SettingsDialogsTest : public ::testing::Test {
 protected:
  void TearDown() override { useSystemFileDialogs(); }
  // The skinned install has the codec plug-ins that read the added file's tags.
  orvane::testing::CleanSettings settings{orvane::testing::skinnedInstall().path()};
  orvane::testing::TempFolder temp;
};

// The columns as a window would hand them over: every name, the default order.
ListColumns allColumns() {
  ListColumns columns;
  const char* names[kColumnCount] = {"", "Artist", "Track", "Genre", "Preference", "Length (m:ss)", "Album",
                                     "Track Number", "kbps", "kHz", "Size", "Type", "Channels", "Volume Boost",
                                     "Year", "Filename", "Played", "Date Added"};
  for (int id = 0; id < kColumnCount; ++id) {
    columns.names.emplace_back(names[id]);
    columns.shown.push_back(id);
  }
  return columns;
}

TEST_F(SettingsDialogsTest, CollectionPreferencesShowAndWriteTheListSettings) {
  settings::writeNumber(1, "MMCNoPopupInfoTips");
  settings::writeNumber(kColumnYear + 1, "MMC2ndSortOn");
  settings::writeNumber(321, "MMC-ColumnW1");
  std::string firstRow, secondRow, sortShown;
  bool tipsShown = true, subFoldersShown = false;
  DialogScript script({inDialog("Music Collection Preferences", [&](HWND d) {
    tipsShown = isChecked(d, IDC_PREF_INFO_TIPS);
    subFoldersShown = isChecked(d, IDC_PREF_SUB_FOLDERS);
    char text[80] = "";
    GetDlgItemTextA(d, IDC_PREF_SECOND_SORT, text, sizeof text);
    sortShown = text;
    firstRow = columnRow(d, 0);
    setChecked(d, IDC_PREF_INFO_TIPS, true);
    setChecked(d, IDC_PREF_SUB_FOLDERS, false);
    SendDlgItemMessageA(d, IDC_PREF_SECOND_SORT, CB_SETCURSEL, kColumnAlbum, 0);
    HWND list = GetDlgItem(d, IDC_PREF_COLUMNS);
    // Artist (row 1) one place up, before the status icon; Track (row 2) hidden.
    ListView_SetItemState(list, 1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    SendMessageA(d, WM_COMMAND, MAKEWPARAM(IDC_PREF_COLUMN_UP, BN_CLICKED), 0);
    secondRow = columnRow(d, 1);
    ListView_SetCheckState(list, 2, FALSE);
    clickLater(d, IDOK);
  })});
  ASSERT_TRUE(editCollectionPreferences(nullptr, allColumns()));
  EXPECT_FALSE(tipsShown) << "MMCNoPopupInfoTips 1: tips are off";
  EXPECT_TRUE(subFoldersShown) << "DefaultSearchSubFolders missing: sub-folders are searched";
  EXPECT_EQ(sortShown, "Year");
  EXPECT_EQ(firstRow, "(Status Icon)");
  EXPECT_EQ(secondRow, "(Status Icon)");
  EXPECT_EQ(number("MMCNoPopupInfoTips"), 0u);
  EXPECT_EQ(number("DefaultSearchSubFolders"), 1u);
  EXPECT_EQ(number("MMC2ndSortOn"), static_cast<std::uint32_t>(kColumnAlbum + 1));
  EXPECT_EQ(number("MMC-ColumnOdr0"), static_cast<std::uint32_t>(kColumnArtist));
  EXPECT_EQ(number("MMC-ColumnOdr1"), static_cast<std::uint32_t>(kColumnState));
  EXPECT_EQ(number("MMC-ColumnOdr2"), static_cast<std::uint32_t>(kColumnGenre)) << "Track is hidden";
  EXPECT_EQ(number("MMC-ColumnOdr16"), static_cast<std::uint32_t>(kColumnDateAdded));
  EXPECT_EQ(number("MMC-ColumnOdr17"), 0xFFFFFFFFu) << "the hidden column's place is empty";
  EXPECT_EQ(number("MMC-ColumnW1"), 321u) << "widths kept without Default Columns";
}

TEST_F(SettingsDialogsTest, DefaultColumnsAsksAndAnEmptyListIsRefused) {
  ListColumns onlyTrack = allColumns();
  onlyTrack.shown = {kColumnTrack};
  settings::writeNumber(321, "MMC-ColumnW1");
  MessageRecorder messages(IDNO);
  std::size_t rowsAfterNo = 0;
  DialogScript script({inDialog("Music Collection Preferences", [&](HWND d) {
    HWND list = GetDlgItem(d, IDC_PREF_COLUMNS);
    for (int row = 0; row < ListView_GetItemCount(list); ++row) ListView_SetCheckState(list, row, FALSE);
    SendMessageA(d, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);  // refused: the dialog stays
    SendMessageA(d, WM_COMMAND, MAKEWPARAM(IDC_PREF_DEFAULT_COLUMNS, BN_CLICKED), 0);  // answered No
    rowsAfterNo = ListView_GetCheckState(list, 0) ? 1 : 0;
    messages.answer(IDYES);
    SendMessageA(d, WM_COMMAND, MAKEWPARAM(IDC_PREF_DEFAULT_COLUMNS, BN_CLICKED), 0);
    clickLater(d, IDOK);
  })});
  ASSERT_TRUE(editCollectionPreferences(nullptr, onlyTrack));
  ASSERT_EQ(messages.texts.size(), 3u);
  EXPECT_EQ(messages.texts[0], kNoColumnMessage);
  EXPECT_EQ(messages.texts[1], kDefaultColumnsQuestion);
  EXPECT_EQ(messages.types[1] & MB_ICONMASK, static_cast<UINT>(MB_ICONQUESTION));
  EXPECT_EQ(rowsAfterNo, 0u) << "No leaves the list as it was";
  for (int i = 0; i < kColumnCount; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "MMC-ColumnOdr%d", i);
    EXPECT_EQ(number(name), static_cast<std::uint32_t>(i));
  }
  EXPECT_EQ(number("MMC-ColumnW1"), 0u) << "0 is the default width";
}

TEST_F(SettingsDialogsTest, NewTrackPreferencesWriteWhatAddingReadsAndAddingHonoursThem) {
  TrackCollection collection;
  MemoryReader none(nullptr, 0);
  collection.genres().load(none);
  const std::uint16_t folk = collection.genres().findGenre("Folk", true);
  collection.genres().findGenre("Jazz", true);
  const std::string moveRoot = temp.file("Sorted");
  std::string patternShown;
  DialogScript script({
      inDialog("New Track Preferences", [&](HWND d) {
        SendDlgItemMessageA(d, IDC_NTP_PREFERENCE, CB_SETCURSEL, 9, 0);
        SetDlgItemTextA(d, IDC_NTP_ALBUM, "Harbour Lights");
        SetDlgItemTextA(d, IDC_NTP_YEAR, "2004");
        HWND genres = GetDlgItem(d, IDC_NTP_GENRES);
        LRESULT at = SendMessageA(genres, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("Folk"));
        SendMessageA(genres, LB_SETSEL, TRUE, at);
        setChecked(d, IDC_NTP_AUTO_VOLUME, true);
        setChecked(d, IDC_NTP_MOVE, true);
        SetDlgItemTextA(d, IDC_NTP_MOVE_FOLDER, moveRoot.c_str());
        patternShown = dialogItemText(d, IDC_NTP_PATTERN);
        clickLater(d, IDC_NTP_SET);
      }),
      [&] {
        HWND naming = findOwnWindow(arrange::kSetArrangementTitle, arrange::kFileNamingClass);
        if (!naming) return false;
        SetDlgItemTextA(naming, IDC_FC_PATTERN, "[artist]\\[track].wav");
        clickLater(naming, IDOK);
        return true;
      },
      [&] {
        HWND d = findOwnWindow("New Track Preferences");
        if (!d || dialogItemText(d, IDC_NTP_PATTERN) != "[artist]\\[track].wav") return false;
        clickLater(d, IDOK);
        return true;
      },
  });
  ASSERT_TRUE(orvane::testing::skinnedInstallReady());
  ASSERT_TRUE(editNewTrackPreferences(nullptr, collection.genres()));
  EXPECT_EQ(patternShown, "[artist]\\[artist] - [track]");
  EXPECT_EQ(number("DefaultPreference"), 10u);
  EXPECT_EQ(settings::readText("DefaultAlbum"), "Harbour Lights");
  EXPECT_EQ(settings::readText("DefaultArtist"), "");
  EXPECT_EQ(number("DefaultYear"), 2004u);
  EXPECT_EQ(number("DefaultGenre00"), folk);
  EXPECT_EQ(number("DefaultGenre01"), 0u);
  EXPECT_EQ(number("DefaultAutoVolume"), 1u);
  EXPECT_EQ(number("MMCMoveMusicTo"), 1u);
  EXPECT_EQ(settings::readText("FWMoveMusicToFolder"), moveRoot);
  EXPECT_EQ(settings::readText("FWArrangement"), "%a\\%t.wav");
  EXPECT_EQ(number("FWEnqueNew"), 0u);

  // Adding a file now takes every one of those settings.
  paths::setActiveCollection(temp.file("c.mcc").c_str());
  commonSet().evtOvPlay.set();  // nothing starts the player
  const std::string source = temp.file("lanterns.wav");
  ASSERT_TRUE(orvane::testing::writeTaggedWav(source, "Tallow Bay", "Lanterns"));
  orvane::testing::TestHost host;
  {
    MessageRecorder messages;
    ProgressDialog progress(nullptr);
    addTracks(host, collection, {source}, progress);
  }
  commonSet().evtOvPlay.reset();
  ASSERT_EQ(collection.size(), 1u);
  const TrackRecord& added = collection.record(0);
  EXPECT_EQ(std::string(fieldText(added.path)), moveRoot + "\\Tallow Bay\\Lanterns.wav")
      << "moved by the pattern, the extension not doubled";
  EXPECT_EQ(added.preference, 9);
  EXPECT_EQ(std::string(fieldText(added.album)), "Harbour Lights");
  EXPECT_EQ(std::string(fieldText(added.artist)), "Tallow Bay");
  EXPECT_EQ(added.year, 2004u);
  EXPECT_EQ(added.genreIds[0], folk);
  EXPECT_EQ(added.volumeBoost, 4000);
}

TEST_F(SettingsDialogsTest, NewTrackPreferencesRefuseWhatAddingCouldNotUse) {
  const std::string file = temp.file("a-file");
  ASSERT_TRUE(orvane::testing::writeFileBytes(file, "x", 1));
  MessageRecorder messages;
  GenreTable genres;
  DialogScript script({inDialog("New Track Preferences", [&](HWND d) {
    auto ok = [d] { SendMessageA(d, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0); };
    SetDlgItemTextA(d, IDC_NTP_YEAR, "99999");
    ok();
    SetDlgItemTextA(d, IDC_NTP_YEAR, "");
    setChecked(d, IDC_NTP_MOVE, true);
    SetDlgItemTextA(d, IDC_NTP_MOVE_FOLDER, "  ");
    ok();
    SetDlgItemTextA(d, IDC_NTP_MOVE_FOLDER, file.c_str());
    ok();
    clickLater(d, IDCANCEL);
  })});
  EXPECT_FALSE(editNewTrackPreferences(nullptr, genres));
  EXPECT_EQ(messages.texts, (std::vector<std::string>{kYearMessage, kNoMoveFolderMessage, kMoveFolderIsFileMessage}));
  EXPECT_EQ(number("MMCMoveMusicTo"), 0u) << "nothing was written";
}

TEST_F(SettingsDialogsTest, LookoutStoresItsSettingsAndScheduleNowTriggersTheSearch) {
  commonSet().evtOvTriggerFolderWatch.reset();
  MessageRecorder messages;
  std::string folderShown;
  bool minutesEnabled = true;
  DialogScript script({inDialog("New Track Lookout", [&](HWND d) {
    folderShown = dialogItemText(d, IDC_LOOKOUT_FOLDER);
    minutesEnabled = IsWindowEnabled(GetDlgItem(d, IDC_LOOKOUT_MINUTES)) != 0;
    SetDlgItemTextA(d, IDC_LOOKOUT_FOLDER, temp.path().c_str());
    setChecked(d, IDC_LOOKOUT_RECURSE, true);
    CheckRadioButton(d, IDC_LOOKOUT_NEVER, IDC_LOOKOUT_EVERY, IDC_LOOKOUT_EVERY);
    SetDlgItemTextA(d, IDC_LOOKOUT_MINUTES, "0");
    SendMessageA(d, WM_COMMAND, MAKEWPARAM(IDC_LOOKOUT_SCHEDULE_NOW, BN_CLICKED), 0);  // refused
    SetDlgItemTextA(d, IDC_LOOKOUT_MINUTES, "15");
    clickLater(d, IDC_LOOKOUT_SCHEDULE_NOW);
  })});
  ASSERT_TRUE(editNewTrackLookout(nullptr));
  EXPECT_EQ(folderShown, kDefaultWatchedFolder);
  EXPECT_FALSE(minutesEnabled) << "schedule 0 by default";
  EXPECT_EQ(messages.texts, std::vector<std::string>{kMinutesMessage});
  EXPECT_EQ(settings::readText("FWFolderToWatch"), temp.path());
  EXPECT_EQ(number("FWRecurse"), 1u);
  EXPECT_EQ(number("FWSchedule"), 2u);
  EXPECT_EQ(settings::readText("FWScheduleEvery"), "15");
  EXPECT_TRUE(commonSet().evtOvTriggerFolderWatch.test());
  commonSet().evtOvTriggerFolderWatch.reset();

  // OK stores without triggering.
  DialogScript again({inDialog("New Track Lookout", [&](HWND d) {
    CheckRadioButton(d, IDC_LOOKOUT_NEVER, IDC_LOOKOUT_EVERY, IDC_LOOKOUT_AT_START);
    clickLater(d, IDOK);
  })});
  ASSERT_TRUE(editNewTrackLookout(nullptr));
  EXPECT_EQ(number("FWSchedule"), 1u);
  EXPECT_FALSE(commonSet().evtOvTriggerFolderWatch.test());
}

}  // namespace
}  // namespace orvane::tools
