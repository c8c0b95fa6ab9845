// The "Random Selector" dialog driven through its controls, over a collection file on disk and
// the real next-track choice of the play queue, with selective play rules in force.
#include "editor/random_selector/random_selector_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/adding/tests/win32_test_host.h"
#include "editor/random_selector/random_selector_ids.h"
#include "editor/selective_play/active_list.h"
#include "editor/selective_play/portable/selective_rule.h"
#include "editor/tool_dialogs/tests/dialog_script.h"
#include "foundation/settings_store.h"
#include "foundation/standard_paths.h"
#include "suite/player_link.h"
#include "testing/portable/track_fixture.h"
#include "testing/test_support.h"

namespace orvane {
namespace {

using orvane::testing::DialogScript;
using orvane::testing::dialogItemText;
using orvane::testing::findOwnWindow;
using orvane::testing::makeTrack;

constexpr int kTracks = 150;

class RandomSelectorDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (auto file : {paths::queueFile, paths::priorityQueueFile, paths::previouslyPlayedFile, paths::selectivePlayFile,
                      paths::selectivePlayCache})
      ::DeleteFileA(paths::pathFrom(file).c_str());
    const TrackRecord none{};
    commonSet().OvTrackShouldPlay.set(&none);
    // Every third track is by "Out", whom the rules leave out; all have the top preference, so
    // every draw of an active track is accepted. One minute each.
    std::vector<TrackRecord> records;
    for (int i = 0; i < kTracks; ++i) {
      const std::string path = "c:\\music\\t" + std::to_string(i) + ".mp3";
      TrackRecord r = makeTrack({.artist = i % 3 == 0 ? "Out" : "In", .path = path.c_str(), .preference = 9});
      r.lengthMs = 60000;
      records.push_back(r);
      collection.addRecord(r);
    }
    paths::PathBuffer path;
    paths::activeCollection(path);
    const auto bytes = orvane::testing::bytesOf(records);
    ASSERT_TRUE(orvane::testing::writeFileBytes(path, bytes.data(), bytes.size()));
    const SelectiveRule out = makeTextRule(RULE_ARTIST_OFF, "Out");
    ASSERT_TRUE(orvane::testing::writeFileBytes(paths::pathFrom(paths::selectivePlayFile), &out, sizeof out));
    buildActiveList();
  }

  HWND dialog() const { return findOwnWindow("Random Selector"); }

  // Runs the dialog with the steps given after it opened; returns what the dialog returned.
  bool run(std::vector<DialogScript::Step> steps) {
    steps.insert(steps.begin(), [this] { return (shown = dialog()) != nullptr; });
    DialogScript script(std::move(steps));
    const bool ok = runRandomSelector(host, collection);
    EXPECT_TRUE(script.finished()) << "steps done: " << script.stepsDone();
    return ok;
  }

  std::vector<std::size_t> marked() const {
    std::vector<std::size_t> rows;
    for (std::size_t i = 0; i < collection.size(); ++i)
      if (collection.record(i).flags & TRACK_SPECIAL4) rows.push_back(i);
    return rows;
  }

  orvane::testing::CleanSettings clean{orvane::testing::skinnedInstall().path()};
  orvane::testing::TestHost host;
  TrackCollection collection;
  HWND shown = nullptr;
};

TEST_F(RandomSelectorDialogTest, OpensInLengthModeWithTheDefaultsAndCalculates) {
  struct Seen {
    bool countChecked = true, tracksEnabled = true, lengthEnabled = false, calculateEnabled = false;
    std::string tracks, length, afterEmpty, afterZeroRate, afterCd, afterBig, afterCountMode;
    bool tracksEnabledInCountMode = false, calculateEnabledInCountMode = true;
  } seen;
  auto set = [this](int id, const char* text) { ::SetDlgItemTextA(shown, id, text); };
  const bool ok = run({[&] {
    seen.countChecked = ::IsDlgButtonChecked(shown, IDC_RS_COUNT_MODE) == BST_CHECKED;
    seen.tracksEnabled = ::IsWindowEnabled(::GetDlgItem(shown, IDC_RS_TRACKS));
    seen.lengthEnabled = ::IsWindowEnabled(::GetDlgItem(shown, IDC_RS_LENGTH));
    seen.calculateEnabled = ::IsWindowEnabled(::GetDlgItem(shown, IDC_RS_CALCULATE));
    seen.tracks = dialogItemText(shown, IDC_RS_TRACKS);
    seen.length = dialogItemText(shown, IDC_RS_LENGTH);
    auto calculate = [&] {
      ::SendMessageA(shown, WM_COMMAND, MAKEWPARAM(IDC_RS_CALCULATE, BN_CLICKED), 0);
      return dialogItemText(shown, IDC_RS_LENGTH);
    };
    set(IDC_RS_SIZE, "");
    set(IDC_RS_KBPS, "128");
    seen.afterEmpty = calculate();
    set(IDC_RS_SIZE, "700");
    set(IDC_RS_KBPS, "0");
    seen.afterZeroRate = calculate();
    set(IDC_RS_SIZE, "650");
    set(IDC_RS_KBPS, "128");
    seen.afterCd = calculate();
    set(IDC_RS_SIZE, "9999999999");  // ten digits: held at the largest 32-bit size
    seen.afterBig = calculate();
    ::SendMessageA(::GetDlgItem(shown, IDC_RS_COUNT_MODE), BM_CLICK, 0, 0);
    seen.tracksEnabledInCountMode = ::IsWindowEnabled(::GetDlgItem(shown, IDC_RS_TRACKS));
    seen.calculateEnabledInCountMode = ::IsWindowEnabled(::GetDlgItem(shown, IDC_RS_CALCULATE));
    orvane::testing::clickLater(shown, IDCANCEL);
    return true;
  }});
  EXPECT_FALSE(ok);
  EXPECT_FALSE(seen.countChecked);
  EXPECT_FALSE(seen.tracksEnabled);
  EXPECT_TRUE(seen.lengthEnabled);
  EXPECT_TRUE(seen.calculateEnabled);
  EXPECT_EQ(seen.tracks, "50");
  EXPECT_EQ(seen.length, "60");
  EXPECT_EQ(seen.afterEmpty, "60") << "an empty size does nothing";
  EXPECT_EQ(seen.afterZeroRate, "60") << "0 kbps does nothing";
  EXPECT_EQ(seen.afterCd, "693");
  EXPECT_EQ(seen.afterBig, "2290649223");
  EXPECT_TRUE(seen.tracksEnabledInCountMode);
  EXPECT_FALSE(seen.calculateEnabledInCountMode);
  EXPECT_TRUE(marked().empty()) << "Cancel changes nothing";
  EXPECT_FALSE(settings::valueExists("MMCRandomSel"));
}

TEST_F(RandomSelectorDialogTest, CountModeMarksTracksSelectivePlayLetsThroughSortedFirstAndSelected) {
  collection.record(7).flags |= TRACK_SPECIAL4;  // an old mark by hand on a left-out track
  const bool ok = run({[&] {
    ::SendMessageA(::GetDlgItem(shown, IDC_RS_COUNT_MODE), BM_CLICK, 0, 0);
    ::SetDlgItemTextA(shown, IDC_RS_TRACKS, "20");
    orvane::testing::clickLater(shown, IDOK);
    return true;
  }});
  ASSERT_TRUE(ok);
  const std::vector<std::size_t> rows = marked();
  ASSERT_EQ(rows.size(), 20u);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i], i) << "marked tracks sort first";
    EXPECT_STREQ(collection.record(rows[i]).artist, "In") << "left out by selective play: " << collection.record(rows[i]).path;
  }
  EXPECT_EQ(host.selection, rows);
  EXPECT_EQ(settings::readNumber("MMCRandomSel"), 0xFFFFFFFFu);
  EXPECT_EQ(settings::readNumber("MMCRandomTracks"), 20u);
  EXPECT_EQ(settings::readNumber("MMCRandomLength"), 60u);
}

TEST_F(RandomSelectorDialogTest, LengthModeStaysBelowTheLimit) {
  struct Case {
    const char* length;
    std::size_t marked;
    std::uint32_t stored;
  };
  // One-minute tracks: the tenth of 10 minutes would reach the limit.
  for (const Case& c : {Case{"10", 9, 10}, Case{"0", 0, 0}, Case{"ten", 0, 0}, Case{"-3", 0, 0xFFFFFFFDu}}) {
    const bool ok = run({[&] {
      ::SetDlgItemTextA(shown, IDC_RS_LENGTH, c.length);
      orvane::testing::clickLater(shown, IDOK);
      return true;
    }});
    ASSERT_TRUE(ok) << c.length;
    EXPECT_EQ(marked().size(), c.marked) << c.length;
    for (std::size_t row : marked()) EXPECT_STREQ(collection.record(row).artist, "In");
    EXPECT_EQ(settings::readNumber("MMCRandomSel"), 0u) << c.length;
    EXPECT_EQ(settings::readNumber("MMCRandomLength"), c.stored) << c.length;
  }
}

}  // namespace
}  // namespace orvane
