#include "editor/tools/track_actions.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>

#include "editor/adding/tests/win32_test_host.h"
#include "editor/app/resource_ids.h"
#include "editor/arrange/file_naming_dialog.h"
#include "editor/collection/portable/genre_table.h"
#include "editor/tool_dialogs/tests/dialog_script.h"
#include "editor/tool_dialogs/tool_dialog_ids.h"
#include "editor/tools/tool_commands.h"
#include "foundation/file_dialogs.h"
#include "foundation/named_event.h"
#include "foundation/settings_store.h"
#include "foundation/standard_paths.h"
#include "foundation/unique_handle.h"

namespace orvane::tools {
namespace {

using orvane::testing::MessageRecorder;
using orvane::testing::TestHost;
using orvane::testing::trackAt;

std::string textOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

class TrackActionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    paths::forgetInstallFolder();
    mcc = music.file("collection.mcc");
    paths::setActiveCollection(mcc.c_str());
    for (const char* name : {"one.wav", "two.wav", "three.wav"}) {
      std::string path = music.file(name);
      orvane::testing::writeFileBytes(path, "RIFF", 4);
      collection.addRecord(trackAt(path, "Tallow Bay"));
    }
    shellOpener() = [this](const std::string& file, const std::string& parameters) {
      opened.push_back(file + " | " + parameters);
      return true;
    };
  }
  void TearDown() override {
    useSystemShellOpener();
    useSystemFileDialogs();
    paths::forgetInstallFolder();
  }
  // The stand-in program installed under name.
  void install(const char* name) {
    ASSERT_TRUE(CopyFileA(orvane::testing::besideThisProgram("fake_program.exe").c_str(), install_.file(name).c_str(), FALSE));
  }
  std::string started() const { return install_.file("started.txt"); }
  bool waitForStart() const {
    // The stand-in creates its log before it writes it: wait for the whole line.
    return orvane::testing::pumpUntil([this] {
      const std::string text = textOf(started());
      return !text.empty() && text.back() == '\n';
    });
  }
  // Whether the item is enabled, and its text, once the tools prepared the track menu.
  std::pair<bool, std::string> trackMenuItem(int id) const {
    UniqueMenu menu(LoadMenuA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDR_TRACK_MENU)));
    HMENU popup = GetSubMenu(menu.get(), 0);
    prepareToolItems(popup, host, false);
    char text[160] = "";
    GetMenuStringA(popup, static_cast<UINT>(id), text, sizeof text, MF_BYCOMMAND);
    const UINT state = GetMenuState(popup, static_cast<UINT>(id), MF_BYCOMMAND);
    return {state != static_cast<UINT>(-1) && (state & MF_GRAYED) == 0, text};
  }

  orvane::testing::TempFolder install_;
  orvane::testing::CleanSettings settings{install_.path()};
  orvane::testing::TempFolder music;
  std::string mcc;
  TrackCollection collection;
  TestHost host;
  std::vector<std::string> opened;
};

TEST_F(TrackActionsTest, CreatePlaylistHandsTheSelectedPathsToPlaylistExe) {
  host.selection = {0, 2};
  EXPECT_FALSE(createPlaylistFromSelection(host, collection)) << "no Playlist.exe installed";
  install(kPlaylistProgramFile);
  ASSERT_TRUE(createPlaylistFromSelection(host, collection));
  ASSERT_TRUE(waitForStart());
  const std::string log = textOf(started());
  EXPECT_NE(log.find("<passfiles>"), std::string::npos) << log;
  EXPECT_NE(log.find("record: " + music.file("one.wav") + "\nrecord: " + music.file("three.wav") + "\n"),
            std::string::npos)
      << log;
  EXPECT_EQ(log.find("two.wav"), std::string::npos);
  // The passed file is in the temporary folder, where the Playlist program accepts and deletes it.
  char temp[MAX_PATH] = "";
  GetTempPathA(MAX_PATH, temp);
  const std::size_t at = log.find("<passfiles>") + std::strlen("<passfiles>");
  const std::string passed = log.substr(at, log.find('\n', at) - at);
  EXPECT_EQ(passed.rfind(temp, 0), 0u) << passed;
  DeleteFileA(passed.c_str());
}

TEST_F(TrackActionsTest, TrackMenuItemsFollowTheInstallAndTheSelection) {
  host.selection = {0, 1};
  auto playlist = trackMenuItem(CMD_CREATE_PLAYLIST);
  EXPECT_FALSE(playlist.first);
  EXPECT_EQ(playlist.second, "Create Playlist Using Selected Tracks (Playlist.exe is not installed)");
  EXPECT_FALSE(trackMenuItem(CMD_CONVERT_TO).first) << "no Recaster.exe";
  EXPECT_FALSE(trackMenuItem(CMD_ARTIST_WEB_PAGE).first) << "two rows selected";
  EXPECT_TRUE(trackMenuItem(CMD_EXPLORE_TO_TRACK).first);

  install(kPlaylistProgramFile);
  install(kConverterProgramFile);
  host.selection = {1};
  playlist = trackMenuItem(CMD_CREATE_PLAYLIST);
  EXPECT_TRUE(playlist.first);
  EXPECT_EQ(playlist.second, kCreatePlaylistText);
  EXPECT_TRUE(trackMenuItem(CMD_CONVERT_TO).first);
  EXPECT_TRUE(trackMenuItem(CMD_ARTIST_WEB_PAGE).first);
}

TEST_F(TrackActionsTest, ExploreSelectsTheFileOrOpensItsFolder) {
  char windows[MAX_PATH] = "";
  GetWindowsDirectoryA(windows, MAX_PATH);
  const std::string explorer = std::string(windows) + "\\explorer.exe";
  host.selection = {1};
  ASSERT_TRUE(exploreToTrack(host, collection));
  DeleteFileA(music.file("two.wav").c_str());
  ASSERT_TRUE(exploreToTrack(host, collection));
  collection.addRecord(trackAt("C:\\no-such-folder-anywhere\\x.mp3"));
  host.selection = {3};
  MessageRecorder messages;
  EXPECT_FALSE(exploreToTrack(host, collection));
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[0], explorer + " | /select,\"" + music.file("two.wav") + "\"");
  EXPECT_EQ(opened[1], explorer + " | \"" + music.path().substr(0, music.path().size() - 1) + "\"");
  EXPECT_EQ(messages.texts.size(), 1u);
}

TEST_F(TrackActionsTest, ArtistPageOpensOnlyForOneRowAndAPlainHost) {
  host.selection = {0, 1};
  EXPECT_FALSE(viewArtistWebPage(host, collection));
  host.selection = {0};
  ASSERT_TRUE(viewArtistWebPage(host, collection));
  settings::writeText("C:\\Windows\\notepad.exe", "MusicMozHost");
  ASSERT_TRUE(viewArtistWebPage(host, collection));
  settings::writeText("http://localhost:8080", "MusicMozHost");
  ASSERT_TRUE(viewArtistWebPage(host, collection));
  ASSERT_EQ(opened.size(), 3u);
  EXPECT_EQ(opened[0], "https://musicmoz.org/Bands_and_Artists/T/Tallow_Bay/ | ");
  EXPECT_EQ(opened[1], opened[0]) << "a host that is no web host is never opened";
  EXPECT_EQ(opened[2], "http://localhost:8080/Bands_and_Artists/T/Tallow_Bay/ | ");
}

TEST_F(TrackActionsTest, CombineAddsTheNewRecordsWithTheirGenresByName) {
  GenreTable& ours = collection.genres();
  MemoryReader none(nullptr, 0);
  ours.load(none);
  const std::uint16_t oursFolk = ours.findGenre("Folk", true);

  // The other collection: one track we have (other case), two new ones, genre ids of its own.
  GenreEntry theirs[2] = {{700, "Folk"}, {701, "Sea Shanty"}};
  std::vector<TrackRecord> records = {trackAt(upperCased(music.file("one.wav")), "Dup"),
                                      trackAt("D:\\Other\\new-a.mp3", "New A"), trackAt("D:\\Other\\new-b.mp3", "New B")};
  records[1].genreIds[0] = 700;
  records[1].genreIds[1] = 701;
  records[2].genreIds[0] = 999;  // no such genre there: dropped
  const std::string other = music.file("other.mcc");
  ASSERT_TRUE(orvane::testing::writeFileBytes(other, records.data(), records.size() * sizeof(TrackRecord)));
  ASSERT_TRUE(orvane::testing::writeFileBytes(music.file("other.mcg"), theirs, sizeof theirs));
  FileDialogRequest asked;
  fileDialogs().openFiles = [&](const FileDialogRequest& request) {
    asked = request;
    return std::vector<std::string>{other};
  };
  MessageRecorder messages;
  EXPECT_EQ(combineCollection(host, collection), 2u);
  EXPECT_EQ(asked.title, kCombineTitle);
  ASSERT_EQ(collection.size(), 5u);
  EXPECT_EQ(std::string(fieldText(collection.record(3).artist)), "New A");
  EXPECT_EQ(collection.record(3).genreIds[0], oursFolk);
  EXPECT_EQ(collection.genres().genreText(collection.record(3).genreIds), "Folk; Sea Shanty");
  EXPECT_EQ(collection.record(4).genreIds[0], 0);
  EXPECT_EQ(host.selection, (std::vector<std::size_t>{3, 4}));
  EXPECT_EQ(messages.texts, std::vector<std::string>{"2 tracks added, 1 already in the collection."});
  EXPECT_EQ(orvane::testing::readFileBytes(mcc).size(), 5 * sizeof(TrackRecord)) << "saved";

  // Combining the open collection with itself is refused before anything is read.
  fileDialogs().openFiles = [&](const FileDialogRequest&) { return std::vector<std::string>{mcc}; };
  EXPECT_EQ(combineCollection(host, collection), 0u);
  EXPECT_EQ(collection.size(), 5u);
}

TEST_F(TrackActionsTest, ConvertToNamesTheOutputAndStartsTheConverter) {
  install(kConverterProgramFile);
  host.selection = {2};
  NamedEvent waiting;
  ASSERT_TRUE(waiting.create(kConverterWaitingEvent));
  waiting.reset();
  std::string shownTitle;
  orvane::testing::DialogScript script({[&] {
    HWND dialog = orvane::testing::findOwnWindow(arrange::kFileCreationTitle, arrange::kFileNamingClass);
    if (!dialog) return false;
    SetDlgItemTextA(dialog, IDC_FC_PATTERN, "[track number xx] [track]");
    orvane::testing::clickLater(dialog, IDOK);
    return true;
  }});
  ASSERT_TRUE(convertSelection(host, collection));
  // Asked after the command: the install folder is resolved once per process.
  paths::PathBuffer jobFile, outputFile;
  paths::converterJobFile(jobFile);
  paths::converterOutputFile(outputFile);
  EXPECT_EQ(std::string(jobFile), install_.file("AddThis.Bin"));
  EXPECT_TRUE(script.finished());
  EXPECT_EQ(settings::readText("RcvLastFileCreation0"), "%rr %t");
  EXPECT_TRUE(waiting.test());
  ASSERT_TRUE(waitForStart());
  EXPECT_NE(textOf(started()).find("<editor>"), std::string::npos);
  auto job = orvane::testing::readFileBytes(jobFile);
  ASSERT_EQ(job.size(), kPathChars);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(job.data())), music.file("three.wav"));
  auto output = orvane::testing::readFileBytes(outputFile);
  ASSERT_EQ(output.size(), kPathChars);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(output.data())), "%rr %t");
  DeleteFileA(jobFile);
  DeleteFileA(outputFile);
  waiting.reset();
}

}  // namespace
}  // namespace orvane::tools
