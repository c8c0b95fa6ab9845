// The "MMC - Export Collection" dialog driven through its controls: its fields from the
// registry, the export to the clipboard and to a file, and ".dxp" presets saved and loaded.
#include "editor/export/export_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/adding/tests/win32_test_host.h"
#include "editor/collection/portable/track_sort.h"
#include "editor/export/export_ids.h"
#include "editor/tool_dialogs/tests/dialog_script.h"
#include "foundation/file_dialogs.h"
#include "foundation/portable/text.h"
#include "foundation/settings_store.h"
#include "foundation/standard_paths.h"
#include "testing/portable/track_fixture.h"
#include "testing/test_support.h"

namespace orvane {
namespace {

using orvane::testing::clickLater;
using orvane::testing::DialogScript;
using orvane::testing::findOwnWindow;
using orvane::testing::makeTrack;

std::string clipboardText() {
  std::string text;
  if (!::OpenClipboard(nullptr)) return text;
  if (HANDLE data = ::GetClipboardData(CF_TEXT)) {
    if (const char* bytes = static_cast<const char*>(::GlobalLock(data))) {
      text = bytes;
      ::GlobalUnlock(data);
    }
  }
  ::CloseClipboard();
  return text;
}

std::string fileText(const std::string& path) {
  const std::vector<std::uint8_t> bytes = orvane::testing::readFileBytes(path);
  return std::string(bytes.begin(), bytes.end());
}

const int kTextIds[] = {IDC_EX_LAYOUT, IDC_EX_TOP, IDC_EX_BOTTOM, IDC_EX_BEFORE_ARTIST,
                        IDC_EX_AFTER_ARTIST, IDC_EX_BEFORE_ALBUM, IDC_EX_AFTER_ALBUM};
const int kButtonIds[] = {IDC_EX_ARTIST_TITLE, IDC_EX_ALBUM_TITLE, IDC_EX_CLIPBOARD, IDC_EX_FILE, IDC_EX_HTML};

// Every field of the dialog, as shown.
struct Fields {
  std::vector<std::string> texts;
  std::vector<bool> checked;
  bool operator==(const Fields&) const = default;
};

// The whole text of a field, however long.
std::string wholeText(HWND dialog, int id) {
  HWND field = ::GetDlgItem(dialog, id);
  std::string text(static_cast<std::size_t>(::GetWindowTextLengthA(field)) + 1, '\0');
  text.resize(static_cast<std::size_t>(::GetWindowTextA(field, text.data(), static_cast<int>(text.size()))));
  return text;
}

Fields fieldsOf(HWND dialog) {
  Fields f;
  for (int id : kTextIds) f.texts.push_back(wholeText(dialog, id));
  for (int id : kButtonIds) f.checked.push_back(::IsDlgButtonChecked(dialog, id) == BST_CHECKED);
  return f;
}

void check(HWND dialog, int id, bool on) { ::CheckDlgButton(dialog, id, on ? BST_CHECKED : BST_UNCHECKED); }

class ExportDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // In collection order; the export groups them by artist, then album.
    TrackRecord tracks[] = {
        makeTrack({.artist = "Bob", .title = "Four", .album = "Second", .trackNumber = 12}),
        makeTrack({.artist = "Amy", .title = "One Long Title", .album = "First", .trackNumber = 1}),
        makeTrack({.artist = "Amy", .title = "Two", .album = "Further", .trackNumber = 2}),
    };
    tracks[0].lengthMs = 185000;
    tracks[1].lengthMs = 61999;
    tracks[2].lengthMs = 3000;
    tracks[0].fileSize = 3 * 1024 * 1024;
    for (const TrackRecord& t : tracks) collection.addRecord(t);
    // The user's sort: by track number, descending; the export must put it back.
    collection.sortState() = SortState{.sortColumn = kColumnTrackNumber, .sortDescending = true};
    collection.sortCollection(-1, -1, false, false);
    paths::PathBuffer path;
    paths::activeCollection(path);
    collectionName = fileTitle(path);
  }
  void TearDown() override { useSystemFileDialogs(); }

  // Runs the dialog; the first step gets the open dialog.
  bool run(const std::function<bool(HWND)>& first, std::vector<DialogScript::Step> more = {}) {
    more.insert(more.begin(), [&] {
      HWND d = findOwnWindow("MMC - Export Collection");
      return d != nullptr && first(d);
    });
    DialogScript script(std::move(more));
    const bool exported = runExportDialog(host, collection);
    EXPECT_TRUE(script.finished()) << "steps done: " << script.stepsDone();
    return exported;
  }

  std::vector<std::string> titles() const {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < collection.size(); ++i) out.emplace_back(fieldText(collection.record(i).title));
    return out;
  }

  orvane::testing::CleanSettings clean{orvane::testing::skinnedInstall().path()};
  orvane::testing::TempFolder folder;
  orvane::testing::TestHost host;
  TrackCollection collection;
  std::string collectionName;
};

TEST_F(ExportDialogTest, OpensWithTheFirstRunTextsAndTheStoredOnes) {
  Fields first;
  run([&](HWND d) {
    first = fieldsOf(d);
    clickLater(d, IDCANCEL);
    return true;
  });
  EXPECT_EQ(first.texts, (std::vector<std::string>{kDefaultLayout, kDefaultTop, "", "[ret]", "", "[tab]", ""}));
  EXPECT_EQ(first.checked, (std::vector<bool>{true, true, false, true, false}));
  EXPECT_FALSE(settings::valueExists("VrxExportLayout")) << "Cancel stores nothing";

  // A stored layout keeps the other stored texts, empty ones too.
  settings::writeText("[title]", "VrxExportLayout");
  settings::writeNumber(1, "VrxExportNoArtistTitle");
  settings::writeNumber(1, "VrxExportCopyToClip");
  settings::writeNumber(7, "VrxExportHTML");
  Fields stored;
  run([&](HWND d) {
    stored = fieldsOf(d);
    clickLater(d, IDCANCEL);
    return true;
  });
  EXPECT_EQ(stored.texts, (std::vector<std::string>{"[title]", "", "", "", "", "", ""}));
  EXPECT_EQ(stored.checked, (std::vector<bool>{false, true, true, false, true}));
}

TEST_F(ExportDialogTest, ClipboardGetsTheWholeExportAndTheSortComesBack) {
  const std::vector<std::string> before = titles();
  const bool exported = run([&](HWND d) {
    ::SetDlgItemTextA(d, IDC_EX_TOP, "[mmc]: [track count] tracks, [t length], [t size][ret]");
    // The typed line break does not reach the output.
    ::SetDlgItemTextA(d, IDC_EX_LAYOUT, "[track number xx] [title]{10}\r\n|[length]");
    ::SetDlgItemTextA(d, IDC_EX_BOTTOM, "[title][ret]end");
    ::SetDlgItemTextA(d, IDC_EX_BEFORE_ARTIST, "* ");
    ::SetDlgItemTextA(d, IDC_EX_AFTER_ARTIST, " *");
    ::SetDlgItemTextA(d, IDC_EX_BEFORE_ALBUM, "[tab]");
    ::SetDlgItemTextA(d, IDC_EX_AFTER_ALBUM, ":");
    check(d, IDC_EX_CLIPBOARD, true);
    check(d, IDC_EX_FILE, false);
    clickLater(d, IDC_EX_EXPORT);
    return true;
  });
  ASSERT_TRUE(exported);
  EXPECT_EQ(clipboardText(), collectionName + ": 3 tracks, 4 minutes 9 seconds, 3.00 MB\r\n"
                                              "* Amy *\r\n"
                                              "\tFirst:\r\n"
                                              "01 One Lon.. |1:01\r\n"
                                              "\tFurther:\r\n"
                                              "02 Two       |0:03\r\n"
                                              "* Bob *\r\n"
                                              "\tSecond:\r\n"
                                              "12 Four      |3:05\r\n"
                                              "\r\nend");
  EXPECT_EQ(titles(), before) << "the user's sort is put back";
  EXPECT_EQ(collection.sortState().sortColumn, kColumnTrackNumber);
  EXPECT_EQ(settings::readText("VrxExportLayout"), "[track number xx] [title]{10}\r\n|[length]");
  EXPECT_EQ(settings::readText("VrxExportAfterAlbum"), ":");
  EXPECT_EQ(settings::readNumber("VrxExportCopyToClip"), 1u);
  EXPECT_EQ(settings::readNumber("VrxExportNoArtistTitle"), 0u);
}

TEST_F(ExportDialogTest, HtmlFileReplacesAnOldExportWholeAndCancelWritesNothing) {
  const std::string target = folder.file("music");
  ASSERT_TRUE(orvane::testing::writeFileBytes(target + ".html", "old export, much longer than the new one", 40));
  std::vector<FileDialogRequest> asked;
  std::string answer = target;
  fileDialogs().saveFile = [&](const FileDialogRequest& r) {
    asked.push_back(r);
    return answer;
  };
  auto exportHtml = [&] {
    return run([&](HWND d) {
      ::SetDlgItemTextA(d, IDC_EX_TOP, "");
      ::SetDlgItemTextA(d, IDC_EX_LAYOUT, "[tab][title]{6}");
      ::SetDlgItemTextA(d, IDC_EX_BEFORE_ARTIST, "<b>");
      ::SetDlgItemTextA(d, IDC_EX_AFTER_ARTIST, "</b>");
      check(d, IDC_EX_ALBUM_TITLE, false);
      check(d, IDC_EX_HTML, true);
      clickLater(d, IDC_EX_EXPORT);
      return true;
    });
  };
  ASSERT_TRUE(exportHtml());
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].title, "Vrx - Export Database To:");
  EXPECT_EQ(asked[0].filter, std::string("HTML Files\0*.html;*.htm\0All Files\0*.*\0", 39));
  EXPECT_TRUE(asked[0].overwritePrompt);
  EXPECT_EQ(fileText(target + ".html"),
            "<b>Amy</b><br>\r\n"
            "&nbsp;&nbsp;&nbsp;One.. <br>\r\n"
            "&nbsp;&nbsp;&nbsp;Two&nbsp;<br>\r\n"  // an entity counts six towards the width
            "<b>Bob</b><br>\r\n"
            "&nbsp;&nbsp;&nbsp;Four&nbsp;<br>\r\n");

  answer.clear();  // cancelled: the file stays as it is
  const std::string written = fileText(target + ".html");
  ASSERT_TRUE(exportHtml());
  EXPECT_EQ(fileText(target + ".html"), written);
  EXPECT_EQ(asked.size(), 2u);
}

TEST_F(ExportDialogTest, PresetRoundTripsEveryFieldAndTouchesNoSetting) {
  const std::string preset = folder.file("mine");
  fileDialogs().saveFile = [&](const FileDialogRequest& r) {
    EXPECT_EQ(r.title, "Vrx - Save Export Preset");
    return preset;
  };
  fileDialogs().openFiles = [&](const FileDialogRequest& r) {
    EXPECT_EQ(r.title, "Vrx - Load Export Preset");
    EXPECT_TRUE(r.fileMustExist);
    return std::vector<std::string>{preset + ".dxp"};
  };
  const std::string longTop(9999, 't');
  Fields saved, cleared, loaded;
  run([&](HWND d) {
    const char* texts[] = {"[artist]{30}", "", "bottom[ret]", "<h2>", "</h2>", "[tab]", ": "};
    for (std::size_t i = 0; i < 7; ++i) ::SetDlgItemTextA(d, kTextIds[i], texts[i]);
    ::SetDlgItemTextA(d, IDC_EX_TOP, longTop.c_str());
    check(d, IDC_EX_ARTIST_TITLE, false);
    check(d, IDC_EX_ALBUM_TITLE, true);
    check(d, IDC_EX_CLIPBOARD, true);
    check(d, IDC_EX_FILE, false);
    check(d, IDC_EX_HTML, true);
    saved = fieldsOf(d);
    ::SendMessageA(d, WM_COMMAND, MAKEWPARAM(IDC_EX_SAVE_PRESET, BN_CLICKED), 0);
    for (int id : kTextIds) ::SetDlgItemTextA(d, id, "x");
    for (int id : kButtonIds) check(d, id, id == IDC_EX_FILE);
    cleared = fieldsOf(d);
    ::SendMessageA(d, WM_COMMAND, MAKEWPARAM(IDC_EX_LOAD_PRESET, BN_CLICKED), 0);
    loaded = fieldsOf(d);
    clickLater(d, IDCANCEL);
    return true;
  });
  EXPECT_EQ(saved.texts[1], longTop);
  EXPECT_NE(cleared, saved);
  EXPECT_EQ(loaded, saved);
  EXPECT_EQ(orvane::testing::readFileBytes(preset + ".dxp").size(), 4 * 7 + 13 + 10000 + 12 + 5 + 6 + 6 + 3 + 4u);
  EXPECT_FALSE(settings::valueExists("VrxExportLayout"));
  EXPECT_FALSE(settings::valueExists("VrxExportHTML"));
}

TEST_F(ExportDialogTest, DamagedPresetsAreRefusedWholeWithAMessage) {
  // A good preset to damage: layout "[title]", the other texts empty.
  std::vector<std::uint8_t> good = presetBytes(ExportSettings{.layout = "[title]"});
  std::vector<std::uint8_t> longLayout = good;
  longLayout[0] = 0xE9;  // n = 1001 for the layout
  longLayout[1] = 0x03;
  std::vector<std::uint8_t> pastTheEnd = good;
  pastTheEnd[0] = 200;  // within the layout's limit, but more than the file holds
  std::vector<std::uint8_t> huge = good;
  huge[3] = 0x7F;
  std::vector<std::uint8_t> random(5000);
  for (std::size_t i = 0; i < random.size(); ++i) random[i] = static_cast<std::uint8_t>(i * 7919 % 251);
  std::vector<std::uint8_t> oversized = good;
  oversized.resize(40000, 'x');
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
  };
  const Case cases[] = {
      {"ends before its last flag", std::vector<std::uint8_t>(good.begin(), good.end() - 1)},
      {"empty", {}},
      {"a layout past its 1000 characters", longLayout},
      {"a length past the file's end", pastTheEnd},
      {"a length far past every limit", huge},
      {"random bytes", random},
      {"longer than any preset", oversized},
  };
  const std::string preset = folder.file("bad.dxp");
  fileDialogs().openFiles = [&](const FileDialogRequest&) { return std::vector<std::string>{preset}; };
  for (const Case& c : cases) {
    ASSERT_TRUE(orvane::testing::writeFileBytes(preset, c.bytes.data(), c.bytes.size()));
    orvane::testing::MessageRecorder messages;
    Fields before, after;
    run([&](HWND d) {
      before = fieldsOf(d);
      ::SendMessageA(d, WM_COMMAND, MAKEWPARAM(IDC_EX_LOAD_PRESET, BN_CLICKED), 0);
      after = fieldsOf(d);
      clickLater(d, IDCANCEL);
      return true;
    });
    EXPECT_EQ(after, before) << c.what;
    EXPECT_EQ(messages.texts, std::vector<std::string>{kPresetRefusedMessage}) << c.what;
  }
}

}  // namespace
}  // namespace orvane
