// The ways of adding tracks and the collection commands as the Editor's window reaches them: its menus,
// its timer, dropped files and the clipboard. What each engine does on its own is tested beside it.
#include "editor/app/editor_dialog.h"

#include <gtest/gtest.h>

#include <commctrl.h>
#include <shlobj.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/file_dialogs.h"
#include "editor/adding/progress_dialog.h"
#include "editor/adding/tests/win32_test_host.h"
#include "editor/app/resource_ids.h"
#include "editor/commands/collection_commands.h"
#include "editor/tags/tag_dialog_hook.h"
#include "editor/tags/tag_resource_ids.h"
#include "suite/player_link.h"
#include "foundation/portable/text.h"
#include "foundation/settings_store.h"
#include "foundation/standard_paths.h"
#include "testing/test_support.h"

namespace orvane {
namespace {

using testing::MessageRecorder;
using testing::writeTaggedWav;

// A drop handle as the shell hands one over: DROPFILES, then ANSI paths, a NUL after each and one more.
HDROP makeDrop(const std::vector<std::string>& paths) {
  std::string list;
  for (const std::string& path : paths) list += path + '\0';
  list += '\0';
  HGLOBAL memory = ::GlobalAlloc(GHND, sizeof(DROPFILES) + list.size());
  if (!memory) return nullptr;
  auto* drop = static_cast<DROPFILES*>(::GlobalLock(memory));
  drop->pFiles = sizeof(DROPFILES);
  drop->fWide = FALSE;
  std::memcpy(reinterpret_cast<char*>(drop) + sizeof(DROPFILES), list.data(), list.size());
  ::GlobalUnlock(memory);
  return static_cast<HDROP>(memory);
}

// The artist of a WAV file's LIST/INFO tag, read from its bytes (not through the plug-in).
std::string infoArtistOf(const std::string& path) {
  const std::vector<std::uint8_t> bytes = testing::readFileBytes(path);
  const std::string_view all(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  const std::size_t at = all.find("IART");
  if (at == std::string_view::npos || at + 8 > all.size()) return {};
  const std::size_t size = std::size_t{bytes[at + 4]} | std::size_t{bytes[at + 5]} << 8 |
                           std::size_t{bytes[at + 6]} << 16 | std::size_t{bytes[at + 7]} << 24;
  return std::string(fieldText(all.data() + at + 8, std::min(size, all.size() - at - 8)));
}

std::string handOverRecords(const std::vector<std::string>& paths) {
  std::string bytes;
  for (const std::string& path : paths) {
    std::string record(kPathChars, '\0');
    std::memcpy(record.data(), path.data(), std::min(path.size(), kPathChars - 1));
    bytes += record;
  }
  return bytes;
}

// An install folder of its own with the skins and the codec plug-ins, and no programs.
class EditorWiringTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(testing::skinnedInstallReady());
    ASSERT_TRUE(openCommonSet());
    CommonSet& link = commonSet();
    const TrackRecord empty{};
    link.OvTrackPlaying.set(&empty);
    link.evtOvPlay.set();  // the player "plays", so a first collection starts nothing
    for (NamedEvent* e : {&link.evtOvClose, &link.evtOvFileToAdd, &link.evtOvMyMusicRandom}) e->reset();
    paths::PathBuffer path;
    paths::collectionFile(path);
    collectionPath = path;
    paths::addToEditorFile(path);
    handOverPath = path;
    ::DeleteFileA(handOverPath.c_str());
    ::CreateDirectoryA(music.file("in").c_str(), nullptr);
    ProgressDialog::setPumpInterval(0);
  }
  void TearDown() override {
    if (dialog && !dialog->ended()) dialog->destroyWindow();
    dialog.reset();
    useSystemFileDialogs();
    ProgressDialog::setPumpInterval(10);
    CommonSet& link = commonSet();
    for (NamedEvent* e : {&link.evtOvPlay, &link.evtOvClose, &link.evtOvFileToAdd, &link.evtOvMyMusicRandom})
      e->reset();
  }

  std::string wav(const std::string& name, const std::string& artist, const std::string& title) {
    std::string path = music.file("in\\" + name);
    EXPECT_TRUE(writeTaggedWav(path, artist, title));
    return path;
  }
  void open(const std::vector<std::string>& trackPaths = {}) {
    std::vector<TrackRecord> records;
    for (const std::string& p : trackPaths) records.push_back(testing::trackAt(p, "Stored"));
    ASSERT_TRUE(testing::writeFileBytes(collectionPath, records.data(), records.size() * sizeof(TrackRecord)));
    dialog = std::make_unique<EditorDialog>(EditorDialog::Options{});
    ASSERT_TRUE(dialog->open(::GetModuleHandleA(nullptr)));
    list = dialog->trackList();
    testing::pumpUntil([] { return false; }, std::chrono::milliseconds(50));
  }
  void command(int id) { ::SendMessageA(dialog->hwnd(), WM_COMMAND, MAKEWPARAM(id, 0), 0); }
  void timerTick() { ::SendMessageA(dialog->hwnd(), WM_TIMER, kEditorTimerId, 0); }
  int rows() const { return ListView_GetItemCount(list); }
  std::string artist(int row) const { return std::string(dialog->collection().record(static_cast<std::size_t>(row)).artist); }
  std::vector<int> selected() const {
    std::vector<int> out;
    for (int r = ListView_GetNextItem(list, -1, LVNI_SELECTED); r >= 0; r = ListView_GetNextItem(list, r, LVNI_SELECTED))
      out.push_back(r);
    return out;
  }
  void select(std::initializer_list<int> which) {
    ListView_SetItemState(list, -1, 0, LVIS_SELECTED | LVIS_FOCUSED);
    for (int row : which) ListView_SetItemState(list, row, LVIS_SELECTED, LVIS_SELECTED);
  }
  std::string title() const {
    char text[400] = "";
    ::GetWindowTextA(dialog->hwnd(), text, sizeof(text));
    return text;
  }
  // Whether a command of a menu resource is enabled once the window has prepared it for opening.
  bool enabledIn(int menuId, int commandId) const {
    UniqueMenu menu(::LoadMenuA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(menuId)));
    HMENU popup = ::GetSubMenu(menu.get(), 0);
    ::SendMessageA(dialog->hwnd(), WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup), 0);
    const UINT state = ::GetMenuState(popup, static_cast<UINT>(commandId), MF_BYCOMMAND);
    return state != static_cast<UINT>(-1) && (state & MF_GRAYED) == 0;
  }
  std::size_t recordsOnDisk() const { return testing::readFileBytes(collectionPath).size() / sizeof(TrackRecord); }

  testing::CleanSettings settings{testing::skinnedInstall().path()};
  testing::TempFolder music;
  std::string collectionPath;
  std::string handOverPath;
  std::unique_ptr<EditorDialog> dialog;
  HWND list = nullptr;
};

TEST_F(EditorWiringTest, MenusHoldTheAddingAndCollectionCommands) {
  open();
  struct Case {
    int menu;
    int command;
    const char* text;
  };
  const Case cases[] = {
      {IDR_ADD_MUSIC_MENU, CMD_ADD_FOLDER, "Add a Folder of Music Files"},
      {IDR_ADD_MUSIC_MENU, CMD_ADD_FILES, "Add Individual Music Files"},
      {IDR_ADD_MUSIC_MENU, CMD_ADD_PLAYLIST_ENTRIES, "Add Playlist Entries"},
      {IDR_ADD_MUSIC_MENU, CMD_ADD_PLAYLISTS_AS_ITEMS, "Add Playlist (as one item)"},
      {IDR_COLLECTION_MENU, CMD_NEW_COLLECTION, "New"},
      {IDR_COLLECTION_MENU, CMD_SAVE_COLLECTION_AS, "Save As.."},
      {IDR_COLLECTION_MENU, CMD_LOAD_COLLECTION, "Load"},
      {IDR_COLLECTION_MENU, CMD_CLEAR_ALL_TRACKS, "Clear All Tracks"},
      {IDR_COLLECTION_MENU, CMD_UNDO_EDITING, "Undo Any Editing"},
      {IDR_TRACK_MENU, CMD_REMOVE, "Remove"},
      {IDR_TRACK_MENU, CMD_DELETE_FILES, "Delete ** File(s) From Disk **"},
      {IDR_TRACK_MENU, CMD_COPY, "Copy"},
      {IDR_TRACK_MENU, CMD_PASTE_SHORTCUT, "Paste Shortcut"},
  };
  HMENU bar = ::GetMenu(dialog->hwnd());
  for (const Case& c : cases) {
    UniqueMenu menu(::LoadMenuA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(c.menu)));
    char text[80] = "";
    ::GetMenuStringA(::GetSubMenu(menu.get(), 0), static_cast<UINT>(c.command), text, sizeof(text), MF_BYCOMMAND);
    EXPECT_STREQ(text, c.text) << c.menu << " " << c.command;
    text[0] = '\0';
    ::GetMenuStringA(bar, static_cast<UINT>(c.command), text, sizeof(text), MF_BYCOMMAND);
    EXPECT_STREQ(text, c.text) << "main menu " << c.command;
  }
}

TEST_F(EditorWiringTest, FolderCommandShowsTheNewTracksSelected) {
  wav("a.wav", "Abel", "One");
  wav("b.wav", "Bell", "Two");
  fileDialogs().browseFolder = [this](HWND owner, const std::string&) {
    EXPECT_EQ(owner, dialog->hwnd()) << "the browser belongs to the window";
    return music.file("in");
  };
  open({music.file("old.wav")});

  command(CMD_ADD_FOLDER);

  ASSERT_EQ(rows(), 3);
  EXPECT_EQ(artist(1), "Abel");
  EXPECT_EQ(artist(2), "Bell");
  EXPECT_EQ(selected(), (std::vector<int>{1, 2})) << "the new rows are the selection";
  EXPECT_EQ(dialog->statusText(), "2 Tracks Selected");
  EXPECT_EQ(recordsOnDisk(), 3u);
}

TEST_F(EditorWiringTest, AddMusicButtonInTheBandAddsAFolder) {
  wav("a.wav", "Abel", "One");
  int asked = 0;
  fileDialogs().browseFolder = [&](HWND, const std::string&) {
    ++asked;
    return music.file("in");
  };
  open();
  const LPARAM at = MAKELPARAM(460 + 8, 38 + 8);
  ::SendMessageA(dialog->hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, at);
  ::SendMessageA(dialog->hwnd(), WM_LBUTTONUP, 0, at);
  EXPECT_EQ(asked, 1);
  ASSERT_EQ(rows(), 1);
  EXPECT_EQ(artist(0), "Abel");
}

TEST_F(EditorWiringTest, DroppedFilesAreAddedAndFoldersLeftOut) {
  const std::string a = wav("a.wav", "Abel", "One");
  open();
  EXPECT_NE(::GetWindowLongPtrA(dialog->hwnd(), GWL_EXSTYLE) & WS_EX_ACCEPTFILES, 0) << "the shell may drop here";
  HDROP drop = makeDrop({a, music.file("in")});
  ASSERT_NE(drop, nullptr);
  ::SendMessageA(dialog->hwnd(), WM_DROPFILES, reinterpret_cast<WPARAM>(drop), 0);
  ASSERT_EQ(rows(), 1);
  EXPECT_EQ(artist(0), "Abel");
  EXPECT_EQ(selected(), (std::vector<int>{0}));
}

TEST_F(EditorWiringTest, TimerTakesTheHandedOverFilesAndEmptiesTheFile) {
  const std::string a = wav("a.wav", "Abel", "One");
  const std::string b = wav("b.wav", "Bell", "Two");
  open();
  const std::string records = handOverRecords({a, b});
  ASSERT_TRUE(testing::writeFileBytes(handOverPath, records.data(), records.size()));
  commonSet().evtOvFileToAdd.set();

  // The quiet wait pumps the window's own 250 ms timer, which must not start a second batch.
  timerTick();

  ASSERT_EQ(rows(), 2);
  EXPECT_EQ(artist(0), "Abel");
  EXPECT_EQ(artist(1), "Bell");
  EXPECT_FALSE(commonSet().evtOvFileToAdd.test());
  EXPECT_TRUE(testing::readFileBytes(handOverPath).empty());
  EXPECT_EQ(recordsOnDisk(), 2u);
}

TEST_F(EditorWiringTest, SwitchOffDuringAHandOverWaitsForTheBatch) {
  const std::string a = wav("a.wav", "Abel", "One");
  open();
  const std::string records = handOverRecords({a});
  ASSERT_TRUE(testing::writeFileBytes(handOverPath, records.data(), records.size()));
  commonSet().evtOvFileToAdd.set();
  commonSet().evtOvClose.set();

  timerTick();

  EXPECT_TRUE(dialog->ended()) << "the switch-off is taken after the batch";
  EXPECT_EQ(dialog->collection().size(), 1u);
  EXPECT_EQ(recordsOnDisk(), 1u);
  EXPECT_TRUE(testing::readFileBytes(handOverPath).empty());
}

TEST_F(EditorWiringTest, RemoveAskedForDuringABatchIsRefused) {
  const std::string a = wav("a.wav", "Abel", "One");
  open({music.file("stored.wav")});
  select({0});
  const std::string records = handOverRecords({a});
  ASSERT_TRUE(testing::writeFileBytes(handOverPath, records.data(), records.size()));
  commonSet().evtOvFileToAdd.set();
  // Dispatched by the adding loop, after the batch has counted where its new rows begin.
  ProgressDialog::setCreatedHook([this](HWND) {
    ::PostMessageA(dialog->hwnd(), WM_COMMAND, MAKEWPARAM(CMD_REMOVE, 0), 0);
  });
  timerTick();
  ProgressDialog::setCreatedHook(nullptr);

  ASSERT_EQ(rows(), 2);
  EXPECT_EQ(selected(), (std::vector<int>{1})) << "the batch's own row is the selection";
  command(CMD_REMOVE);
  EXPECT_EQ(rows(), 1) << "after the batch the command works again";
}

TEST_F(EditorWiringTest, RemoveOrClearThenUndoAnyEditingRestoresTheRows) {
  const std::vector<std::string> stored = {music.file("1.wav"), music.file("2.wav"), music.file("3.wav")};
  open(stored);
  MessageRecorder messages(IDYES);

  select({0, 2});
  command(CMD_REMOVE);
  ASSERT_EQ(rows(), 1);
  EXPECT_EQ(std::string(dialog->collection().record(0).path), stored[1]);
  EXPECT_TRUE(selected().empty());
  command(CMD_UNDO_EDITING);
  EXPECT_EQ(rows(), 3);

  command(CMD_CLEAR_ALL_TRACKS);
  EXPECT_EQ(messages.texts, std::vector<std::string>{kClearQuestion});
  EXPECT_EQ(rows(), 0);
  command(CMD_UNDO_EDITING);
  EXPECT_EQ(rows(), 3);
  EXPECT_EQ(recordsOnDisk(), 3u) << "neither command writes the file";
}

TEST_F(EditorWiringTest, NewSwitchesToAnEmptyCollectionUnderItsName) {
  open({music.file("1.wav")});
  ASSERT_NE(title().find("'"), std::string::npos);
  fileDialogs().saveFile = [this](const FileDialogRequest& request) {
    EXPECT_EQ(request.title, "Create New Music Collection");
    EXPECT_EQ(request.owner, dialog->hwnd());
    return music.file("Fresh");
  };
  command(CMD_NEW_COLLECTION);
  EXPECT_EQ(title(), "Orvane - Music Collection 'Fresh'");
  EXPECT_EQ(rows(), 0);
  EXPECT_EQ(settings::readText("ActiveMusicCollection"), music.file("Fresh.mcc"));
  EXPECT_EQ(recordsOnDisk(), 1u) << "the old collection was saved to its own file";
}

TEST_F(EditorWiringTest, CopyThenPasteShortcutRoundTripsThroughTheClipboard) {
  const std::string a = wav("a.wav", "Abel", "One");
  const std::string b = wav("b.wav", "Bell", "Two");
  open({a, b});
  ASSERT_TRUE(::OpenClipboard(dialog->hwnd()));
  ::EmptyClipboard();
  ::CloseClipboard();
  EXPECT_FALSE(enabledIn(IDR_TRACK_MENU, CMD_PASTE_SHORTCUT)) << "no file list on the clipboard";
  EXPECT_TRUE(enabledIn(IDR_TRACK_MENU, CMD_REMOVE));

  select({0, 1});
  command(CMD_COPY);
  EXPECT_TRUE(enabledIn(IDR_TRACK_MENU, CMD_PASTE_SHORTCUT));
  command(CMD_REMOVE);
  ASSERT_EQ(rows(), 0);

  command(CMD_PASTE_SHORTCUT);
  ASSERT_EQ(rows(), 2);
  EXPECT_EQ(testing::pathsOf(dialog->collection()), (std::vector<std::string>{a, b}));
  EXPECT_EQ(artist(0), "Abel") << "pasted files are read again";
}

TEST_F(EditorWiringTest, EditTagChangesTheArtistOfTheSelectedTracksInTheListAndTheirFiles) {
  const std::string a = wav("a.wav", "Abel", "One");
  const std::string b = wav("b.wav", "Bell", "Two");
  const std::string c = wav("c.wav", "Cole", "Three");
  open({a, b, c});
  EXPECT_FALSE(enabledIn(IDR_TRACK_MENU, CMD_EDIT_TAG)) << "nothing selected";
  select({0, 2});
  for (int id : {CMD_EDIT_TAG, CMD_REFRESH_FROM_ID_TAG, CMD_REWRITE_ID_TAG}) {
    EXPECT_TRUE(enabledIn(IDR_TRACK_MENU, id)) << id;
    char text[80] = "";
    EXPECT_GT(::GetMenuStringA(::GetMenu(dialog->hwnd()), static_cast<UINT>(id), text, sizeof(text), MF_BYCOMMAND), 0)
        << "in the menu bar too: " << id;
  }

  HWND owner = nullptr;
  bool endedByTimer = true;
  setTagDialogHook([&](int id, HWND properties) {
    ASSERT_EQ(id, IDD_PROPERTIES);
    owner = ::GetWindow(properties, GW_OWNER);
    // The suite's switch-off while the dialog is open waits for it: the timer does nothing.
    commonSet().evtOvClose.set();
    timerTick();
    endedByTimer = dialog->ended();
    commonSet().evtOvClose.reset();
    HWND tab = ::GetDlgItem(properties, IDC_PROPERTIES_TABS);
    for (HWND page = ::FindWindowExA(tab, nullptr, nullptr, nullptr); page; page = ::FindWindowExA(tab, page, nullptr, nullptr))
      if (HWND artistBox = ::GetDlgItem(page, IDC_TAG_ARTIST)) ::SetWindowTextA(artistBox, "Lantern Choir");
    ::SendMessageA(properties, WM_COMMAND, IDOK, 0);
  });
  ::UpdateWindow(list);
  command(CMD_EDIT_TAG);
  setTagDialogHook(nullptr);

  EXPECT_EQ(owner, dialog->hwnd()) << "modal over the main window";
  EXPECT_FALSE(endedByTimer);
  EXPECT_EQ(artist(0), "Lantern Choir");
  EXPECT_EQ(artist(1), "Stored") << "not selected";
  EXPECT_EQ(artist(2), "Lantern Choir");
  EXPECT_TRUE(::GetUpdateRect(list, nullptr, FALSE)) << "the rows are painted again";
  EXPECT_EQ(infoArtistOf(a), "Lantern Choir");
  EXPECT_EQ(infoArtistOf(b), "Bell");
  EXPECT_EQ(infoArtistOf(c), "Lantern Choir");
}

}  // namespace
}  // namespace orvane
