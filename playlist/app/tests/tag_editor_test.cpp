// The tag editor under Wine over MP3 files made by lame and tagged by id3v2, read and written by
// the codec plug-ins of the build. The files it writes are left, with what they must hold, for
// the independent reader (the Editor's check_tags.py, mutagen) that runs after this test.
#include "playlist/app/tag_editor.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "foundation/codec_host.h"
#include "foundation/message_box.h"
#include "foundation/portable/text.h"
#include "playlist/app/playlist_window.h"
#include "skin/tag_element_list.h"
#include "suite/player_link.h"
#include "testing/test_support.h"

namespace orvane {
namespace {

const std::string kFixtures = testing::windowsPath(ORVANE_PLAYLIST_TAG_FIXTURES) + "\\";
const std::string kResults = testing::windowsPath(ORVANE_PLAYLIST_TAG_RESULTS) + "\\";

std::string windowText(HWND window) {
  char text[512] = {};
  ::GetWindowTextA(window, text, sizeof text);
  return text;
}

int rowNamed(const TagElementList& list, const std::string& name) {
  for (int i = 0; i < list.count(); ++i)
    if (list.row(i).name == name) return i;
  return -1;
}

std::string valueOf(const TagElementList& list, const std::string& name) {
  const int i = rowNamed(list, name);
  return i < 0 ? "<no row>" : list.row(i).value;
}

// A real click on a row of the list box, which opens its in-place editor.
void clickRow(const TagElementList& list, int index) {
  RECT row{};
  ::SendMessageA(list.list(), LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&row));
  const LPARAM at = MAKELPARAM(row.left + 30, (row.top + row.bottom) / 2);
  ::SendMessageA(list.list(), WM_LBUTTONDOWN, MK_LBUTTON, at);
  ::SendMessageA(list.list(), WM_LBUTTONUP, 0, at);
}

// Types a value into the row's editor as the user would: the control hears the change.
void typeInto(TagElementList& list, const std::string& name, const std::string& value) {
  const int row = rowNamed(list, name);
  ASSERT_GE(row, 0) << name;
  clickRow(list, row);
  ASSERT_NE(list.editor(), nullptr) << name;
  ::SetWindowTextA(list.editor(), value.c_str());
}

void press(HWND dialog, int id) { ::SendMessageA(::GetDlgItem(dialog, id), BM_CLICK, 0, 0); }

// What the plug-in reads back: the first element of that name.
std::string elementOf(const std::string& path, const char* name) {
  const CodecPlugin* plugin = CodecRegistry::instance().pluginForPath(path);
  if (plugin == nullptr || plugin->getIDTagElement == nullptr) return "<no plug-in>";
  for (int i = 0;; ++i) {
    char element[kCodecElementNameChars] = {}, value[kCodecElementValueChars] = {};
    plugin->getIDTagElement(path.c_str(), i, element, value);
    if (element[0] == '\0') return {};
    if (equalsNoCase(element, name)) return value;
  }
}

class TagEditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(testing::skinnedInstallReady());
    if (::GetFileAttributesA((kFixtures + "one.mp3").c_str()) == INVALID_FILE_ATTRIBUTES)
      GTEST_SKIP() << "no fixtures in " << kFixtures << " (sox, lame and id3v2 make them)";
    ::CreateDirectoryA(kResults.c_str(), nullptr);
    setMessageBoxHook([this](HWND, const char* text, const char*, UINT) {
      messages.emplace_back(text);
      return IDOK;
    });
  }
  void TearDown() override {
    setTagEditorShownHook(nullptr);
    setMessageBoxHook(nullptr);
  }

  std::string copyOf(const std::string& fixture, const std::string& name) {
    const std::string path = folder.file(name);
    EXPECT_TRUE(::CopyFileA((kFixtures + fixture).c_str(), path.c_str(), FALSE));
    ::SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    return path;
  }
  // Leaves a copy of the file for the mutagen check, with the frames it must hold.
  void expectWithMutagen(const std::string& path, const std::string& name, const testing::TagFacts& frames) {
    ASSERT_TRUE(testing::expectWithMutagen(kResults, path, name, frames));
  }

  const testing::TempFolder& install = testing::skinnedInstall();
  testing::CleanSettings settings{install.path()};
  testing::TempFolder folder;
  std::vector<std::string> messages;
};

TEST_F(TagEditorTest, TwoFilesShowTheSharedArtistAndOkWithoutEditsWritesNothing) {
  const std::string one = copyOf("one.mp3", "one.mp3"), two = copyOf("two.mp3", "two.mp3");
  const auto before = testing::readFileBytes(one), beforeTwo = testing::readFileBytes(two);
  std::string caption, artist, title, count;
  int firstHeading = -1;
  setTagEditorShownHook([&](HWND dialog, TagElementList& list) {
    caption = windowText(dialog);
    artist = valueOf(list, "Artist");
    title = valueOf(list, "Title");
    firstHeading = rowNamed(list, "ID Tag");
    count = rowNamed(list, "2 File(s) Selected") >= 0 ? "shown" : "missing";
    press(dialog, IDOK);
  });
  EXPECT_FALSE(editTags(nullptr, {one, two}));
  EXPECT_EQ(caption, "Editing Tag of Multiple Files");
  EXPECT_EQ(firstHeading, 0);
  EXPECT_EQ(artist, "Tallow Bay");
  EXPECT_EQ(title, "[Different]");
  EXPECT_EQ(count, "shown");
  EXPECT_EQ(testing::readFileBytes(one), before) << "OK without edits writes nothing";
  EXPECT_EQ(testing::readFileBytes(two), beforeTwo);
}

TEST_F(TagEditorTest, AChangedTitleIsWrittenToBothFilesAndTheSharedArtistIsLeftAlone) {
  const std::string one = copyOf("one.mp3", "one.mp3"), two = copyOf("two.mp3", "two.mp3");
  setTagEditorShownHook([&](HWND dialog, TagElementList& list) {
    typeInto(list, "Title", "Harbour");
    press(dialog, IDOK);
  });
  EXPECT_TRUE(editTags(nullptr, {one, two}));
  EXPECT_TRUE(messages.empty());
  for (const std::string& path : {one, two}) {
    EXPECT_EQ(elementOf(path, "TITLE"), "Harbour") << path;
    EXPECT_EQ(elementOf(path, "ARTIST"), "Tallow Bay") << path;
  }
  EXPECT_EQ(elementOf(one, "COMMENT"), "first comment") << "rows not edited are not written";
  expectWithMutagen(one, "title_one.mp3", {{"TIT2", "Harbour"}, {"TPE1", "Tallow Bay"}, {"COMM", "first comment"}});
  expectWithMutagen(two, "title_two.mp3", {{"TIT2", "Harbour"}, {"TPE1", "Tallow Bay"}, {"TALB", "Harbour Lights"}});
}

TEST_F(TagEditorTest, CancelWritesNothingAndCreatedElementsCountOn) {
  const std::string one = copyOf("one.mp3", "one.mp3");
  const auto before = testing::readFileBytes(one);
  std::vector<std::string> created;
  bool editing = false;
  setTagEditorShownHook([&](HWND dialog, TagElementList& list) {
    typeInto(list, "Title", "Never");
    for (int i = 0; i < 2; ++i) {
      ::SendMessageA(list.createNewButton(), BM_CLICK, 0, 0);
      created.push_back(list.row(list.count() - 1).name);
    }
    editing = list.editor() != nullptr && ::GetFocus() == list.editor();
    press(dialog, IDCANCEL);
  });
  EXPECT_FALSE(editTags(nullptr, {one}));
  ASSERT_EQ(created.size(), 2u);
  EXPECT_EQ(created[0].rfind("New Element ", 0), 0u);
  EXPECT_EQ(std::stoi(created[1].substr(12)), std::stoi(created[0].substr(12)) + 1);
  EXPECT_TRUE(editing) << "a created element is opened for editing";
  EXPECT_EQ(testing::readFileBytes(one), before);
}

TEST_F(TagEditorTest, OneFilesDetailsComeFromItsPlugIn) {
  const std::string one = copyOf("one.mp3", "Tallow Bay - Lanterns.mp3");
  std::string caption;
  std::vector<std::pair<std::string, std::string>> details;
  int fileDetails = -1;
  setTagEditorShownHook([&](HWND dialog, TagElementList& list) {
    caption = windowText(dialog);
    fileDetails = rowNamed(list, "File Details");
    for (int i = fileDetails + 1; i >= 1 && i < list.count(); ++i) details.emplace_back(list.row(i).name, list.row(i).value);
    press(dialog, IDCANCEL);
  });
  editTags(nullptr, {one});
  EXPECT_EQ(caption, "Editing Tag for 'Tallow Bay - Lanterns'");
  ASSERT_GT(fileDetails, 0);
  ASSERT_GE(details.size(), 6u);
  EXPECT_EQ(details[0], (std::pair<std::string, std::string>{"File", "Tallow Bay - Lanterns"}));
  EXPECT_EQ(details[1].first, "Location");
  EXPECT_EQ(details[1].second + "\\", folder.path());
  EXPECT_EQ(details[3], (std::pair<std::string, std::string>{"Extension", ".mp3"}));
  EXPECT_EQ(details[4].first, "Length (m:ss)");
  EXPECT_EQ(details[4].second, "0:01");
  const std::uint64_t bytes = testing::readFileBytes(one).size();
  EXPECT_EQ(details[5], (std::pair<std::string, std::string>{"Size", std::to_string(bytes / 1024 + 1) + " KB"}));
  bool ratio = false;
  for (const auto& [name, value] : details) ratio = ratio || name == "Comp. Ratio";
  EXPECT_TRUE(ratio) << "44.1 kHz stereo: the uncompressed size is known";
  // The plug-in's first line of string information, "Name: value", is the first row after the
  // separator that ends the sizes.
  char info[4096] = {};
  const CodecPlugin* plugin = CodecRegistry::instance().pluginForPath(one);
  ASSERT_TRUE(plugin && plugin->getStringInfo && plugin->getStringInfo(one.c_str(), info, sizeof info) == 1);
  const std::string first(info, std::strcspn(info, "\r\n"));
  const std::size_t colon = first.find(": ");
  ASSERT_NE(colon, std::string::npos) << first;
  std::size_t separator = 0;
  while (separator < details.size() && !(details[separator].first.empty() && details[separator].second.empty())) ++separator;
  ASSERT_LT(separator + 1, details.size());
  EXPECT_EQ(details[separator + 1], (std::pair<std::string, std::string>{first.substr(0, colon), first.substr(colon + 2)}));
}

// The window's "Edit Tag" on a read-only file the player holds for a moment: the attribute is
// cleared, the write waits for the file, the deleted comment is written empty and the entry's
// title is read again.
TEST_F(TagEditorTest, EditTagFromTheWindowWaitsForAHeldReadOnlyFileAndWritesADeletedCommentEmpty) {
  ASSERT_TRUE(openCommonSet());
  const std::string one = copyOf("one.mp3", "one.mp3");
  const std::string two = copyOf("two.mp3", "two.mp3");
  PlaylistWindow window;
  ASSERT_TRUE(window.open(::GetModuleHandleA(nullptr), 50, 50));
  window.addMusicFiles({two, one});
  ASSERT_EQ(window.playlist().size(), 2u);
  const int row = window.playlist().at(0).pathText() == one ? 0 : 1;
  window.rebuild(row);
  ::SetFileAttributesA(one.c_str(), FILE_ATTRIBUTE_READONLY);

  HANDLE held = INVALID_HANDLE_VALUE;
  std::thread release;
  setTagEditorShownHook([&](HWND dialog, TagElementList& list) {
    typeInto(list, "Title", "Harbour");
    const int comment = rowNamed(list, "Comment");
    ASSERT_GE(comment, 0);
    EXPECT_EQ(list.row(comment).value, "first comment");
    clickRow(list, comment);
    ::SendMessageA(list.deleteSelectedButton(), BM_CLICK, 0, 0);
    EXPECT_EQ(rowNamed(list, "Comment"), -1);
    // The player holds the file alone for a second after OK is pressed.
    held = ::CreateFileA(one.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    release = std::thread([&held] {
      ::Sleep(1000);
      ::CloseHandle(held);
    });
    press(dialog, IDOK);
  });
  ::SendMessageA(window.hwnd(), WM_COMMAND, CMD_EDIT_TAG, 0);
  if (release.joinable()) release.join();
  EXPECT_TRUE(messages.empty()) << (messages.empty() ? "" : messages.front());
  EXPECT_EQ(::GetFileAttributesA(one.c_str()) & FILE_ATTRIBUTE_READONLY, 0u);
  EXPECT_EQ(elementOf(one, "TITLE"), "Harbour");
  EXPECT_EQ(elementOf(one, "COMMENT"), "");
  EXPECT_EQ(elementOf(two, "TITLE"), "Cove") << "only the selected entry's file";
  EXPECT_EQ(window.playlist().at(static_cast<std::size_t>(row)).titleText(), "Tallow Bay - Harbour");
  EXPECT_EQ(window.selectedIndex(), row) << "the selection is kept";
  expectWithMutagen(one, "deleted_comment.mp3", {{"TIT2", "Harbour"}, {"TPE1", "Tallow Bay"}, {"COMM", ""}});
}

}  // namespace
}  // namespace orvane
