#include "editor/collection/collection_files.h"

#include <gtest/gtest.h>

#include <cstring>
#include <cstdio>
#include <random>

#include "editor/collection/replacing_file_sink.h"
#include "testing/portable/track_fixture.h"
#include "foundation/message_box.h"
#include "suite/player_link.h"
#include "foundation/settings_store.h"
#include "foundation/standard_paths.h"
#include "foundation/unreadable_files.h"
#include "testing/test_support.h"

namespace orvane {
namespace {

using testing::bytesOf;
using testing::makeTrack;

std::string pathOf(void (*builder)(paths::PathBuffer&, bool)) {
  paths::PathBuffer out;
  builder(out, true);
  return out;
}

std::string activeCollectionPath() {
  paths::PathBuffer out;
  paths::activeCollection(out);
  return out;
}

std::string activeGenrePath() {
  paths::PathBuffer out;
  paths::activeGenreFile(out);
  return out;
}

template <typename T>
bool writeArray(const std::string& path, const std::vector<T>& items) {
  return orvane::testing::writeFileBytes(path, items.data(), items.size() * sizeof(T));
}

std::vector<TrackRecord> recordsIn(const std::string& path) {
  std::vector<std::uint8_t> bytes = orvane::testing::readFileBytes(path);
  std::vector<TrackRecord> records(bytes.size() / sizeof(TrackRecord));
  if (!records.empty()) std::memcpy(records.data(), bytes.data(), records.size() * sizeof(TrackRecord));
  return records;
}

GenreEntry genre(std::uint16_t id, const char* name) {
  GenreEntry e{};
  e.id = id;
  copyBounded(e.name, name);
  return e;
}

class CollectionFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TrackRecord none{};
    commonSet().OvTrackPlaying.set(&none);
    view().itemCountChanged = [this](std::size_t n) { events.push_back("count " + std::to_string(n)); };
    view().scrollToRow = [this](std::size_t row) { events.push_back("scroll " + std::to_string(row)); };
    view().titleChanged = [this](const std::string& t) { events.push_back("title " + t); };
    view().waitCursor = [this](bool on) { events.push_back(on ? "wait" : "arrow"); };
    setMessageBoxHook([this](HWND, const char* text, const char* caption, UINT type) {
      shown.push_back({text, caption, type});
      return (type & MB_TYPEMASK) == MB_RETRYCANCEL ? IDCANCEL : IDOK;
    });
  }
  void TearDown() override { setMessageBoxHook(nullptr); }
  CollectionView& view() { return collection.view(); }

  struct Shown {
    std::string text, caption;
    UINT type;
  };
  std::vector<Shown> shown;

  orvane::testing::TempFolder folder;
  orvane::testing::CleanSettings settings{folder.path()};
  TrackCollection collection;
  std::vector<std::string> events;
};

TEST_F(CollectionFilesTest, LoadReadsRecordsGenresActiveFlagsAndFindsThePlayingTrack) {
  std::vector<TrackRecord> stored = {
      makeTrack({.artist = "Amy", .path = "c:\\m\\\\a.mp3", .genres = {9}, .flags = TRACK_MISSING}),
      makeTrack({.artist = "Bob", .path = "\\\\nas\\m\\b.mp3", .flags = TRACK_INACTIVE}),
      makeTrack({.artist = "Cy", .path = "c:\\m\\c.mp3"}),
  };
  std::vector<std::uint8_t> bytes = bytesOf(stored);
  bytes.resize(bytes.size() + 4, 0x77);  // a torn tail is ignored
  ASSERT_TRUE(orvane::testing::writeFileBytes(activeCollectionPath(), bytes.data(), bytes.size()));
  ASSERT_TRUE(writeArray(activeGenrePath(), std::vector<GenreEntry>{genre(9, "Rock")}));
  ASSERT_TRUE(writeArray(pathOf(paths::selectivePlayCache), std::vector<std::uint32_t>{0, 2}));
  TrackRecord playing = makeTrack({.path = "C:\\M\\C.MP3"});
  commonSet().OvTrackPlaying.set(&playing);
  AmpLiveUpdate stale{};
  std::memset(&stale, 0x11, sizeof stale);
  commonSet().OvAMPLiveUpdate.set(&stale);

  loadCollection(collection);

  ASSERT_EQ(collection.size(), 3u);
  EXPECT_STREQ(collection.record(0).path, "c:\\m\\a.mp3");
  EXPECT_STREQ(collection.record(1).path, "\\\\nas\\m\\b.mp3");
  EXPECT_EQ(collection.record(0).flags, 0u);                       // missing cleared, listed: active
  EXPECT_EQ(collection.record(1).flags, std::uint32_t{TRACK_INACTIVE});  // not listed
  EXPECT_EQ(collection.record(2).flags, 0u);
  EXPECT_EQ(collection.activeCount(), 2u);
  EXPECT_EQ(collection.genres().genreText(collection.record(0).genreIds), "Rock");
  ASSERT_EQ(events.size(), 6u);
  EXPECT_EQ(events[0], "count 0");
  EXPECT_EQ(events[1], "wait");
  EXPECT_EQ(events[2].rfind("title Orvane - Music Collection '", 0), 0u) << events[2];
  EXPECT_NE(events[2].find("[Selective Play]"), std::string::npos) << events[2];
  EXPECT_EQ(events[3], "count 3");
  EXPECT_EQ(events[4], "scroll 2");
  EXPECT_EQ(events[5], "arrow");
  AmpLiveUpdate live{};
  commonSet().OvAMPLiveUpdate.get(&live);
  AmpLiveUpdate zero{};
  EXPECT_EQ(std::memcmp(&live, &zero, sizeof live), 0);
  ASSERT_EQ(shown.size(), 1u) << "the torn tail is reported";
  EXPECT_NE(shown[0].text.find("not a whole number"), std::string::npos) << shown[0].text;
}

TEST_F(CollectionFilesTest, MissingFilesLoadAsAnEmptyCollectionWithAnEmptyGenreTable) {
  collection.addRecord(makeTrack({.artist = "Old"}));
  loadCollection(collection);
  EXPECT_EQ(collection.size(), 0u);
  EXPECT_TRUE(collection.artistNames().empty());
  EXPECT_TRUE(collection.genres().exists());
  EXPECT_TRUE(collection.genres().entries().empty());
  EXPECT_NE(std::find(events.begin(), events.end(), "count 0"), events.end());
}

TEST_F(CollectionFilesTest, SaveWritesCollectionGenresAndTheActiveList) {
  std::uint16_t rock = collection.genres().findGenre("Rock", true);
  collection.addRecord(makeTrack({.artist = "Cy", .path = "c:\\c.mp3", .genres = {4321, rock}}));
  collection.addRecord(makeTrack({.artist = "Amy", .path = "c:\\a.mp3"}));
  collection.addRecord(makeTrack({.artist = "Bob", .path = "c:\\b.mp3"}));
  // The active-track list is rebuilt after the files are written and read back at once; this one
  // leaves Bob out, as a rule against him would.
  bool savedBeforeRebuild = false;
  collection.view().saved = [&] {
    savedBeforeRebuild = recordsIn(activeCollectionPath()).size() == 3;
    writeArray(pathOf(paths::selectivePlayCache), std::vector<std::uint32_t>{0, 2});
  };

  ASSERT_TRUE(saveCollection(collection, true));
  EXPECT_TRUE(savedBeforeRebuild);

  std::vector<TrackRecord> saved = recordsIn(activeCollectionPath());
  ASSERT_EQ(saved.size(), 3u);
  EXPECT_STREQ(saved[0].artist, "Amy");  // sorted by Artist first
  EXPECT_STREQ(saved[2].artist, "Cy");
  EXPECT_EQ(saved[2].genreIds[0], rock);  // the unknown id was cleaned out
  EXPECT_EQ(saved[2].genreIds[1], 0);
  for (const TrackRecord& r : saved) EXPECT_EQ(r.typeTextSlot, 0u);
  std::vector<std::uint8_t> genres = orvane::testing::readFileBytes(activeGenrePath());
  ASSERT_EQ(genres.size(), sizeof(GenreEntry));
  EXPECT_STREQ(reinterpret_cast<const GenreEntry*>(genres.data())->name, "Rock");
  std::vector<std::uint8_t> active = orvane::testing::readFileBytes(pathOf(paths::selectivePlayCache));
  ASSERT_EQ(active.size(), 8u);
  std::uint32_t indexes[2];
  std::memcpy(indexes, active.data(), 8);
  EXPECT_EQ(indexes[0], 0u);
  EXPECT_EQ(indexes[1], 2u);
  EXPECT_EQ(collection.record(1).flags & TRACK_INACTIVE, std::uint32_t{TRACK_INACTIVE});  // Bob
  EXPECT_EQ(collection.activeCount(), 2u);

  // What was saved loads back the same.
  TrackCollection again;
  loadCollection(again);
  ASSERT_EQ(again.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(std::memcmp(&again.record(i), &collection.record(i), sizeof(TrackRecord)), 0);
}

TEST_F(CollectionFilesTest, AFailedSaveAsksRetryOrCancelAndRetryWritesAgain) {
  std::string target = folder.path() + "later\\mine.mcc";
  settings::writeText(target.c_str(), "ActiveMusicCollection");
  collection.addRecord(makeTrack({.artist = "Amy"}));

  setMessageBoxHook([&](HWND, const char* text, const char* caption, UINT type) {
    shown.push_back({text, caption, type});
    return shown.size() < 2 ? IDRETRY : IDCANCEL;
  });
  EXPECT_FALSE(saveCollection(collection, false));
  ASSERT_EQ(shown.size(), 2u);  // Retry wrote again and failed again, Cancel gave up
  const std::string firstLine = "Error saving '" + target + "'.\n";
  EXPECT_EQ(shown[0].text.rfind(firstLine, 0), 0u) << shown[0].text;
  EXPECT_GT(shown[0].text.size(), firstLine.size()) << "a second line gives the system's reason";
  EXPECT_EQ(shown[0].caption, "My Music Collection");
  EXPECT_EQ(shown[0].type & MB_TYPEMASK, UINT(MB_RETRYCANCEL));
  EXPECT_EQ(shown[0].type & MB_ICONMASK, UINT(MB_ICONSTOP));
  EXPECT_EQ(collection.size(), 1u);

  // The folder turns up before Retry: the second attempt succeeds.
  shown.clear();
  setMessageBoxHook([&](HWND, const char* text, const char* caption, UINT type) {
    shown.push_back({text, caption, type});
    ::CreateDirectoryA((folder.path() + "later").c_str(), nullptr);
    return IDRETRY;
  });
  EXPECT_TRUE(saveCollection(collection, false));
  EXPECT_EQ(shown.size(), 1u);
  EXPECT_EQ(recordsIn(target).size(), 1u);
}

HANDLE holdAlone(const std::string& path) {
  return ::CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
}

std::vector<std::string> filesIn(const std::string& folder, const char* pattern) {
  std::vector<std::string> names;
  WIN32_FIND_DATAA found;
  HANDLE find = ::FindFirstFileA((folder + pattern).c_str(), &found);
  if (find == INVALID_HANDLE_VALUE) return names;
  do names.emplace_back(found.cFileName);
  while (::FindNextFileA(find, &found));
  ::FindClose(find);
  return names;
}

TEST_F(CollectionFilesTest, AHeldCollectionIsReportedAndNotSavedOverUntilItIsReadAgain) {
  const std::string path = activeCollectionPath();
  const std::vector<std::uint8_t> stored =
      bytesOf({makeTrack({.artist = "Amy", .path = "c:\\a.mp3"}), makeTrack({.artist = "Bob", .path = "c:\\b.mp3"})});
  ASSERT_TRUE(orvane::testing::writeFileBytes(path, stored.data(), stored.size()));
  const std::vector<GenreEntry> genres{genre(9, "Rock")};
  ASSERT_TRUE(writeArray(activeGenrePath(), genres));
  const std::vector<std::uint8_t> storedGenres = orvane::testing::readFileBytes(activeGenrePath());
  HANDLE holder = holdAlone(path);  // as a backup tool or a virus scanner holds it
  ASSERT_NE(holder, INVALID_HANDLE_VALUE);

  loadCollection(collection);
  EXPECT_EQ(collection.size(), 0u);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].caption, "My Music Collection");
  EXPECT_EQ(shown[0].text.rfind("The music collection '" + path + "' could not be read:\n" +
                                    systemErrorText(ERROR_SHARING_VIOLATION),
                                0),
            0u)
      << shown[0].text;
  const auto title = std::find_if(events.begin(), events.end(), [](const std::string& e) { return e.rfind("title", 0) == 0; });
  ASSERT_NE(title, events.end());
  EXPECT_NE(title->find("[Not Saved"), std::string::npos) << *title;

  // Adding and closing save as usual, yet the file stays as it was, also once it is let go.
  collection.addRecord(makeTrack({.artist = "New", .path = "c:\\n.mp3"}));
  EXPECT_TRUE(saveCollection(collection, true));
  ::CloseHandle(holder);
  EXPECT_TRUE(saveCollection(collection, true));
  EXPECT_EQ(orvane::testing::readFileBytes(path), stored);
  EXPECT_EQ(orvane::testing::readFileBytes(activeGenrePath()), storedGenres);
  EXPECT_EQ(shown.size(), 1u) << "saves that go nowhere say nothing more";

  // Loading again (Undo) reads it, and saves write again.
  events.clear();
  loadCollection(collection);
  ASSERT_EQ(collection.size(), 2u);
  EXPECT_EQ(std::count_if(events.begin(), events.end(),
                          [](const std::string& e) { return e.find("[Not Saved") != std::string::npos; }),
            0);
  collection.addRecord(makeTrack({.artist = "New", .path = "c:\\n.mp3"}));
  EXPECT_TRUE(saveCollection(collection, true));
  EXPECT_EQ(recordsIn(path).size(), 3u);
}

TEST_F(CollectionFilesTest, AHeldGenreFileIsKeptAndTheTracksKeepTheirGenres) {
  ASSERT_TRUE(writeArray(activeCollectionPath(), std::vector<TrackRecord>{makeTrack({.artist = "Amy", .genres = {9}})}));
  ASSERT_TRUE(writeArray(activeGenrePath(), std::vector<GenreEntry>{genre(9, "Rock")}));
  const std::vector<std::uint8_t> storedGenres = orvane::testing::readFileBytes(activeGenrePath());
  HANDLE holder = holdAlone(activeGenrePath());
  ASSERT_NE(holder, INVALID_HANDLE_VALUE);

  loadCollection(collection);
  ASSERT_EQ(collection.size(), 1u);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text.rfind("The genre file '" + activeGenrePath() + "' could not be read:", 0), 0u)
      << shown[0].text;
  EXPECT_TRUE(saveCollection(collection, true));
  ::CloseHandle(holder);
  std::vector<TrackRecord> saved = recordsIn(activeCollectionPath());
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0].genreIds[0], 9) << "an id whose name could not be read is not cleaned out";
  EXPECT_EQ(orvane::testing::readFileBytes(activeGenrePath()), storedGenres);
}

// The Editor's start: the files read on their own thread while the window is made, the view's
// callbacks set meanwhile. Whatever the files are, the collection, the messages and the keeping
// unwritten come out as a load on the window's thread gives them, and the view hears of the
// count once, after finish().
TEST_F(CollectionFilesTest, AReadOnItsOwnThreadEndsAsALoadOnTheWindowsThread) {
  const std::vector<TrackRecord> tracks = {makeTrack({.artist = "Amy", .path = "c:\\a.mp3", .genres = {9}}),
                                           makeTrack({.artist = "Bob", .path = "c:\\b.mp3"})};
  // Large enough to be read in parts at once; a damaged file is reported once a run, so the one
  // with a torn tail is large too.
  std::vector<TrackRecord> manyTracks;
  for (int i = 0; i < 3000; ++i) {
    const std::string path = "c:\\m\\" + std::to_string(i) + ".mp3";
    manyTracks.push_back(makeTrack({.artist = "Amy", .path = path.c_str(), .genres = {9}}));
  }
  const std::vector<std::uint8_t> many = bytesOf(manyTracks);
  std::vector<std::uint8_t> manyTorn = many;
  manyTorn.resize(manyTorn.size() + 5, 0x33);
  struct Case {
    std::vector<std::uint8_t> records;  // empty: no collection file
    const char* held;                   // "records", "genres" or nothing
    std::size_t size;
    std::size_t messages;
    bool oncePerRun;  // the message is not shown again to the second reading
    const char* shows;
  } cases[] = {
      {bytesOf(tracks), "", 2, 0, false, "a sound collection and genre file"},
      {manyTorn, "", 3000, 1, true, "a torn tail: reported and copied aside"},
      {{}, "", 0, 0, false, "no files yet"},
      {many, "", 3000, 0, false, "a large collection"},
      {bytesOf(tracks), "records", 0, 1, false, "a held collection: reported, kept unwritten"},
      {bytesOf(tracks), "genres", 2, 1, false, "a held genre file: the tracks keep their genre ids"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shows);
    struct Outcome {
      std::size_t size = 0;
      std::string genre;
      std::vector<std::string> texts;
      bool collectionKept = false, genresKept = false;
      bool toldBeforeFinish = false;  // what tellsTheUser() foresaw
      std::vector<std::string> counts;
      std::vector<std::string> paths;  // of every row
    } outcomes[2];  // on its own thread, then in finish()
    for (const std::string& copy : filesIn(folder.path(), "* (kept *).mcc")) ::DeleteFileA(folder.file(copy).c_str());
    for (int second = 0; second < 2; ++second) {
      const bool threaded = second == 0;
      ::DeleteFileA(activeCollectionPath().c_str());
      if (!c.records.empty()) {
        ASSERT_TRUE(orvane::testing::writeFileBytes(activeCollectionPath(), c.records.data(), c.records.size()));
      }
      ASSERT_TRUE(writeArray(activeGenrePath(), std::vector<GenreEntry>{genre(9, "Rock")}));
      const std::string heldPath = std::string(c.held) == "records" ? activeCollectionPath() : activeGenrePath();
      HANDLE holder = *c.held ? holdAlone(heldPath) : INVALID_HANDLE_VALUE;
      if (*c.held) {
        ASSERT_NE(holder, INVALID_HANDLE_VALUE);
      }
      shown.clear();
      TrackCollection loaded;
      Outcome& o = outcomes[second];
      {
        CollectionLoad load(loaded, threaded ? CollectionLoad::Reading::kOnItsOwnThread
                                             : CollectionLoad::Reading::kInFinish);
        loaded.view().itemCountChanged = [&o](std::size_t n) { o.counts.push_back(std::to_string(n)); };
        o.toldBeforeFinish = load.tellsTheUser();
        EXPECT_TRUE(shown.empty()) << "only finish() tells";
        load.finish();
      }
      if (holder != INVALID_HANDLE_VALUE) ::CloseHandle(holder);
      o.size = loaded.size();
      if (o.size > 0) o.genre = loaded.genres().genreText(loaded.record(0).genreIds);
      for (std::size_t row = 0; row < o.size; ++row) o.paths.push_back(loaded.record(row).path);
      for (const Shown& m : shown) o.texts.push_back(m.text);
      o.collectionKept = isKeptUnwritten(activeCollectionPath().c_str());
      o.genresKept = isKeptUnwritten(activeGenrePath().c_str());
      EXPECT_EQ(o.counts, std::vector<std::string>{std::to_string(c.size)}) << (threaded ? "threaded" : "in finish");
    }
    std::vector<std::string> expectedPaths;
    for (std::size_t row = 0; row < c.size; ++row)
      expectedPaths.push_back(reinterpret_cast<const TrackRecord*>(c.records.data() + row * sizeof(TrackRecord))->path);
    for (const Outcome& o : outcomes) {
      EXPECT_EQ(o.size, c.size);
      EXPECT_TRUE(o.paths == expectedPaths) << "every record in its row";
      EXPECT_EQ(o.collectionKept, std::string(c.held) == "records");
      EXPECT_EQ(o.genresKept, std::string(c.held) == "genres");
    }
    EXPECT_EQ(outcomes[0].texts.size(), c.messages);
    EXPECT_EQ(outcomes[1].texts.size(), c.oncePerRun ? 0 : c.messages);
    for (const Outcome& o : outcomes) EXPECT_EQ(o.toldBeforeFinish, c.messages > 0);
    if (c.oncePerRun) {
      EXPECT_EQ(filesIn(folder.path(), "* (kept *).mcc").size(), 1u);
    }
    if (!c.oncePerRun) {
      EXPECT_EQ(outcomes[1].texts, outcomes[0].texts);
    }
    EXPECT_EQ(outcomes[1].genre, outcomes[0].genre);
    // Read again, so that the next case starts with nothing kept unwritten.
    TrackCollection again;
    loadCollection(again);
  }
}

TEST_F(CollectionFilesTest, ADamagedCollectionIsCopiedAsideOnceBeforeItIsSavedOver) {
  std::mt19937 random(19);
  std::vector<std::uint8_t> noise(10 * sizeof(TrackRecord));
  for (std::uint8_t& b : noise) b = static_cast<std::uint8_t>(random());
  std::vector<std::uint8_t> torn = bytesOf({makeTrack({.artist = "Amy"}), makeTrack({.artist = "Bob"})});
  torn.resize(torn.size() + 100, 0x55);
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
    const char* reason;
  } cases[] = {
      {"torn.mcc", torn, "not a whole number of 648-byte track records"},
      {"noise.mcc", noise, "of its 10 tracks are not readable track records"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = folder.file(c.name);
    settings::writeText(path.c_str(), "ActiveMusicCollection");
    ASSERT_TRUE(orvane::testing::writeFileBytes(path, c.bytes.data(), c.bytes.size()));
    shown.clear();
    loadCollection(collection);
    const std::string stem = std::string(c.name, std::strlen(c.name) - 4);
    std::vector<std::string> copies = filesIn(folder.path(), (stem + " (kept *).mcc").c_str());
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(orvane::testing::readFileBytes(folder.file(copies[0])), c.bytes) << "the copy is the file as it was";
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].text.find(c.reason), std::string::npos) << shown[0].text;
    EXPECT_NE(shown[0].text.find(folder.file(copies[0])), std::string::npos) << "says where the copy is";

    EXPECT_TRUE(saveCollection(collection, false));
    EXPECT_EQ(orvane::testing::readFileBytes(path).size() % sizeof(TrackRecord), 0u);
    loadCollection(collection);  // what the Editor wrote is no longer damaged
    EXPECT_EQ(filesIn(folder.path(), (stem + " (kept *).mcc").c_str()).size(), 1u);
    EXPECT_EQ(shown.size(), 1u);
  }

  // A sound collection, even one with a few mended records, is not copied.
  std::vector<TrackRecord> sound = {makeTrack({.artist = "Amy"}), makeTrack({.artist = "Bob"}), makeTrack({})};
  sound[2].path[0] = '\0';
  const std::string path = folder.file("sound.mcc");
  settings::writeText(path.c_str(), "ActiveMusicCollection");
  ASSERT_TRUE(writeArray(path, sound));
  shown.clear();
  loadCollection(collection);
  EXPECT_EQ(collection.size(), 3u);
  EXPECT_TRUE(shown.empty());
  EXPECT_TRUE(filesIn(folder.path(), "sound (kept *).mcc").empty());
}

TEST_F(CollectionFilesTest, AReadOnlyCollectionFailsToSaveWithTheReason) {
  const std::string path = activeCollectionPath();
  const std::vector<std::uint8_t> stored = bytesOf({makeTrack({.artist = "Amy"})});
  ASSERT_TRUE(orvane::testing::writeFileBytes(path, stored.data(), stored.size()));
  ASSERT_TRUE(::SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY));
  loadCollection(collection);
  collection.addRecord(makeTrack({.artist = "Bob"}));
  EXPECT_FALSE(saveCollection(collection, true));
  ::SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, "Error saving '" + path + "'.\n" + systemErrorText(ERROR_ACCESS_DENIED));
  EXPECT_EQ(shown[0].type & MB_TYPEMASK, UINT(MB_RETRYCANCEL));
  EXPECT_EQ(orvane::testing::readFileBytes(path), stored);
}

// A file type registered for the user (HKCU\Software\Classes) or for the machine
// (HKLM\Software\Classes); HKEY_CLASSES_ROOT is the view of both.
class ScopedClassKey {
 public:
  ScopedClassKey(const char* name, const char* value, HKEY root = HKEY_CURRENT_USER)
      : root_(root), path_(std::string("Software\\Classes\\") + name) {
    HKEY key = nullptr;
    if (::RegCreateKeyExA(root_, path_.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr) != ERROR_SUCCESS)
      return;
    created_ = ::RegSetValueExA(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(value),
                                DWORD(std::strlen(value) + 1)) == ERROR_SUCCESS;
    ::RegCloseKey(key);
  }
  ~ScopedClassKey() { ::RegDeleteTreeA(root_, path_.c_str()); }
  bool created() const { return created_; }

 private:
  HKEY root_;
  std::string path_;
  bool created_ = false;
};

TEST_F(CollectionFilesTest, TypeTextComesFromTheRegistryOrTheExtension) {
  ScopedClassKey extension(".orvtst", "Orvane.TestAudio");
  ScopedClassKey description("Orvane.TestAudio", "Orvane Test Audio");
  ScopedClassKey classless(".orvbare", "Orvane.NoSuchClass");
  EXPECT_EQ(registeredTypeDescription(".orvtst"), "Orvane Test Audio");
  EXPECT_EQ(registeredTypeDescription(".orvbare"), "");
  EXPECT_EQ(registeredTypeDescription(".orvnone"), "");
  {
    ScopedClassKey machineExtension(".orvmach", "Orvane.MachineAudio", HKEY_LOCAL_MACHINE);
    ScopedClassKey machineClass("Orvane.MachineAudio", "Machine Audio", HKEY_LOCAL_MACHINE);
    ScopedClassKey userClass("Orvane.MachineAudio", "User Audio");  // the user's own wins
    ASSERT_TRUE(machineExtension.created() && machineClass.created());
    EXPECT_EQ(registeredTypeDescription(".orvmach"), "User Audio");
  }

  useRegisteredTypeTexts(collection);
  for (const char* path : {"c:\\a.orvtst", "c:\\b.orvbare", "c:\\c.orvnone", "c:\\noext"})
    collection.addRecord(makeTrack({.path = path}));
  EXPECT_EQ(collection.typeText(0), "Orvane Test Audio");
  EXPECT_EQ(collection.typeText(1), "ORVBARE File");
  EXPECT_EQ(collection.typeText(2), "ORVNONE File");
  EXPECT_EQ(collection.typeText(3), "File");
}

TEST_F(CollectionFilesTest, WindowTitleNamesTheCollectionAndTheSelectivePlaySettings) {
  settings::writeText("c:\\music\\Party Mix.mcc", "ActiveMusicCollection");
  EXPECT_EQ(windowTitle(), "Orvane - Music Collection 'Party Mix'");
  std::string dpc = pathOf(paths::selectivePlayCache);
  ASSERT_TRUE(orvane::testing::writeFileBytes(dpc, "\0\0\0", 3));  // less than one index
  EXPECT_EQ(windowTitle(), "Orvane - Music Collection 'Party Mix'");
  ASSERT_TRUE(writeArray(dpc, std::vector<std::uint32_t>{4}));
  EXPECT_EQ(windowTitle(), "Orvane - Music Collection 'Party Mix' [Selective Play]");
  settings::writeText("Calm", "EditorSelectivePlay");
  updateWindowTitle(collection);
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back(), "title Orvane - Music Collection 'Party Mix' [Selective Play: Calm]");
}

// A write that fails or is abandoned part-way never touches the file it was to replace.
TEST_F(CollectionFilesTest, AReplacingWriteChangesTheTargetOnlyOnCommit) {
  std::string target = folder.file("kept.mcc");
  std::vector<TrackRecord> old = {makeTrack({.title = "old"})};
  writeArray(target, old);
  std::vector<std::uint8_t> newer(5 * sizeof(TrackRecord), 0x42);
  {
    ReplacingFileSink sink(target.c_str());
    ASSERT_TRUE(sink.isOpen());
    ASSERT_TRUE(sink.write(newer.data(), 3 * sizeof(TrackRecord) + 17));  // then the program stops
  }
  EXPECT_EQ(orvane::testing::readFileBytes(target), bytesOf(old));
  WIN32_FIND_DATAA found;
  HANDLE find = ::FindFirstFileA(folder.file("*.tmp").c_str(), &found);
  EXPECT_EQ(find, INVALID_HANDLE_VALUE) << "the temporary file is removed";
  if (find != INVALID_HANDLE_VALUE) ::FindClose(find);
  {
    ReplacingFileSink sink(target.c_str());
    ASSERT_TRUE(sink.write(newer.data(), newer.size()));
    ASSERT_TRUE(sink.commit());
  }
  EXPECT_EQ(orvane::testing::readFileBytes(target), newer);
  ReplacingFileSink nowhere(folder.file("no such folder\\x.mcc").c_str());
  EXPECT_FALSE(nowhere.isOpen());
  EXPECT_FALSE(nowhere.write(newer.data(), 10));
  EXPECT_FALSE(nowhere.commit());
}

// A save killed at any moment leaves the old collection or the new one whole, never a torn file.
TEST_F(CollectionFilesTest, ASaveKilledMidWayLeavesAWholeCollection) {
  std::string target = activeCollectionPath();
  std::mt19937 random(5);
  for (int round = 0; round < 8; ++round) {
    HANDLE saver = orvane::testing::startProcess(orvane::testing::besideThisProgram("collection_saver.exe"));
    ASSERT_NE(saver, nullptr);
    ASSERT_TRUE(orvane::testing::pumpUntil([&] { return orvane::testing::readFileBytes(target).size() > 0; }));
    ::Sleep(random() % 150);
    ::TerminateProcess(saver, 9);
    ::WaitForSingleObject(saver, 10000);
    ::CloseHandle(saver);

    std::vector<TrackRecord> records = recordsIn(target);
    std::size_t bytes = orvane::testing::readFileBytes(target).size();
    ASSERT_EQ(bytes % sizeof(TrackRecord), 0u) << round;
    ASSERT_FALSE(records.empty());
    // Every record of one save carries that save's generation, and the count belongs to it.
    std::string generation = records.front().title;
    int g = std::atoi(generation.c_str());
    EXPECT_EQ(records.size(), std::size_t(20000 + g % 7 * 1000)) << round;
    for (const TrackRecord& r : records) ASSERT_EQ(generation, r.title) << round;
  }
  // Every kill that landed inside a write left the same temporary file behind, which the next
  // save took over.
  WIN32_FIND_DATAA found;
  int temporary = 0;
  HANDLE find = ::FindFirstFileA((folder.path() + "*.tmp").c_str(), &found);
  if (find != INVALID_HANDLE_VALUE) {
    do ++temporary;
    while (::FindNextFileA(find, &found));
    ::FindClose(find);
  }
  EXPECT_LE(temporary, 1);
}

}  // namespace
}  // namespace orvane
