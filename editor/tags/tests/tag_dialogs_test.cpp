// The properties dialog, its genre dialogs and the tag commands, run for real under Wine over MP3
// files made by lame and tagged by id3v2, with the codec plug-ins of the build. The files written
// are left with a list of expectations for the independent reader (check_tags.py, mutagen).
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "editor/adding/editor_host.h"
#include "editor/adding/progress_dialog.h"
#include "editor/collection/portable/track_collection.h"
#include "editor/tags/genre_dialogs.h"
#include "editor/tags/portable/tag_edit.h"
#include "editor/tags/tag_commands.h"
#include "editor/tags/tag_dialog_hook.h"
#include "editor/tags/tag_resource_ids.h"
#include "editor/tags/tag_writer.h"
#include "foundation/codec_host.h"
#include "foundation/message_box.h"
#include "foundation/portable/text.h"
#include "foundation/standard_paths.h"
#include "skin/window_text.h"
#include "testing/test_support.h"

namespace orvane {
namespace {

const std::string kFixture = testing::windowsPath(ORVANE_TAG_FIXTURE);
const std::string kResults = testing::windowsPath(ORVANE_TAG_RESULTS) + "\\";

class Host : public EditorHost {
 public:
  HWND owner() const override { return nullptr; }
  std::vector<std::size_t> selectedRows() const override { return rows; }
  void selectRows(std::size_t, std::size_t) override {}
  void clearSelection() override {}
  void selectRowList(const std::vector<std::size_t>&) override {}
  void bringToForeground() override {}
  std::vector<std::size_t> rows;
};

struct Shown {
  std::string text;
  std::string caption;
};

// The ID3v2 tag's size (header included), from its header.
std::size_t id3Size(const std::vector<std::uint8_t>& bytes) {
  if (bytes.size() < 10 || std::memcmp(bytes.data(), "ID3", 3) != 0) return 0;
  return 10 + (std::size_t{bytes[6]} << 21 | std::size_t{bytes[7]} << 14 | std::size_t{bytes[8]} << 7 | bytes[9]);
}

std::vector<std::uint8_t> audioOf(const std::vector<std::uint8_t>& bytes) {
  return {bytes.begin() + static_cast<std::ptrdiff_t>(id3Size(bytes)), bytes.end()};
}

// What the plug-in reads back: the first element of the name.
std::string elementOf(const std::string& path, const char* name) {
  std::vector<TagElement> elements;
  readTagElements(path, elements);
  for (const TagElement& e : elements)
    if (equalsNoCase(e.name, name)) return e.value;
  return {};
}

// The page of the properties dialog that holds the control.
HWND pageWith(HWND dialog, int controlId) {
  HWND tab = ::GetDlgItem(dialog, IDC_PROPERTIES_TABS);
  for (HWND page = ::FindWindowExA(tab, nullptr, nullptr, nullptr); page; page = ::FindWindowExA(tab, page, nullptr, nullptr))
    if (::GetDlgItem(page, controlId)) return page;
  return nullptr;
}
HWND generalOf(HWND dialog) { return pageWith(dialog, IDC_TAG_ARTIST); }

void setText(HWND dialog, int id, const std::string& text) { ::SetWindowTextA(::GetDlgItem(dialog, id), text.c_str()); }

void press(HWND dialog, int id) {
  ::SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(dialog, id)));
}

// A real click on a list box row.
void clickRow(HWND list, int index) {
  RECT row{};
  ::SendMessageA(list, LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&row));
  const LPARAM at = MAKELPARAM(row.left + 30, (row.top + row.bottom) / 2);
  ::SendMessageA(list, WM_LBUTTONDOWN, MK_LBUTTON, at);
  ::SendMessageA(list, WM_LBUTTONUP, 0, at);
}

class TagDialogsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(testing::skinnedInstallReady());
    settings_ = std::make_unique<testing::CleanSettings>(testing::skinnedInstall().path());
    if (::GetFileAttributesA(kFixture.c_str()) == INVALID_FILE_ATTRIBUTES) GTEST_SKIP() << "no fixture " << kFixture;
    ::CreateDirectoryA(kResults.c_str(), nullptr);
    std::uint16_t next = 300;
    collection_.genres().setIdSource([next]() mutable { return next++; });
    setMessageBoxHook([this](HWND, const char* text, const char* caption, UINT) {
      shown_.push_back({text, caption});
      return answer_;
    });
  }
  void TearDown() override {
    setTagDialogHook(nullptr);
    setMessageBoxHook(nullptr);
    ProgressDialog::setCreatedHook(nullptr);
    ProgressDialog::setPumpInterval(10);
  }

  std::string copyOfFixture(const std::string& name) {
    const std::string path = folder_.file(name);
    EXPECT_TRUE(::CopyFileA(kFixture.c_str(), path.c_str(), FALSE));
    return path;
  }
  TrackRecord& addTrack(const std::string& name, const char* artist) {
    TrackRecord r{};
    copyBounded(r.path, copyOfFixture(name));
    copyBounded(r.artist, artist);
    copyBounded(r.title, name);
    r.volumeBoost = 500;
    TrackRecord& added = collection_.addRecord(r);
    host_.rows.push_back(collection_.size() - 1);
    return added;
  }
  // Leaves a copy of the file for the mutagen check, with what it must read.
  void expectWithMutagen(const std::string& path, const std::string& name, const testing::TagFacts& facts) {
    ASSERT_TRUE(testing::expectWithMutagen(kResults, path, name, facts));
  }

  std::unique_ptr<testing::CleanSettings> settings_;
  testing::TempFolder folder_;
  std::vector<std::uint16_t> genresOf(std::size_t row) const {
    std::vector<std::uint16_t> ids;
    for (std::uint16_t id : collection_.record(row).genreIds)
      if (id) ids.push_back(id);
    return ids;
  }
  std::string pathOf(std::size_t row) const { return std::string(fieldText(collection_.record(row).path)); }

  TrackCollection collection_;
  Host host_;
  std::vector<Shown> shown_;
  int answer_ = IDOK;
};

TEST_F(TagDialogsTest, EmptyArtistKeepsEachAndATypedOneIsWrittenToEveryFile) {
  addTrack("one.mp3", "Tallow Bay");
  addTrack("two.mp3", "Marrow Sound");
  addTrack("three.mp3", "Quiet Hands");
  const auto before = testing::readFileBytes(fieldText(collection_.record(1).path).data());

  std::string caption, artistShown;
  bool titleEnabled = true;
  setTagDialogHook([&](int id, HWND dialog) {
    ASSERT_EQ(id, IDD_PROPERTIES);
    caption = windowText(dialog);
    HWND page = generalOf(dialog);
    artistShown = windowText(::GetDlgItem(page, IDC_TAG_ARTIST));
    titleEnabled = ::IsWindowEnabled(::GetDlgItem(page, IDC_TAG_TITLE));
    press(dialog, IDOK);
  });
  ASSERT_TRUE(editTagsOfSelection(host_, collection_));
  EXPECT_EQ(caption, "Editing - [Multiple Items Selected]");
  EXPECT_EQ(artistShown, "");
  EXPECT_FALSE(titleEnabled);
  EXPECT_EQ(fieldText(collection_.record(0).artist), "Tallow Bay");
  EXPECT_EQ(fieldText(collection_.record(2).artist), "Quiet Hands");
  EXPECT_EQ(testing::readFileBytes(fieldText(collection_.record(1).path).data()), before) << "nothing to write";
  EXPECT_TRUE(shown_.empty());

  setTagDialogHook([&](int, HWND dialog) {
    HWND page = generalOf(dialog);
    setText(page, IDC_TAG_ARTIST, "Lantern Choir");
    press(dialog, IDOK);
  });
  ASSERT_TRUE(editTagsOfSelection(host_, collection_));
  for (std::size_t i = 0; i < 3; ++i) {
    const std::string path(fieldText(collection_.record(i).path));
    EXPECT_EQ(fieldText(collection_.record(i).artist), "Lantern Choir");
    EXPECT_EQ(elementOf(path, kTagArtist), "Lantern Choir");
    expectWithMutagen(path, "three_artists_" + std::to_string(i) + ".mp3",
                      {{"TPE1", "Lantern Choir"}, {"TIT2", "Lanterns"}, {"version", "2.3"}});
  }
  EXPECT_TRUE(collection_.artistNames().contains("Lantern Choir"));
  EXPECT_TRUE(shown_.empty());
}

// How much of a genre row's check box is dark: a mark is drawn there.
int darkInCheckBox(HWND list, int index) {
  RECT row{};
  ::SendMessageA(list, LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&row));
  testing::WindowPicture picture(list);
  int dark = 0;
  for (int y = row.top + 4; y < row.bottom - 4; ++y)
    for (int x = row.left + 5; x < row.left + 13; ++x) {
      const COLORREF c = picture.pixel(x, y);
      if (c != CLR_INVALID && GetRValue(c) + GetGValue(c) + GetBValue(c) < 3 * 160) ++dark;
    }
  return dark;
}

TEST_F(TagDialogsTest, GenreMarksShowAndClicksDecideWhatEachTrackKeeps) {
  const std::uint16_t rock = collection_.genres().findGenre("Rock", true);
  const std::uint16_t jazz = collection_.genres().findGenre("Jazz", true);
  const std::uint16_t folk = collection_.genres().findGenre("Folk", true);
  addTrack("one.mp3", "A").genreIds[0] = rock;
  collection_.record(0).genreIds[1] = jazz;
  addTrack("two.mp3", "B").genreIds[0] = rock;
  addTrack("three.mp3", "C").genreIds[0] = rock;

  int all = 0, some = 0, none = 0;
  setTagDialogHook([&](int, HWND dialog) {
    HWND list = ::GetDlgItem(generalOf(dialog), IDC_TAG_GENRES);
    all = darkInCheckBox(list, 0);   // Rock: every track
    some = darkInCheckBox(list, 1);  // Jazz: one of them
    none = darkInCheckBox(list, 2);  // Folk: none
    clickRow(list, 0);               // all -> none
    clickRow(list, 2);               // none -> all
    EXPECT_EQ(darkInCheckBox(list, 2), all) << "a clicked row shows the mark it now has";
    press(dialog, IDOK);
  });
  ASSERT_TRUE(editTagsOfSelection(host_, collection_));
  EXPECT_GT(all, none);
  EXPECT_GT(some, none);
  EXPECT_NE(some, all) << "some and all are told apart";
  EXPECT_EQ(genresOf(0), (std::vector<std::uint16_t>{jazz, folk})) << "the genre left alone stays on its track";
  EXPECT_EQ(genresOf(1), (std::vector<std::uint16_t>{folk}));
  EXPECT_EQ(genresOf(2), (std::vector<std::uint16_t>{folk}));
  EXPECT_EQ(elementOf(pathOf(0), kTagGenre), "Jazz") << "the first slot's genre goes into the file";
  EXPECT_EQ(elementOf(pathOf(1), kTagGenre), "Folk");
  expectWithMutagen(pathOf(1), "genre_folk.mp3", {{"TCON", "Folk"}});
}

TEST_F(TagDialogsTest, NewGenreRefusesANameThatExistsInAnyCase) {
  collection_.genres().findGenre("Rock", true);
  addTrack("one.mp3", "A");
  std::string firstOffered;
  bool stayedOpen = false;
  int rowsAfter = 0;
  std::string lastRow;
  setTagDialogHook([&](int id, HWND dialog) {
    if (id == IDD_NEW_GENRE) {
      HWND names = ::GetDlgItem(dialog, IDC_NEW_GENRE_NAME);
      char first[128] = "";
      ::SendMessageA(names, CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(first));
      firstOffered = first;
      setText(dialog, IDC_NEW_GENRE_NAME, "rOCK");
      press(dialog, IDC_NEW_GENRE_OK);
      stayedOpen = ::IsWindow(dialog) && shown_.size() == 1;
      setText(dialog, IDC_NEW_GENRE_NAME, "Sea Shanty");
      press(dialog, IDC_NEW_GENRE_OK);
      return;
    }
    HWND general = generalOf(dialog);
    press(general, IDC_TAG_NEW_GENRE);
    HWND list = ::GetDlgItem(general, IDC_TAG_GENRES);
    rowsAfter = static_cast<int>(::SendMessageA(list, LB_GETCOUNT, 0, 0));
    char text[128] = "";
    ::SendMessageA(list, LB_GETTEXT, rowsAfter - 1, reinterpret_cast<LPARAM>(text));
    lastRow = text;
    press(dialog, IDCANCEL);
  });
  EXPECT_FALSE(editTagsOfSelection(host_, collection_));
  EXPECT_EQ(firstOffered, "Undefined");
  ASSERT_EQ(shown_.size(), 1u);
  EXPECT_EQ(shown_[0].text, "A Genre With This Name Already Exists.");
  EXPECT_EQ(shown_[0].caption, "Orvane");
  EXPECT_TRUE(stayedOpen);
  EXPECT_EQ(rowsAfter, 2);
  EXPECT_EQ(lastRow, "Sea Shanty");
  EXPECT_NE(collection_.genres().findGenre("Sea Shanty", false), 0) << "created in the table, even on Cancel";
}

TEST_F(TagDialogsTest, DeleteAGenreRemovesItFromTheTableTheListAndTheSavedFile) {
  const std::uint16_t rock = collection_.genres().findGenre("Rock", true);
  const std::uint16_t jazz = collection_.genres().findGenre("Jazz", true);
  addTrack("one.mp3", "A").genreIds[0] = jazz;
  collection_.record(0).genreIds[1] = rock;
  std::vector<std::string> rowsLeft;
  setTagDialogHook([&](int id, HWND dialog) {
    if (id == IDD_DELETE_GENRE) {
      ::SendDlgItemMessageA(dialog, IDC_DELETE_GENRE_LIST, LB_SETSEL, TRUE, 1);  // Jazz
      press(dialog, IDC_DELETE_GENRE_DELETE);
      return;
    }
    HWND general = generalOf(dialog);
    press(general, IDC_TAG_DELETE_GENRE);
    HWND list = ::GetDlgItem(general, IDC_TAG_GENRES);
    for (int i = 0; i < ::SendMessageA(list, LB_GETCOUNT, 0, 0); ++i) {
      char text[128] = "";
      ::SendMessageA(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text));
      rowsLeft.emplace_back(text);
    }
    press(dialog, IDOK);
  });
  ASSERT_TRUE(editTagsOfSelection(host_, collection_));
  EXPECT_EQ(rowsLeft, (std::vector<std::string>{"Rock"}));
  EXPECT_EQ(collection_.genres().findGenre("Jazz", false), 0);
  EXPECT_EQ(genresOf(0), (std::vector<std::uint16_t>{rock})) << "the mark of the genre that stays is kept";
  paths::PathBuffer genreFile;
  paths::activeGenreFile(genreFile);
  const auto saved = testing::readFileBytes(genreFile);
  EXPECT_FALSE(saved.empty()) << "the collection was saved";
  EXPECT_EQ(std::search(saved.begin(), saved.end(), std::begin("Jazz"), std::end("Jazz") - 1), saved.end());
}

TEST_F(TagDialogsTest, DetailsPageAndCaptionOfOneTrack) {
  TrackRecord& r = addTrack("one.mp3", "Tallow Bay");
  r.sampleRate = 44100;
  r.channels = 2;
  r.lengthMs = 180000;
  std::string caption, details;
  setTagDialogHook([&](int, HWND dialog) {
    caption = windowText(dialog);
    details = windowText(::GetDlgItem(pageWith(dialog, IDC_TAG_DETAILS), IDC_TAG_DETAILS));
    press(dialog, IDCANCEL);
  });
  EXPECT_FALSE(editTagsOfSelection(host_, collection_));
  EXPECT_EQ(caption, "Editing - '" + pathOf(0) + "'");
  EXPECT_NE(details.find("File :\t\tone.mp3\r\n"), std::string::npos) << details;
  EXPECT_NE(details.find("Length (m:ss) :\t3:00"), std::string::npos) << details;
  EXPECT_NE(details.find("Original Size :\t31007KB"), std::string::npos) << details;
  EXPECT_NE(details.find("Preferrence :\t"), std::string::npos) << "a collection track";
}

TEST_F(TagDialogsTest, ALockedFileIsReportedOnceAndTheOthersAreWritten) {
  addTrack("one.mp3", "A");
  addTrack("two.mp3", "B");
  addTrack("three.mp3", "C");
  const auto lockedBefore = testing::readFileBytes(pathOf(1));
  HANDLE lock = ::CreateFileA(pathOf(1).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(lock, INVALID_HANDLE_VALUE);
  setTagDialogHook([&](int, HWND dialog) {
    setText(generalOf(dialog), IDC_TAG_ARTIST, "Lantern Choir");
    press(dialog, IDOK);
  });
  ASSERT_TRUE(editTagsOfSelection(host_, collection_));
  ::CloseHandle(lock);
  ASSERT_EQ(shown_.size(), 1u) << "one message for every failure";
  EXPECT_NE(shown_[0].text.find("1 file(s)"), std::string::npos) << shown_[0].text;
  EXPECT_NE(shown_[0].text.find(pathOf(1)), std::string::npos) << shown_[0].text;
  EXPECT_EQ(testing::readFileBytes(pathOf(1)), lockedBefore);
  EXPECT_EQ(elementOf(pathOf(0), kTagArtist), "Lantern Choir");
  EXPECT_EQ(elementOf(pathOf(2), kTagArtist), "Lantern Choir");
  EXPECT_EQ(fieldText(collection_.record(1).artist), "Lantern Choir") << "the collection value still changes";
}

TEST_F(TagDialogsTest, TheBarsTakeClicksAsTheListCellsDo) {
  TrackRecord& r = addTrack("one.mp3", "A");
  r.preference = 2;
  r.volumeBoost = 500;
  setTagDialogHook([&](int, HWND dialog) {
    HWND general = generalOf(dialog);
    const auto click = [](HWND bar, int x) {
      RECT area{};
      ::GetClientRect(bar, &area);
      POINT at{x, area.bottom / 2};
      ::ClientToScreen(bar, &at);
      ::SetCursorPos(at.x, at.y);
      ::SendMessageA(bar, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, area.bottom / 2));
      ::SendMessageA(bar, WM_LBUTTONUP, 0, MAKELPARAM(x, area.bottom / 2));
    };
    HWND stars = ::GetDlgItem(general, IDC_TAG_PREFERENCE_BAR);
    HWND boost = ::GetDlgItem(general, IDC_TAG_BOOST_BAR);
    EXPECT_TRUE(::IsWindowVisible(stars) || !::IsWindowVisible(dialog));
    const testing::WindowPicture before(stars);
    RECT area{};
    ::GetClientRect(stars, &area);
    click(stars, area.right - 1);  // past the last star: five stars
    click(boost, 4);               // on the "A": automatic
    EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(general, IDC_TAG_COMMENT)));
    press(dialog, IDOK);
  });
  ASSERT_TRUE(editTagsOfSelection(host_, collection_));
  EXPECT_EQ(collection_.record(0).preference, 9);
  EXPECT_EQ(collection_.record(0).volumeBoost, kVolumeBoostAuto);
}

TEST_F(TagDialogsTest, TagEditModeWritesOnlyWhatTheUserChanged) {
  const std::string path = copyOfFixture("single.mp3");
  const auto before = testing::readFileBytes(path);
  std::string caption, artistShown, details;
  bool commentShown = false, barsShown = true;
  setTagDialogHook([&](int, HWND dialog) {
    HWND general = generalOf(dialog);
    caption = windowText(dialog);
    details = windowText(::GetDlgItem(pageWith(dialog, IDC_TAG_DETAILS), IDC_TAG_DETAILS));
    artistShown = windowText(::GetDlgItem(general, IDC_TAG_ARTIST));
    commentShown = ::GetWindowLongA(::GetDlgItem(general, IDC_TAG_COMMENT), GWL_STYLE) & WS_VISIBLE;
    barsShown = ::GetWindowLongA(::GetDlgItem(general, IDC_TAG_PREFERENCE_BAR), GWL_STYLE) & WS_VISIBLE;
    setText(general, IDC_TAG_ARTIST, "Lantern Choir");
    setText(general, IDC_TAG_COMMENT, "Found in the attic");
    press(dialog, IDOK);
  });
  runTagEditor(path, false);
  EXPECT_EQ(caption, "Orvane Editing - '" + path + "'");
  EXPECT_EQ(artistShown, "Tallow Bay");
  EXPECT_TRUE(commentShown);
  EXPECT_FALSE(barsShown);
  const std::size_t type = details.find("Type :\t\t");
  ASSERT_NE(type, std::string::npos) << details;
  EXPECT_NE(details.substr(type + 8, 1), "\r") << "the type has a text, registered or not: " << details;
  EXPECT_EQ(details.find("Preferrence"), std::string::npos) << "no collection fields: " << details;
  EXPECT_TRUE(shown_.empty());
  const auto after = testing::readFileBytes(path);
  EXPECT_EQ(audioOf(after), audioOf(before)) << "the audio bytes are left alone";
  expectWithMutagen(path, "edittag.mp3",
                    {{"version", "2.3"},
                     {"frames", "COMM,TALB,TCON,TIT2,TPE1,TRCK,TYER"},
                     {"TPE1", "Lantern Choir"},
                     {"COMM", "Found in the attic"},
                     {"TIT2", "Lanterns"}});
}

TEST_F(TagDialogsTest, TagEditModeWithoutAFileToWrite) {
  struct Case {
    const char* what;
    std::string path;
    bool tooLong;
    bool dialog;  // the dialog opens
    const char* message;
  } cases[] = {
      {"no path: an empty dialog", "", false, true, nullptr},
      {"a file that vanished", folder_.file("gone.mp3"), false, false, "could not be found"},
      {"a file no plug-in serves", folder_.file("notes.txt"), false, false, "No codec plug-in"},
      {"a path cut to the width", folder_.file(std::string(250, 'x') + ".mp3"), true, false, "too long"},
  };
  testing::writeFileBytes(folder_.file("notes.txt"), "notes", 5);
  for (const Case& c : cases) {
    shown_.clear();
    std::string caption;
    setTagDialogHook([&](int, HWND dialog) {
      caption = windowText(dialog);
      press(dialog, IDOK);
    });
    runTagEditor(c.path, c.tooLong);
    EXPECT_EQ(!caption.empty(), c.dialog) << c.what;
    if (c.dialog) {
      EXPECT_EQ(caption, "Orvane Editing - '" + c.path + "'") << c.what;
    }
    if (c.message) {
      ASSERT_EQ(shown_.size(), 1u) << c.what;
      EXPECT_NE(shown_[0].text.find(c.message), std::string::npos) << c.what << ": " << shown_[0].text;
    } else {
      EXPECT_TRUE(shown_.empty()) << c.what;
    }
  }
}

TEST_F(TagDialogsTest, RewriteIdTagAsksAndWritesTheCollectionValues) {
  TrackRecord& r = addTrack("one.mp3", "Marrow Sound");
  copyBounded(r.title, "Tide Song");
  copyBounded(r.album, "");
  r.year = 0;
  r.trackNumber = 9;
  r.genreIds[0] = collection_.genres().findGenre("Folk", true);
  const auto before = testing::readFileBytes(pathOf(0));
  answer_ = IDNO;
  rewriteIdTag(host_, collection_);
  ASSERT_EQ(shown_.size(), 1u);
  EXPECT_EQ(shown_[0].text, kRewriteQuestion);
  EXPECT_EQ(testing::readFileBytes(pathOf(0)), before) << "No changes nothing";

  answer_ = IDYES;
  shown_.clear();
  rewriteIdTag(host_, collection_);
  EXPECT_EQ(shown_.size(), 1u) << "the question only";
  expectWithMutagen(pathOf(0), "rewrite.mp3",
                    {{"TPE1", "Marrow Sound"}, {"TIT2", "Tide Song"}, {"TRCK", "9"}, {"TCON", "Folk"},
                     {"frames", "TCON,TIT2,TPE1,TRCK"}, {"version", "2.3"}});
}

TEST_F(TagDialogsTest, RefreshFromIdTagRereadsTheFilesAndReportsTheMissing) {
  TrackRecord& r = addTrack("one.mp3", "Wrong Artist");
  copyBounded(r.title, "Wrong Title");
  r.preference = 6;
  addTrack("gone.mp3", "Kept");
  ::DeleteFileA(pathOf(1).c_str());
  answer_ = IDNO;
  refreshFromIdTag(host_, collection_);
  EXPECT_EQ(fieldText(collection_.record(0).artist), "Wrong Artist") << "No changes nothing";

  answer_ = IDYES;
  shown_.clear();
  refreshFromIdTag(host_, collection_);
  const TrackRecord& fresh = collection_.record(0);
  EXPECT_EQ(fieldText(fresh.artist), "Tallow Bay");
  EXPECT_EQ(fieldText(fresh.title), "Lanterns");
  EXPECT_EQ(fieldText(fresh.album), "Harbour Lights");
  EXPECT_EQ(fresh.year, 2004);
  EXPECT_EQ(fresh.trackNumber, 3);
  EXPECT_EQ(fresh.sampleRate, 44100u);
  EXPECT_GT(fresh.lengthMs, 900u);
  EXPECT_EQ(fresh.preference, 6) << "not a tag value";
  ASSERT_FALSE(genresOf(0).empty());
  EXPECT_EQ(std::string(fieldText(collection_.genres().entryById(genresOf(0)[0])->name)), "Rock");
  EXPECT_EQ(fieldText(collection_.record(1).artist), "Kept");
  ASSERT_EQ(shown_.size(), 2u) << "the question, then one report";
  EXPECT_NE(shown_[1].text.find(pathOf(1)), std::string::npos) << shown_[1].text;
}

TEST_F(TagDialogsTest, CancellingBetweenFilesLeavesEveryFileWholeOldOrWholeNew) {
  constexpr int kTracks = 25;
  for (int i = 0; i < kTracks; ++i) addTrack("t" + std::to_string(i) + ".mp3", "Old");
  const auto old = testing::readFileBytes(pathOf(0));
  ProgressDialog::setPumpInterval(0);
  ProgressDialog::setCreatedHook([](HWND progress) {
    // Cancel once the tenth file is under way.
    ::SetWindowSubclass(::GetDlgItem(progress, kProgressDetailId),
                        [](HWND w, UINT m, WPARAM wp, LPARAM lp, UINT_PTR, DWORD_PTR) -> LRESULT {
                          if (m == WM_SETTEXT && std::string(reinterpret_cast<const char*>(lp)) == "Track 10 of 25")
                            ::PostMessageA(::GetParent(w), WM_COMMAND, kProgressCancelId, 0);
                          return ::DefSubclassProc(w, m, wp, lp);
                        },
                        1, 0);
  });
  setTagDialogHook([&](int, HWND dialog) {
    setText(generalOf(dialog), IDC_TAG_ARTIST, "New");
    press(dialog, IDOK);
  });
  ASSERT_TRUE(editTagsOfSelection(host_, collection_));
  int written = 0;
  for (int i = 0; i < kTracks; ++i) {
    const bool isNew = elementOf(pathOf(i), kTagArtist) == "New";
    if (isNew) {
      EXPECT_EQ(written, i) << "the files written come first";
      ++written;
      EXPECT_EQ(fieldText(collection_.record(i).artist), "New");
    } else {
      EXPECT_EQ(testing::readFileBytes(pathOf(i)), old) << i;
      EXPECT_EQ(fieldText(collection_.record(i).artist), "Old") << "a track not reached keeps its values";
    }
  }
  EXPECT_GT(written, 0);
  EXPECT_LT(written, kTracks);
}

}  // namespace
}  // namespace orvane
