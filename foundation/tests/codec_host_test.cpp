// The codec host over real plug-in libraries in a temporary "Multiplayer\Input\" folder.
#include "foundation/codec_host.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "foundation/portable/text.h"
#include "testing/test_support.h"

namespace orvane {
namespace {

using testing::besideThisProgram;

bool copyInto(const std::string& from, const std::string& to) { return CopyFileA(from.c_str(), to.c_str(), FALSE) != 0; }

class CodecHost : public ::testing::Test {
 protected:
  void SetUp() override {
    input_ = folder_.path() + "Multiplayer\\Input\\";
    CreateDirectoryA((folder_.path() + "Multiplayer").c_str(), nullptr);
    CreateDirectoryA(input_.c_str(), nullptr);
    for (const char* name : {"codec_host_test_alpha.dll", "codec_host_test_beta.dll", "codec_host_test_bare.dll"}) {
      ASSERT_TRUE(copyInto(besideThisProgram(name), input_ + name)) << name;
    }
#ifdef ORVANE_MP3_PLUGIN
    ASSERT_TRUE(copyInto(ORVANE_MP3_PLUGIN, input_ + "mp3.dll"));
#endif
    const char junk[] = "MZ this is not a library";
    ASSERT_TRUE(testing::writeFileBytes(input_ + "broken.dll", junk, sizeof junk));
    ASSERT_TRUE(testing::writeFileBytes(input_ + "notes.txt", junk, sizeof junk));
    registry_ = std::make_unique<CodecRegistry>(input_);
  }

  const CodecPlugin* pluginNamed(const std::string& fileName) {
    for (const auto& plugin : registry_->plugins()) {
      if (equalsNoCase(plugin->file, input_ + fileName)) return plugin.get();
    }
    return nullptr;
  }

  testing::TempFolder folder_;
  std::string input_;
  std::unique_ptr<CodecRegistry> registry_;
};

TEST_F(CodecHost, LoadsWhatLoadsAndKeepsLibrariesWithoutEntries) {
  EXPECT_EQ(pluginNamed("broken.dll"), nullptr);  // does not load: skipped
  const CodecPlugin* bare = pluginNamed("codec_host_test_bare.dll");
  ASSERT_NE(bare, nullptr);  // no "WhatFormats": kept, without formats or entries
  EXPECT_EQ(bare->whatFormats, nullptr);
  EXPECT_EQ(bare->getTrackInfo, nullptr);
  const CodecPlugin* alpha = pluginNamed("codec_host_test_alpha.dll");
  ASSERT_NE(alpha, nullptr);
  EXPECT_NE(alpha->whatFormats, nullptr);
  EXPECT_NE(alpha->getTrackInfo, nullptr);
  EXPECT_NE(alpha->getIDTagElement, nullptr);
  EXPECT_EQ(alpha->getTrackInfoAndGenre, nullptr);
  EXPECT_NE(pluginNamed("codec_host_test_beta.dll")->getTrackInfoAndGenre, nullptr);
  for (const auto& format : registry_->formats()) {
    EXPECT_NE(std::string(format.pluginFile), input_ + "codec_host_test_bare.dll");
  }
}

TEST_F(CodecHost, FirstListedLibraryWinsAnExtension) {
  const CodecFormat* first = nullptr;
  for (const auto& format : registry_->formats()) {
    if (equalsNoCase(format.extension, ".tst")) {
      first = &format;
      break;
    }
  }
  ASSERT_NE(first, nullptr);
  const CodecPlugin* winner = registry_->pluginForExtension(".Tst");
  ASSERT_NE(winner, nullptr);
  EXPECT_STREQ(winner->file, first->pluginFile);
  EXPECT_EQ(registry_->pluginForExtension(".alp"), pluginNamed("codec_host_test_alpha.dll"));
  EXPECT_EQ(registry_->pluginForExtension(".BET"), pluginNamed("codec_host_test_beta.dll"));
  EXPECT_EQ(registry_->pluginForExtension(".xyz"), nullptr);
}

TEST_F(CodecHost, FirstUseFromSeveralThreadsBuildsOneRegistry) {
  CodecRegistry registry(input_);
  const CodecPlugin* seen[4] = {};
  std::thread threads[4];
  for (int i = 0; i < 4; ++i) threads[i] = std::thread([&, i] { seen[i] = registry.pluginForExtension(".alp"); });
  for (auto& t : threads) t.join();
  ASSERT_NE(seen[0], nullptr);
  for (auto* plugin : seen) EXPECT_EQ(plugin, seen[0]);
  EXPECT_EQ(registry.formats().size(), registry_->formats().size());
}

TEST_F(CodecHost, SupportAndFilters) {
  const std::pair<const char*, bool> paths[] = {
      {"C:\\Music\\song.ALP", true},     {"C:\\Music\\song.bet", true},      {"C:\\Music\\song.xyz", false},
      {"C:\\Music.alp\\noextension", false}, {"C:\\Music\\song.", false},    {"", false},
  };
  for (auto [path, supported] : paths) EXPECT_EQ(registry_->isSupportedPath(path), supported) << path;
  EXPECT_TRUE(registry_->isSupported(".TsT"));

  std::string expectedList, expectedPairs;
  for (const auto& format : registry_->formats()) {
    expectedList += (expectedList.empty() ? "*" : ";*") + std::string(format.extension);
    expectedPairs += std::string(format.description) + '\0' + "*" + format.extension + '\0';
  }
  EXPECT_EQ(registry_->extensionList(), expectedList);
  EXPECT_NE(expectedList.find("*.alp"), std::string::npos);
  EXPECT_EQ(registry_->filterPairs(), expectedPairs);
  EXPECT_NE(expectedPairs.find(std::string("Alpha Only\0*.alp\0", 17)), std::string::npos);
}

TEST_F(CodecHost, FillTrackInfoFromThePlugin) {
  TrackRecord record{};
  copyBounded(record.path, "C:\\Music\\Some - Name.alp");
  record.timesPlayed = 9;  // cleared: the record is made afresh
  FILETIME before;
  GetSystemTimeAsFileTime(&before);
  char error[kCodecErrorChars] = "old";
  registry_->fillTrackInfo(record, error);
  EXPECT_STREQ(record.path, "C:\\Music\\Some - Name.alp");
  EXPECT_STREQ(record.artist, "Alpha");
  EXPECT_EQ(std::strlen(record.title), kTagChars - 1);
  EXPECT_STREQ(record.album, "C:\\Music\\Some - Name.alp");
  EXPECT_EQ(record.bitrateKbps, 192);
  EXPECT_EQ(record.sampleRate, 48000u);
  EXPECT_EQ(record.channels, 2);
  EXPECT_EQ(record.lengthMs, 61000u);
  EXPECT_EQ(record.fileSize, 4321u);
  EXPECT_EQ(record.year, 1999);
  EXPECT_EQ(record.trackNumber, 7);
  EXPECT_EQ(record.timesPlayed, 0u);
  EXPECT_STREQ(error, "");
  std::uint64_t start = static_cast<std::uint64_t>(before.dwHighDateTime) << 32 | before.dwLowDateTime;
  EXPECT_GE(record.dateAdded, start);
  EXPECT_LT(record.dateAdded, start + 10ull * 10000000);  // within ten seconds
}

// The genre comes with the track information: in one pass from a plug-in that has the entry for
// it, element by element from one that has not; also for a record already named, whose fields stay.
TEST_F(CodecHost, FillTrackInfoReadsTheGenreWhenAsked) {
  struct Case {
    const char* path;
    const char* title;  // already in the record
    const char* genre;
    const char* artist;
  } cases[] = {
      {"C:\\Music\\a.alp", "", "By Elements", "Alpha"},
      {"C:\\Music\\b.bet", "", "In One Pass", "Beta"},
      {"C:\\Music\\a.alp", "Kept", "By Elements", ""},
      {"C:\\Music\\b.bet", "Kept", "In One Pass", ""},
      {"C:\\Music\\Some - Name.xyz", "", "", "Some"},  // no plug-in
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.path) + " " + c.title);
    TrackRecord record{};
    copyBounded(record.path, c.path);
    copyBounded(record.title, c.title);
    std::string genre = "old";
    registry_->fillTrackInfo(record, nullptr, &genre);
    EXPECT_EQ(genre, c.genre);
    EXPECT_STREQ(record.artist, c.artist);
    if (*c.title) {
      EXPECT_STREQ(record.title, c.title);
    } else if (std::string(c.artist) != "Some") {
      EXPECT_EQ(record.sampleRate, 48000u);
    }
  }
}

TEST_F(CodecHost, NameRuleWhenNoPluginGivesNames) {
  std::string longName(150, 'x');
  struct Case {
    std::string path;
    const char* artist;
    std::string title;
  } cases[] = {
      {"C:\\Music\\Tallow Bay - Lanterns.xyz", "Tallow Bay", "Lanterns"},
      {"C:\\Music\\Lanterns.xyz", "", "Lanterns"},
      {"C:\\Music\\A - B - C.xyz", "A", "B - C"},
      {"C:\\Some-Folder\\Lanterns.xyz", "", "Lanterns"},
      {"C:\\Music\\  Spaced  -  Out  .xyz", "Spaced", "Out"},
      {"C:\\Music\\" + longName.substr(0, 130) + ".xyz", "", longName.substr(0, kTagChars - 1)},
      {"C:\\Music\\Artist-" + longName + ".xyz", "Artist", longName.substr(0, kTagChars - 1)},
      {"C:\\Music\\Tallow Bay - Lanterns.bet.xyz", "Tallow Bay", "Lanterns.bet"},
  };
  for (const auto& c : cases) {
    TrackRecord record{};
    copyBounded(record.path, c.path);
    registry_->fillTrackInfo(record);
    EXPECT_STREQ(record.artist, c.artist) << c.path;
    EXPECT_EQ(std::string(record.title), c.title) << c.path;
    EXPECT_EQ(record.sampleRate, 0u) << c.path;
    EXPECT_NE(record.dateAdded, 0u) << c.path;
  }
}

TEST_F(CodecHost, RecordWithATitleIsNotTouched) {
  for (bool byArtist : {false, true}) {
    TrackRecord record{};
    copyBounded(record.path, "C:\\Music\\Tallow Bay - Lanterns.alp");
    copyBounded(byArtist ? record.artist : record.title, "Kept");
    record.dateAdded = 5;
    record.sampleRate = 7;
    TrackRecord copy = record;
    registry_->fillTrackInfo(record);
    EXPECT_EQ(std::memcmp(&record, &copy, sizeof record), 0);
  }
}

#ifdef ORVANE_MP3_PLUGIN

// An MPEG-1 Layer III stream at 128 kbps, 44.1 kHz behind an ID3v2.3 tag with some padding.
std::vector<std::uint8_t> smallMp3() {
  auto textFrame = [](const char* id, const char* text) {
    std::vector<std::uint8_t> f(id, id + 4);
    auto n = static_cast<std::uint32_t>(std::strlen(text) + 1);
    for (int s = 24; s >= 0; s -= 8) f.push_back(static_cast<std::uint8_t>(n >> s));
    f.push_back(0);
    f.push_back(0);
    f.push_back(0);  // ISO-8859-1
    f.insert(f.end(), text, text + n - 1);
    return f;
  };
  std::vector<std::uint8_t> body;
  for (auto f : {textFrame("TPE1", "Tallow Bay"), textFrame("TIT2", "Lanterns"), textFrame("TPUB", "Kelmora")}) {
    body.insert(body.end(), f.begin(), f.end());
  }
  body.resize(body.size() + 64, 0);
  std::vector<std::uint8_t> file = {'I', 'D', '3', 3, 0, 0, 0, 0, 0, static_cast<std::uint8_t>(body.size())};
  file.insert(file.end(), body.begin(), body.end());
  for (int i = 0; i < 40; ++i) {
    std::size_t at = file.size();
    file.resize(at + 417, 0x11);
    const std::uint8_t header[] = {0xFF, 0xFB, 0x90, 0x64};
    std::memcpy(&file[at], header, 4);
  }
  return file;
}

TEST_F(CodecHost, Mp3PluginThroughTheHost) {
  const CodecPlugin* mp3 = registry_->pluginForExtension(".MP3");
  ASSERT_NE(mp3, nullptr);
  ASSERT_NE(mp3->getIDTagElement, nullptr);
  ASSERT_NE(mp3->setIDTagElement, nullptr);
  ASSERT_NE(mp3->getStringInfo, nullptr);
  ASSERT_TRUE(registry_->isSupported(".mp2"));
  std::string path = folder_.file("Tallow Bay - Lanterns.mp3");
  auto bytes = smallMp3();
  ASSERT_TRUE(testing::writeFileBytes(path, bytes.data(), bytes.size()));

  TrackRecord record{};
  copyBounded(record.path, path);
  registry_->fillTrackInfo(record);
  EXPECT_STREQ(record.artist, "Tallow Bay");
  EXPECT_STREQ(record.title, "Lanterns");
  EXPECT_EQ(record.sampleRate, 44100u);
  EXPECT_EQ(record.bitrateKbps, 128);
  EXPECT_EQ(record.channels, 2);
  EXPECT_EQ(record.fileSize, bytes.size());
  EXPECT_NEAR(record.lengthMs, 40 * 417 * 8 / 128, 2);

  char name[kCodecElementNameChars], value[kCodecElementValueChars];
  std::vector<std::string> elements;
  for (int i = 0; mp3->getIDTagElement(path.c_str(), i, name, value); ++i) elements.push_back(std::string(name) + "=" + value);
  EXPECT_EQ(elements, (std::vector<std::string>{"ARTIST=Tallow Bay", "TITLE=Lanterns", "TPUB=Kelmora"}));
  EXPECT_STREQ(name, "");

  EXPECT_EQ(mp3->setIDTagElement(path.c_str(), "ALBUM", "Harbour"), 1);
  EXPECT_EQ(mp3->setIDTagElement(path.c_str(), "TPUB", ""), 1);
  ASSERT_EQ(mp3->getIDTagElement(path.c_str(), 2, name, value), 1);
  EXPECT_STREQ(name, "ALBUM");
  EXPECT_STREQ(value, "Harbour");
  EXPECT_EQ(mp3->getIDTagElement(path.c_str(), 3, name, value), 0);
  auto after = testing::readFileBytes(path);
  ASSERT_EQ(after.size(), bytes.size());  // fitted into the padding
  EXPECT_TRUE(std::equal(after.end() - 40 * 417, after.end(), bytes.end() - 40 * 417));

  // Too long for the padding: the file is written anew beside the original and renamed over it.
  std::string longComment(900, 'c');
  EXPECT_EQ(mp3->setIDTagElement(path.c_str(), "COMMENT", longComment.c_str()), 1);
  auto rewritten = testing::readFileBytes(path);
  EXPECT_GT(rewritten.size(), bytes.size());
  EXPECT_TRUE(std::equal(rewritten.end() - 40 * 417, rewritten.end(), bytes.end() - 40 * 417));
  ASSERT_EQ(mp3->getIDTagElement(path.c_str(), 3, name, value), 1);
  EXPECT_STREQ(name, "COMMENT");
  EXPECT_EQ(std::string(value), longComment);
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA(folder_.file("*.ovtmp*").c_str(), &found);
  EXPECT_EQ(search, INVALID_HANDLE_VALUE) << "a temporary file was left behind";
  if (search != INVALID_HANDLE_VALUE) FindClose(search);

  char info[512];
  ASSERT_EQ(mp3->getStringInfo(path.c_str(), info, sizeof info), 1);
  EXPECT_NE(std::string(info).find("Format: MPEG 1 Layer III\r\n"), std::string::npos) << info;
  char tiny[8];
  mp3->getStringInfo(path.c_str(), tiny, sizeof tiny);
  EXPECT_EQ(std::strlen(tiny), 7u);

  char first[kCodecExtensionChars], second[kCodecDescriptionChars];
  mp3->whatFormats(kCodecQueryTags, first, second);
  EXPECT_STRNE(second, "NO");
  mp3->whatFormats(kCodecQueryLibrary, first, second);
  EXPECT_STRNE(first, "");
}

TEST_F(CodecHost, Mp3DecoderGivesWaveDataThroughItsLibrary) {
  const CodecPlugin* mp3 = registry_->pluginForExtension(".mp3");
  ASSERT_NE(mp3, nullptr);
  std::string path = folder_.file("sound.mp3");
  auto bytes = smallMp3();
  ASSERT_TRUE(testing::writeFileBytes(path, bytes.data(), bytes.size()));
  CodecDecoderInfo info;
  void* decoder = mp3->createANewDecoderObject(path.c_str(), &info);
  ASSERT_NE(decoder, nullptr);
  EXPECT_EQ(info.error, 0);
  EXPECT_NE(info.producesWaveData, 0);
  EXPECT_EQ(info.format.samplesPerSec, 44100u);
  EXPECT_EQ(info.format.channels, 2);
  EXPECT_EQ(info.format.bitsPerSample, 16);
  EXPECT_GT(info.lengthMs, 1000u);
  std::vector<std::uint8_t> block(info.format.avgBytesPerSec / 4);
  int32_t end = -1;
  const uint32_t got = mp3->outputWantsABlockOfData(decoder, block.data(), static_cast<uint32_t>(block.size()), &end);
  EXPECT_GT(got, 0u);
  EXPECT_EQ(got % info.format.blockAlign, 0u);
  EXPECT_EQ(end, 0);
  EXPECT_EQ(mp3->skipTo(decoder, info.lengthMs + 1000), 1);
  EXPECT_EQ(mp3->outputWantsABlockOfData(decoder, block.data(), static_cast<uint32_t>(block.size()), &end), 0u);
  EXPECT_EQ(end, 1);
  mp3->deleteADecoderObject(decoder);

  EXPECT_EQ(mp3->createANewDecoderObject((path + ".missing").c_str(), &info), nullptr);
  EXPECT_NE(info.error, 0);
}

TEST_F(CodecHost, Mp3AboutPageIsARealDialog) {
  const CodecPlugin* mp3 = registry_->pluginForExtension(".mp3");
  ASSERT_NE(mp3, nullptr);
  static std::string seenText;
  static bool closed;
  seenText.clear();
  closed = false;
  UINT_PTR timer = SetTimer(nullptr, 0, 100, [](HWND, UINT, UINT_PTR, DWORD) {
    HWND dialog = FindWindowA("#32770", "About Orvane MPEG Audio");
    if (dialog == nullptr || closed) return;
    char text[128] = {};
    GetDlgItemTextA(dialog, 1001, text, sizeof text);
    seenText = text;
    closed = true;
    PostMessageA(dialog, WM_COMMAND, IDOK, 0);
  });
  mp3->showAboutOptionsPage();
  KillTimer(nullptr, timer);
  EXPECT_TRUE(closed);
  EXPECT_EQ(seenText, "Orvane MPEG Audio");
}

#endif

}  // namespace
}  // namespace orvane
