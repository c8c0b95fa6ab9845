#include "editor/selective_play/active_list.h"

#include <gtest/gtest.h>

#include <cstring>

#include "testing/portable/track_fixture.h"
#include "editor/selective_play/portable/selective_rule.h"
#include "foundation/file_helpers.h"
#include "foundation/message_box.h"
#include "foundation/settings_store.h"
#include "foundation/standard_paths.h"
#include "testing/test_support.h"

namespace orvane {
namespace {

using testing::makeTrack;

struct Paths {
  std::string rules, list, collection, genres;
};

Paths userPaths() {
  paths::PathBuffer rules, list, collection, genres;
  paths::selectivePlayFile(rules);
  paths::selectivePlayCache(list);
  paths::activeCollection(collection);
  paths::activeGenreFile(genres);
  return {rules, list, collection, genres};
}

template <typename T>
void writeArray(const std::string& path, const std::vector<T>& items) {
  ASSERT_TRUE(orvane::testing::writeFileBytes(path, items.data(), items.size() * sizeof(T)));
}

enum class ListFile { kMissing, kEmpty, kIndexes };

TEST(BuildActiveList, FromRulesAndTheCollectionOnDisk) {
  GenreEntry pop{};
  pop.id = 5;
  copyBounded(pop.name, "Pop");
  std::vector<TrackRecord> tracks = {makeTrack({.artist = "Amy", .year = 1991, .genres = {5}}),
                                     makeTrack({.artist = "Bob", .year = 1985, .genres = {5, 6}}),
                                     makeTrack({.artist = "", .year = 2001})};
  struct Case {
    const char* why;
    bool writeRules;
    std::vector<SelectiveRule> rules;
    bool writeCollection;
    ListFile expected;
    std::vector<std::uint32_t> indexes;
  } cases[] = {
      {"no rules file: an empty list", false, {}, true, ListFile::kEmpty, {}},
      {"an empty rules file: an empty list", true, {}, true, ListFile::kEmpty, {}},
      {"every track passes: the list is deleted", true, {makeYearRule(0, 3000)}, true, ListFile::kMissing, {}},
      {"an unticked artist also puts the empty artist out", true, {makeTextRule(RULE_ARTIST_OFF, "Bob")}, true,
       ListFile::kIndexes, {0}},
      {"indeterminate Pop: a track with only Pop is out", true, {makeTextRule(RULE_GENRE_INDETERMINATE, "Pop")},
       true, ListFile::kIndexes, {1}},
      {"years from 1990", true, {makeYearRule(1990, 0)}, true, ListFile::kIndexes, {0, 2}},
      {"rules but no collection file: an empty list", true, {makeYearRule(1990, 0)}, false, ListFile::kEmpty, {}},
  };
  for (const Case& c : cases) {
    orvane::testing::TempFolder folder;
    orvane::testing::CleanSettings settings(folder.path());
    Paths p = userPaths();
    writeArray(p.list, std::vector<std::uint32_t>{7, 8, 9});  // stale from an earlier run
    if (c.writeRules) writeArray(p.rules, c.rules);
    if (c.writeCollection) writeArray(p.collection, tracks);
    writeArray(p.genres, std::vector<GenreEntry>{pop});

    EXPECT_TRUE(buildActiveList()) << c.why;

    std::vector<std::uint8_t> bytes = orvane::testing::readFileBytes(p.list);
    switch (c.expected) {
      case ListFile::kMissing: EXPECT_FALSE(fileExists(p.list.c_str())) << c.why; break;
      case ListFile::kEmpty:
        EXPECT_TRUE(fileExists(p.list.c_str())) << c.why;
        EXPECT_TRUE(bytes.empty()) << c.why;
        break;
      case ListFile::kIndexes: {
        std::vector<std::uint32_t> indexes(bytes.size() / 4);
        if (!indexes.empty()) std::memcpy(indexes.data(), bytes.data(), indexes.size() * 4);
        EXPECT_EQ(indexes, c.indexes) << c.why;
        break;
      }
    }
  }
}

TEST(BuildActiveList, ADamagedRulesFileKeepsItsWholeRecords) {
  orvane::testing::TempFolder folder;
  orvane::testing::CleanSettings settings(folder.path());
  Paths p = userPaths();
  SelectiveRule rule = makeTextRule(RULE_ARTIST_OFF, "Amy");
  std::vector<std::uint8_t> bytes(sizeof rule + 50, 0xFF);
  std::memcpy(bytes.data(), &rule, sizeof rule);
  ASSERT_TRUE(orvane::testing::writeFileBytes(p.rules, bytes.data(), bytes.size()));
  writeArray(p.collection, std::vector<TrackRecord>{makeTrack({.artist = "Amy"}), makeTrack({.artist = "Cy"})});
  EXPECT_TRUE(buildActiveList());
  EXPECT_EQ(orvane::testing::readFileBytes(p.list), (std::vector<std::uint8_t>{1, 0, 0, 0}));
}

// The rules, the collection or the genre file held by another program: the list is left as it was,
// since one made without them would switch the user's selection off or choose the wrong tracks.
TEST(BuildActiveList, AnInputThatCannotBeReadLeavesTheListAsItWas) {
  std::vector<std::string> shown;
  setMessageBoxHook([&](HWND, const char* text, const char*, UINT) {
    shown.emplace_back(text);
    return IDOK;
  });
  const std::vector<std::uint32_t> list{1};
  for (std::string Paths::*held : {&Paths::rules, &Paths::collection, &Paths::genres}) {
    orvane::testing::TempFolder folder;
    orvane::testing::CleanSettings settings(folder.path());
    Paths p = userPaths();
    writeArray(p.rules, std::vector<SelectiveRule>{makeTextRule(RULE_ARTIST_OFF, "Bob")});
    writeArray(p.collection, std::vector<TrackRecord>{makeTrack({.artist = "Amy"}), makeTrack({.artist = "Bob"})});
    writeArray(p.genres, std::vector<GenreEntry>{});
    writeArray(p.list, list);
    HANDLE holder = ::CreateFileA((p.*held).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(holder, INVALID_HANDLE_VALUE);
    shown.clear();
    for (int build = 0; build < 2; ++build) {
      EXPECT_FALSE(buildActiveList()) << p.*held;
      EXPECT_EQ(orvane::testing::readFileBytes(p.list), (std::vector<std::uint8_t>{1, 0, 0, 0})) << p.*held;
    }
    ::CloseHandle(holder);
    if (held == &Paths::rules) {
      ASSERT_EQ(shown.size(), 1u) << "told once in a run";
      EXPECT_EQ(shown[0].rfind("The selective play file '" + p.rules + "' could not be read:", 0), 0u) << shown[0];
    } else {
      EXPECT_TRUE(shown.empty()) << "the Editor reports its own collection and genre file when it loads them";
    }
    EXPECT_TRUE(buildActiveList()) << "once let go";
    EXPECT_EQ(orvane::testing::readFileBytes(p.list), (std::vector<std::uint8_t>{0, 0, 0, 0}));
  }
  setMessageBoxHook(nullptr);
}

}  // namespace
}  // namespace orvane
