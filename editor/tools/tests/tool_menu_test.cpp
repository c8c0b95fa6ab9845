// The collection tools as the Editor's window reaches them: their menu items and their commands
// run on the real window. What each tool does on its own is tested beside it.
#include "editor/app/editor_dialog.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "editor/adding/tests/win32_test_host.h"
#include "editor/app/resource_ids.h"
#include "editor/arrange/arrange_files.h"
#include "editor/export/export_ids.h"
#include "editor/random_selector/random_selector_ids.h"
#include "editor/tool_dialogs/tests/dialog_script.h"
#include "editor/tool_dialogs/tool_dialog_ids.h"
#include "suite/player_link.h"
#include "foundation/settings_store.h"
#include "foundation/standard_paths.h"
#include "testing/test_support.h"

namespace orvane {
namespace {

using testing::DialogScript;
using testing::MessageRecorder;

class ToolMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(testing::skinnedInstallReady());
    ASSERT_TRUE(openCommonSet());
    CommonSet& link = commonSet();
    const TrackRecord empty{};
    link.OvTrackPlaying.set(&empty);
    link.evtOvPlay.set();  // the player "plays", so nothing starts one
    link.evtOvClose.reset();
    paths::PathBuffer path;
    paths::collectionFile(path);
    collectionPath = path;
    ::CreateDirectoryA(music.file("in").c_str(), nullptr);
  }
  void TearDown() override {
    if (dialog && !dialog->ended()) dialog->destroyWindow();
    dialog.reset();
    commonSet().evtOvPlay.reset();
  }
  void open(const std::vector<TrackRecord>& records) {
    ASSERT_TRUE(testing::writeFileBytes(collectionPath, records.data(), records.size() * sizeof(TrackRecord)));
    dialog = std::make_unique<EditorDialog>(EditorDialog::Options{});
    ASSERT_TRUE(dialog->open(::GetModuleHandleA(nullptr)));
    testing::pumpUntil([] { return false; }, std::chrono::milliseconds(50));
  }
  void command(int id) { ::SendMessageA(dialog->hwnd(), WM_COMMAND, MAKEWPARAM(id, 0), 0); }
  std::string pathAt(std::size_t row) const { return std::string(fieldText(dialog->collection().record(row).path)); }

  testing::CleanSettings settings{testing::skinnedInstall().path()};
  testing::TempFolder music;
  std::string collectionPath;
  std::unique_ptr<EditorDialog> dialog;
};

TEST_F(ToolMenuTest, MenusHoldTheToolCommands) {
  open({});
  struct Item {
    int menu;  // 0: the menu bar
    int command;
    const char* text;
  };
  const Item items[] = {
      {0, CMD_ARRANGE_FILES, "Arrange Files"},
      {0, CMD_HIGHLIGHT_MISSING, "Highlight Missing Files"},
      {0, CMD_LOCATE_MISSING, "Locate Missing Files"},
      {IDR_COLLECTION_MENU, CMD_ARRANGE_FILES, "Arrange Files"},
      {IDR_COLLECTION_MENU, CMD_HIGHLIGHT_MISSING, "Highlight Missing Files"},
      {IDR_COLLECTION_MENU, CMD_LOCATE_MISSING, "Locate Missing Files"},
      {0, CMD_COMBINE, "Combine"},
      {0, CMD_RANDOM_SELECTOR, "Random Selector"},
      {IDR_COLLECTION_MENU, CMD_RANDOM_SELECTOR, "Random Selector"},
      {0, CMD_EXPORT, "Export"},
      {IDR_COLLECTION_MENU, CMD_EXPORT, "Export"},
      {0, CMD_PREFERENCES, "Preferences"},
      {0, CMD_NEW_TRACK_PREFERENCES, "New Track Preferences"},
      {0, CMD_NEW_TRACK_LOOKOUT, "New Track Lookout"},
      {0, CMD_CONVERT_TO, "Convert To"},
      {0, CMD_EXPLORE_TO_TRACK, "Explore to Track Location"},
      {0, CMD_ARTIST_WEB_PAGE, "View MusicMoz Web Page"},
      {IDR_TRACK_MENU, CMD_CONVERT_TO, "Convert To"},
      {IDR_TRACK_MENU, CMD_CREATE_PLAYLIST, "Create Playlist Using Selected Tracks"},
      {IDR_TRACK_MENU, CMD_EXPLORE_TO_TRACK, "Explore to Track Location"},
      {IDR_TRACK_MENU, CMD_ARTIST_WEB_PAGE, "View MusicMoz Web Page"},
  };
  for (const Item& item : items) {
    SCOPED_TRACE(item.text);
    char text[128] = "";
    if (item.menu == 0) {
      ::GetMenuStringA(::GetMenu(dialog->hwnd()), static_cast<UINT>(item.command), text, sizeof text, MF_BYCOMMAND);
    } else {
      UniqueMenu menu(::LoadMenuA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(item.menu)));
      ::GetMenuStringA(::GetSubMenu(menu.get(), 0), static_cast<UINT>(item.command), text, sizeof text, MF_BYCOMMAND);
    }
    EXPECT_STREQ(text, item.text);
  }
}

// The marked tracks are selected in the window's own list, wherever the sort puts them.
TEST_F(ToolMenuTest, RandomSelectorFromTheMenuSelectsTheMarkedRowsOfTheList) {
  std::vector<TrackRecord> records;
  for (int i = 0; i < 40; ++i) {
    TrackRecord r = testing::trackAt("c:\\music\\t" + std::to_string(i) + ".mp3", "Tallow Bay");
    r.preference = 9;
    r.lengthMs = 60000;
    records.push_back(r);
  }
  for (auto file : {paths::queueFile, paths::priorityQueueFile, paths::previouslyPlayedFile, paths::selectivePlayCache})
    ::DeleteFileA(paths::pathFrom(file).c_str());
  open(records);
  // Sorts above the marks by state; its path is none the draws give, so it is never marked.
  dialog->collection().record(5).flags |= TRACK_MISSING;
  copyBounded(dialog->collection().record(5).path, "c:\\elsewhere\\gone.mp3");
  DialogScript script({[&] {
    HWND d = testing::findOwnWindow("Random Selector");
    if (!d) return false;
    ::SendMessageA(::GetDlgItem(d, IDC_RS_COUNT_MODE), BM_CLICK, 0, 0);
    ::SetDlgItemTextA(d, IDC_RS_TRACKS, "5");
    testing::clickLater(d, IDOK);
    return true;
  }});
  command(CMD_RANDOM_SELECTOR);
  ASSERT_TRUE(script.finished());
  std::vector<std::size_t> marked;
  for (std::size_t row = 0; row < dialog->collection().size(); ++row)
    if (dialog->collection().record(row).flags & TRACK_SPECIAL4) marked.push_back(row);
  EXPECT_FALSE(marked.empty());
  EXPECT_LE(marked.size(), 5u);
  EXPECT_EQ(dialog->selectedRows(), marked);
  EXPECT_NE(marked.front(), 0u) << "the missing track sorts first";
  if (marked.size() >= 2) {
    EXPECT_EQ(dialog->statusText(), std::to_string(marked.size()) + " Tracks Selected");
  }
}

TEST_F(ToolMenuTest, HighlightMissingFilesMarksTheRowsOfTheOpenCollection) {
  const std::string present = music.file("in\\here.wav");
  ASSERT_TRUE(testing::writeTaggedWav(present, "Tallow Bay", "Lanterns"));
  open({testing::trackAt(present, "Tallow Bay"), testing::trackAt(music.file("in\\gone.wav"), "Gone")});
  MessageRecorder messages;
  command(CMD_HIGHLIGHT_MISSING);
  ASSERT_EQ(messages.texts.size(), 1u);
  EXPECT_EQ(messages.texts[0], "1 tracks are missing.\r\nMissing tracks will be shown with a red circle.");
  std::size_t missingRows = 0;
  for (std::size_t row = 0; row < dialog->collection().size(); ++row)
    if (dialog->collection().record(row).flags & TRACK_MISSING) {
      ++missingRows;
      EXPECT_EQ(pathAt(row), music.file("in\\gone.wav"));
    }
  EXPECT_EQ(missingRows, 1u);
}

TEST_F(ToolMenuTest, ArrangeFilesFromTheMenuMovesTheTracksAndSavesTheCollection) {
  const std::string source = music.file("in\\lanterns.wav");
  ASSERT_TRUE(testing::writeTaggedWav(source, "Tallow Bay", "Lanterns"));
  TrackRecord record = testing::trackAt(source, "Tallow Bay");
  copyBounded(record.title, "Lanterns");
  open({record});
  const std::string root = music.file("OvMusic");
  ASSERT_TRUE(::CreateDirectoryA(root.c_str(), nullptr));
  DialogScript script({
      [&] {
        HWND d = testing::findOwnWindow("Arrange Files");
        if (!d) return false;
        ::SetDlgItemTextA(d, IDC_ARRANGE_ROOT, root.c_str());
        testing::clickLater(d, IDOK);
        return true;
      },
      [] {
        HWND d = testing::findOwnWindow("Arranging Music Collection");
        if (!d || testing::dialogItemText(d, IDC_ARRANGING_STATUS) != arrange::kArrangingCompleted) return false;
        testing::clickLater(d, IDCANCEL);
        return true;
      },
  });
  command(CMD_ARRANGE_FILES);
  EXPECT_TRUE(script.finished());
  const std::string target = root + "\\Tallow Bay\\Tallow Bay - Lanterns.wav";
  EXPECT_EQ(pathAt(0), target);
  EXPECT_NE(::GetFileAttributesA(target.c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(::GetFileAttributesA(source.c_str()), INVALID_FILE_ATTRIBUTES);
  auto bytes = testing::readFileBytes(collectionPath);
  ASSERT_EQ(bytes.size(), sizeof(TrackRecord));
  TrackRecord stored{};
  std::memcpy(&stored, bytes.data(), sizeof stored);
  EXPECT_EQ(fieldText(stored.path), target);
}

std::vector<std::string> headers(HWND list) {
  std::vector<std::string> out;
  HWND header = ListView_GetHeader(list);
  const int count = Header_GetItemCount(header);
  std::vector<int> order(static_cast<std::size_t>(count));
  ListView_GetColumnOrderArray(list, count, order.data());
  for (int index : order) {
    char text[80] = "";
    LVCOLUMNA column{};
    column.mask = LVCF_TEXT;
    column.pszText = text;
    column.cchTextMax = sizeof text;
    ListView_GetColumn(list, index, &column);
    out.emplace_back(text);
  }
  return out;
}

TEST_F(ToolMenuTest, PreferencesStartFromTheLiveListAndChangeItAtOnce) {
  open({});
  HWND list = dialog->trackList();
  ASSERT_GE(headers(list).size(), 3u);
  ASSERT_EQ(headers(list)[1], "Artist");
  // The user drags Track before Artist; the dialog must start from that, not from the store.
  std::vector<int> order(static_cast<std::size_t>(Header_GetItemCount(ListView_GetHeader(list))));
  ListView_GetColumnOrderArray(list, static_cast<int>(order.size()), order.data());
  std::swap(order[1], order[2]);
  ListView_SetColumnOrderArray(list, static_cast<int>(order.size()), order.data());
  std::string secondRow;
  DialogScript script({[&] {
    HWND d = testing::findOwnWindow("Music Collection Preferences");
    if (!d) return false;
    HWND columns = ::GetDlgItem(d, IDC_PREF_COLUMNS);
    char text[80] = "";
    ListView_GetItemText(columns, 1, 0, text, sizeof text);
    secondRow = text;
    ListView_SetCheckState(columns, 2, FALSE);  // Artist
    testing::clickLater(d, IDOK);
    return true;
  }});
  command(CMD_PREFERENCES);
  EXPECT_TRUE(script.finished());
  EXPECT_EQ(secondRow, "Track");
  std::vector<std::string> shown = headers(list);
  EXPECT_EQ(std::find(shown.begin(), shown.end(), "Artist"), shown.end()) << "hidden at once";
  ASSERT_GE(shown.size(), 2u);
  EXPECT_EQ(shown[1], "Track");
}

}  // namespace
}  // namespace orvane
