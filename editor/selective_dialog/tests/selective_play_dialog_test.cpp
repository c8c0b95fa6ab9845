// The "Selective Play" dialog driven through its real controls: clicks on the lists and the star
// strip, typed years, its buttons; what it writes to the ".dps" and ".dpc" files and the registry.
#include "editor/selective_dialog/selective_play_dialog.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <cstring>

#include "foundation/file_dialogs.h"
#include "editor/collection/collection_files.h"
#include "testing/portable/track_fixture.h"
#include "editor/selective_dialog/selective_play_ids.h"
#include "editor/selective_play/active_list.h"
#include "foundation/file_helpers.h"
#include "foundation/message_box.h"
#include "foundation/settings_store.h"
#include "foundation/standard_paths.h"
#include "testing/test_support.h"

namespace orvane {
namespace {

using orvane::testing::makeTrack;

std::string userPath(void (*which)(paths::PathBuffer&, bool)) {
  paths::PathBuffer path;
  which(path, true);
  return path;
}

template <typename T>
void writeArray(const std::string& path, const std::vector<T>& items) {
  ASSERT_TRUE(orvane::testing::writeFileBytes(path, items.data(), items.size() * sizeof(T)));
}

std::vector<std::uint8_t> bytesOf(const std::vector<SelectiveRule>& rules) {
  std::vector<std::uint8_t> bytes(rules.size() * sizeof(SelectiveRule));
  if (!rules.empty()) std::memcpy(bytes.data(), rules.data(), bytes.size());
  return bytes;
}

std::vector<std::uint32_t> indexesIn(const std::string& path) {
  const std::vector<std::uint8_t> bytes = orvane::testing::readFileBytes(path);
  std::vector<std::uint32_t> out(bytes.size() / 4);
  if (!out.empty()) std::memcpy(out.data(), bytes.data(), out.size() * 4);
  return out;
}

std::string caption(HWND window) {
  char text[200] = "";
  ::GetWindowTextA(window, text, sizeof text);
  return text;
}

GenreEntry genre(std::uint16_t id, const char* name) {
  GenreEntry entry{};
  entry.id = id;
  copyBounded(entry.name, name);
  return entry;
}

class SelectivePlayDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(orvane::testing::skinnedInstallReady());
    rulesPath = userPath(paths::selectivePlayFile);
    listPath = userPath(paths::selectivePlayCache);
    for (const std::string& p : {rulesPath, listPath}) ::DeleteFileA(p.c_str());
    paths::PathBuffer path;
    paths::activeCollection(path);
    collectionPath = path;
    paths::activeGenreFile(path);
    // Artists in an order the list does not keep; genres 1 Rock, 2 Pop.
    writeArray(collectionPath, std::vector<TrackRecord>{
                                   makeTrack({.artist = "cy", .preference = 5, .year = 1995, .genres = {1}}),
                                   makeTrack({.artist = "Amy", .preference = 9, .year = 1991, .genres = {2}}),
                                   makeTrack({.artist = "Bob", .preference = 2, .year = 1980, .genres = {1, 2}}),
                                   makeTrack({.artist = "Bob", .preference = 8, .year = 2001, .genres = {1}}),
                               });
    writeArray(std::string(path), std::vector<GenreEntry>{genre(1, "Rock"), genre(2, "Pop")});
    // As the Editor wires it: every save rebuilds the active-track list.
    collection.view().saved = [] { buildActiveList(); };
    loadCollection(collection);
    setMessageBoxHook([this](HWND, const char* text, const char* caption, UINT type) {
      messages.push_back(std::string(caption) + ": " + text);
      messageTypes.push_back(type);
      return IDOK;
    });
  }
  void TearDown() override {
    setMessageBoxHook(nullptr);
    useSystemFileDialogs();
  }

  // A click on a row of one of the owner-drawn lists, as the mouse gives it.
  static void clickRow(HWND list, int row) {
    RECT rect{};
    ASSERT_NE(::SendMessageA(list, LB_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&rect)), LB_ERR);
    const LPARAM at = MAKELPARAM(rect.left + 30, rect.top + 5);
    ::SendMessageA(list, WM_LBUTTONDOWN, MK_LBUTTON, at);
    ::SendMessageA(list, WM_LBUTTONUP, 0, at);
  }
  static void press(HWND window, int id) {
    ::SendMessageA(window, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(window, id)));
  }
  HWND control(SelectivePlayDialog& dialog, SelectivePage page, int id) { return ::GetDlgItem(dialog.page(page), id); }

  orvane::testing::CleanSettings clean{orvane::testing::skinnedInstall().path()};
  std::string rulesPath, listPath, collectionPath;
  TrackCollection collection;
  std::vector<std::string> messages;
  std::vector<UINT> messageTypes;
};

TEST_F(SelectivePlayDialogTest, OpensWithTheSortedListsAndTheRulesInForce) {
  writeArray(rulesPath, std::vector<SelectiveRule>{makeTextRule(RULE_ARTIST_OFF, "Bob"),
                                                   makeTextRule(RULE_GENRE_INDETERMINATE, "Rock"), makeYearRule(1990, 0)});
  settings::writeText("Calm", "EditorSelectivePlay");
  SelectivePlayDialog dialog(collection);
  ASSERT_TRUE(dialog.open(nullptr));
  EXPECT_EQ(caption(dialog.hwnd()), "Selective Play 'Calm'");
  const SelectiveSettings& s = dialog.settings();
  ASSERT_EQ(s.artists.size(), 3u);
  EXPECT_EQ(s.artists[0].name, "Amy");
  EXPECT_EQ(s.artists[1].name, "Bob");
  EXPECT_EQ(s.artists[2].name, "cy");
  EXPECT_FALSE(s.artists[1].ticked);
  ASSERT_EQ(s.genres.size(), 2u);
  EXPECT_EQ(s.genres[0].name, "Pop");
  EXPECT_EQ(s.genres[1].state, GenreState::kIndeterminate);
  char from[16] = "", to[16] = "";
  ::GetWindowTextA(control(dialog, SelectivePage::kYear, IDC_SP_YEAR_FROM), from, sizeof from);
  ::GetWindowTextA(control(dialog, SelectivePage::kYear, IDC_SP_YEAR_TO), to, sizeof to);
  EXPECT_STREQ(from, "1990");
  EXPECT_STREQ(to, "");
  EXPECT_EQ(::SendMessageA(control(dialog, SelectivePage::kArtist, IDC_SP_ARTISTS), LB_GETCOUNT, 0, 0), 3);
  // The year lists run from this year down to 1995.
  HWND years = control(dialog, SelectivePage::kYear, IDC_SP_YEAR_TO);
  SYSTEMTIME now{};
  ::GetSystemTime(&now);
  EXPECT_EQ(::SendMessageA(years, CB_GETCOUNT, 0, 0), now.wYear - 1995 + 1);
  // Pages sit 20 pixels from the left and 80 from the top; the tabs switch them.
  RECT place{};
  ::GetWindowRect(dialog.page(SelectivePage::kGenre), &place);
  ::MapWindowPoints(nullptr, dialog.hwnd(), reinterpret_cast<POINT*>(&place), 2);
  EXPECT_EQ(place.left, 20);
  EXPECT_EQ(place.top, 80);
  EXPECT_TRUE(::IsWindowVisible(dialog.page(SelectivePage::kArtist)));
  EXPECT_FALSE(::IsWindowVisible(dialog.page(SelectivePage::kGenre)));
}

TEST_F(SelectivePlayDialogTest, OkWritesTheRecordsInListOrderAndTheActiveList) {
  SelectivePlayDialog dialog(collection);
  ASSERT_TRUE(dialog.open(nullptr));
  HWND artists = control(dialog, SelectivePage::kArtist, IDC_SP_ARTISTS);
  HWND genres = control(dialog, SelectivePage::kGenre, IDC_SP_GENRES);
  clickRow(artists, 2);  // cy off
  clickRow(artists, 0);  // Amy off
  clickRow(artists, 1);  // Bob off ...
  clickRow(artists, 1);  // ... and on again
  clickRow(genres, 0);   // Pop: Exclude
  clickRow(genres, 0);   // Pop: Indeterminate
  for (int i = 0; i < 3; ++i) clickRow(genres, 1);  // Rock round to Include
  // The star strip: half a star per tenth of its width.
  HWND stars = control(dialog, SelectivePage::kPreference, IDC_SP_STARS);
  RECT strip{};
  ::GetClientRect(stars, &strip);
  ::SendMessageA(stars, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(strip.right * 2 / 10, 5));
  EXPECT_EQ(dialog.settings().rating, 1);
  ::SendMessageA(::GetDlgItem(dialog.page(SelectivePage::kYear), IDC_SP_YEAR_FROM), WM_SETTEXT, 0,
                 reinterpret_cast<LPARAM>("1979"));
  press(dialog.hwnd(), IDOK);

  EXPECT_TRUE(dialog.ended());
  EXPECT_TRUE(dialog.applied());
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(orvane::testing::readFileBytes(rulesPath),
            bytesOf({makeTextRule(RULE_ARTIST_OFF, "Amy"), makeTextRule(RULE_ARTIST_OFF, "cy"),
                     makeTextRule(RULE_GENRE_INDETERMINATE, "Pop"), makePreferenceRule(1), makeYearRule(1979, 0)}));
  // Bob's two tracks: each has Rock besides the indeterminate Pop.
  EXPECT_EQ(indexesIn(listPath), (std::vector<std::uint32_t>{2, 3}));
  EXPECT_EQ(collection.activeCount(), 2u);
  EXPECT_EQ(settings::readText("EditorSelectivePlay"), "");
}

TEST_F(SelectivePlayDialogTest, NoSelectivePlayWritesAnEmptyFileAndCancelWritesNothing) {
  const std::vector<SelectiveRule> before{makeTextRule(RULE_ARTIST_OFF, "Bob"), makePreferenceRule(4)};
  writeArray(rulesPath, before);
  {
    SelectivePlayDialog dialog(collection);
    ASSERT_TRUE(dialog.open(nullptr));
    clickRow(control(dialog, SelectivePage::kArtist, IDC_SP_ARTISTS), 0);
    press(dialog.hwnd(), IDCANCEL);
    EXPECT_TRUE(dialog.ended());
    EXPECT_FALSE(dialog.applied());
  }
  EXPECT_EQ(orvane::testing::readFileBytes(rulesPath), bytesOf(before));
  settings::writeText("Calm", "EditorSelectivePlay");
  SelectivePlayDialog dialog(collection);
  ASSERT_TRUE(dialog.open(nullptr));
  press(dialog.hwnd(), IDC_SP_NO_SELECTIVE);
  EXPECT_TRUE(dialog.applied());
  EXPECT_TRUE(fileExists(rulesPath.c_str()));
  EXPECT_TRUE(orvane::testing::readFileBytes(rulesPath).empty());
  EXPECT_TRUE(fileExists(listPath.c_str()));
  EXPECT_TRUE(orvane::testing::readFileBytes(listPath).empty());
  EXPECT_EQ(settings::readText("EditorSelectivePlay"), "");
  EXPECT_TRUE(messages.empty());
}

TEST_F(SelectivePlayDialogTest, SettingsThatExcludeEveryTrackKeepTheDialogOpen) {
  SelectivePlayDialog dialog(collection);
  ASSERT_TRUE(dialog.open(nullptr));
  press(dialog.page(SelectivePage::kArtist), IDC_SP_TICK_NONE);
  press(dialog.hwnd(), IDOK);
  ASSERT_EQ(messages, (std::vector<std::string>{"Orvane: Selective play settings exclude all tracks."}));
  EXPECT_TRUE(messageTypes[0] & MB_ICONINFORMATION);
  EXPECT_FALSE(dialog.ended());
  // The user changes them and tries again.
  press(dialog.page(SelectivePage::kArtist), IDC_SP_TICK_ALL);
  press(dialog.page(SelectivePage::kGenre), IDC_SP_EXCLUDE_ALL);
  press(dialog.page(SelectivePage::kGenre), IDC_SP_INCLUDE_ALL);
  press(dialog.page(SelectivePage::kGenre), IDC_SP_INDETERMINATE_ALL);
  clickRow(control(dialog, SelectivePage::kGenre, IDC_SP_GENRES), 1);  // Rock back to Include
  press(dialog.hwnd(), IDOK);
  EXPECT_TRUE(dialog.ended());
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_EQ(orvane::testing::readFileBytes(rulesPath), bytesOf({makeTextRule(RULE_GENRE_INDETERMINATE, "Pop")}));
  EXPECT_EQ(indexesIn(listPath), (std::vector<std::uint32_t>{0, 2, 3}));
}

TEST_F(SelectivePlayDialogTest, SaveAndLoadNamedSettings) {
  orvane::testing::TempFolder folder;
  std::vector<FileDialogRequest> asked;
  fileDialogs().saveFile = [&](const FileDialogRequest& request) {
    asked.push_back(request);
    return folder.file("Calm");
  };
  fileDialogs().openFiles = [&](const FileDialogRequest& request) {
    asked.push_back(request);
    return std::vector<std::string>{folder.file("Calm.dps")};
  };
  settings::writeText("C:\\start\\", "LastAccessedFolder");
  SelectivePlayDialog dialog(collection);
  ASSERT_TRUE(dialog.open(nullptr));
  HWND artists = control(dialog, SelectivePage::kArtist, IDC_SP_ARTISTS);
  clickRow(artists, 1);
  press(dialog.hwnd(), IDC_SP_SAVE);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].title, "Save Selective Play Settings");
  EXPECT_EQ(asked[0].filter, std::string("Orvane Selective Play\0;*.dps\0", 30));
  EXPECT_EQ(asked[0].initialFolder, "C:\\start\\");
  EXPECT_TRUE(asked[0].overwritePrompt);
  EXPECT_EQ(orvane::testing::readFileBytes(folder.file("Calm.dps")), bytesOf({makeTextRule(RULE_ARTIST_OFF, "Bob")}));
  EXPECT_EQ(caption(dialog.hwnd()), "Selective Play 'Calm'");
  EXPECT_EQ(settings::readText("EditorSelectivePlay"), "Calm");
  EXPECT_EQ(settings::readText("LastAccessedFolder"), folder.path());
  EXPECT_FALSE(fileExists(rulesPath.c_str()));  // nothing is applied yet

  // Any change clears the name; loading brings the saved state and its name back.
  clickRow(artists, 1);
  clickRow(artists, 0);
  EXPECT_EQ(caption(dialog.hwnd()), "Selective Play");
  EXPECT_EQ(settings::readText("EditorSelectivePlay"), "");
  press(dialog.hwnd(), IDC_SP_LOAD);
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[1].title, "Load Selective Play Settings");
  EXPECT_TRUE(asked[1].fileMustExist);
  EXPECT_TRUE(dialog.settings().artists[0].ticked);
  EXPECT_FALSE(dialog.settings().artists[1].ticked);
  EXPECT_EQ(caption(dialog.hwnd()), "Selective Play 'Calm'");
  press(dialog.hwnd(), IDOK);
  EXPECT_EQ(orvane::testing::readFileBytes(rulesPath), bytesOf({makeTextRule(RULE_ARTIST_OFF, "Bob")}));
  EXPECT_EQ(settings::readText("EditorSelectivePlay"), "Calm");
}

TEST_F(SelectivePlayDialogTest, TypingInAYearFieldClearsTheName) {
  settings::writeText("Calm", "EditorSelectivePlay");
  SelectivePlayDialog dialog(collection);
  ASSERT_TRUE(dialog.open(nullptr));
  HWND from = control(dialog, SelectivePage::kYear, IDC_SP_YEAR_FROM);
  ::SendMessageA(dialog.page(SelectivePage::kYear), WM_COMMAND, MAKEWPARAM(IDC_SP_YEAR_FROM, CBN_EDITCHANGE),
                 reinterpret_cast<LPARAM>(from));
  EXPECT_EQ(caption(dialog.hwnd()), "Selective Play");
  EXPECT_EQ(settings::readText("EditorSelectivePlay"), "");
}

TEST_F(SelectivePlayDialogTest, ADamagedRulesFileOpensUpToItsLastWholeRecord) {
  const SelectiveRule rule = makeTextRule(RULE_ARTIST_OFF, "Amy");
  std::vector<std::uint8_t> bytes(sizeof rule + 60, 0xEE);
  std::memcpy(bytes.data(), &rule, sizeof rule);
  ASSERT_TRUE(orvane::testing::writeFileBytes(rulesPath, bytes.data(), bytes.size()));
  SelectivePlayDialog dialog(collection);
  ASSERT_TRUE(dialog.open(nullptr));
  EXPECT_FALSE(dialog.settings().artists[0].ticked);
  EXPECT_TRUE(dialog.settings().artists[1].ticked);
}

TEST_F(SelectivePlayDialogTest, RowsShowTheirStatePicture) {
  SelectivePlayDialog dialog(collection);
  ASSERT_TRUE(dialog.open(nullptr));
  HWND artists = control(dialog, SelectivePage::kArtist, IDC_SP_ARTISTS);
  clickRow(artists, 1);
  ::SendMessageA(artists, LB_SETCURSEL, static_cast<WPARAM>(-1), 0);  // no highlight over the pictures
  orvane::testing::WindowPicture picture(artists);
  // The tick's picture of row 0 and the empty box of row 1, at 4, 2 in their rows.
  int differing = 0;
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 12; ++x) differing += picture.pixel(4 + x, 2 + y) != picture.pixel(4 + x, 18 + y);
  EXPECT_GT(differing, 4);
  // Row 2 is ticked as row 0 is.
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 12; ++x) EXPECT_EQ(picture.pixel(4 + x, 2 + y), picture.pixel(4 + x, 34 + y));
}

}  // namespace
}  // namespace orvane
