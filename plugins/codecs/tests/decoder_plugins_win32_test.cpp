// The decoder entries of "mp3.dll", "flac.dll" and "ogg.dll" loaded for real and called as the
// player calls them, against the reference decoders' output of the same files (made at build
// time by Debian's encoders and decoders).
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "foundation/portable/codec_plugin.h"
#include "plugins/codecs/tests/pcm_compare.h"
#include "testing/test_support.h"

namespace orvane::codec {
namespace {

using orvane::testing::readFileBytes;
using orvane::testing::TempFolder;
using orvane::testing::writeFileBytes;
using namespace orvane::codec::testing;

std::string windowsPath(std::string path) {
  for (char& c : path) c = c == '/' ? '\\' : c;
  return path.size() > 1 && path[0] == '\\' ? "Z:" + path : path;
}

// A plug-in as the codec host loads it: its own libraries are found beside it.
class Plugin {
 public:
  explicit Plugin(const char* dll)
      : module_(LoadLibraryExA(windowsPath(dll).c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH)) {
    if (module_ == nullptr) return;
    create = entry<CodecCreateANewDecoderObject>("CreateANewDecoderObject");
    destroy = entry<CodecDeleteADecoderObject>("DeleteADecoderObject");
    block = entry<CodecOutputWantsABlockOfData>("OutputWantsABlockOfData");
    skipTo = entry<CodecSkipTo>("SkipTo");
    setVolume = entry<CodecSetVolume>("SetVolume");
  }
  ~Plugin() {
    if (module_ != nullptr) FreeLibrary(module_);
  }
  Plugin(const Plugin&) = delete;
  Plugin& operator=(const Plugin&) = delete;
  bool loaded() const { return module_ && create && destroy && block && skipTo && setVolume; }

  CodecCreateANewDecoderObject create = nullptr;
  CodecDeleteADecoderObject destroy = nullptr;
  CodecOutputWantsABlockOfData block = nullptr;
  CodecSkipTo skipTo = nullptr;
  CodecSetVolume setVolume = nullptr;

 private:
  template <typename F>
  F entry(const char* name) const {
    return reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(module_, name)));
  }
  HMODULE module_;
};

// One decoder object, deleted at scope end.
struct Decoder {
  Decoder(const Plugin& p, const std::string& path) : plugin(p) { handle = p.create(path.c_str(), &info); }
  ~Decoder() { plugin.destroy(handle); }
  Decoder(const Decoder&) = delete;
  Decoder& operator=(const Decoder&) = delete;

  // Blocks of a quarter of a second (as the player asks) until the end, at most maxFrames.
  std::vector<std::int16_t> readToEnd(std::size_t maxFrames = 1u << 24, bool* ended = nullptr) {
    std::vector<std::int16_t> samples;
    std::vector<std::uint8_t> bytes((info.format.avgBytesPerSec / 4 / info.format.blockAlign + 1) * info.format.blockAlign);
    std::int32_t end = 0;
    while (end == 0 && samples.size() < maxFrames * info.format.channels) {
      const std::uint32_t got = plugin.block(handle, bytes.data(), static_cast<std::uint32_t>(bytes.size()), &end);
      EXPECT_EQ(got % info.format.blockAlign, 0u) << "whole frames only";
      for (std::uint32_t i = 0; i + 1 < got; i += 2) {
        samples.push_back(static_cast<std::int16_t>(bytes[i] | bytes[i + 1] << 8));
      }
      if (got == 0 && end == 0) break;  // neither data nor the end: a stuck decoder
    }
    if (ended != nullptr) *ended = end != 0;
    return samples;
  }

  const Plugin& plugin;
  CodecDecoderInfo info{};
  void* handle = nullptr;
};

struct Track {
  const char* what;
  const char* dll;
  const char* file;            // in the fixture folder; its reference output is file + ".wav"
  std::uint32_t frameSize;     // the longest codec frame, in sample frames
  bool exact;
};

const Track kTracks[] = {
    {"FLAC", ORVANE_FLAC_DLL, "sweep.flac", 4608, true},
    {"MP3 stereo 192 kbit/s", ORVANE_MP3_DLL, "sweep.mp3", 1152, false},
    {"MP3 mono 64 kbit/s at 22.05 kHz", ORVANE_MP3_DLL, "sweep-mono.mp3", 1152, false},
    {"Ogg Vorbis", ORVANE_OGG_DLL, "sweep.ogg", 2048, false},
};

class DecoderPlugins : public ::testing::Test {
 protected:
  void SetUp() override {
#ifndef ORVANE_DECODER_FIXTURES
    GTEST_SKIP() << "the encoders and reference decoders were missing at build time";
#else
    if (readFileBytes(fixture("sweep.flac.wav")).empty()) GTEST_SKIP() << "no fixtures in " << fixture("");
#endif
  }
  static std::string fixture(const std::string& name) {
#ifdef ORVANE_DECODER_FIXTURES
    return windowsPath(ORVANE_DECODER_FIXTURES) + "\\" + name;
#else
    return name;
#endif
  }
  static Pcm reference(const Track& t) { return parseWav(readFileBytes(fixture(std::string(t.file) + ".wav"))); }
  TempFolder temp_;
};

TEST_F(DecoderPlugins, WaveDataMatchesTheReferenceDecoder) {
  for (const Track& t : kTracks) {
    SCOPED_TRACE(t.what);
    Plugin plugin(t.dll);
    ASSERT_TRUE(plugin.loaded());
    const Pcm ref = reference(t);
    ASSERT_GT(ref.frames(), 0u);
    Decoder d(plugin, fixture(t.file));
    ASSERT_NE(d.handle, nullptr);
    EXPECT_EQ(d.info.error, 0);
    EXPECT_NE(d.info.producesWaveData, 0);
    EXPECT_EQ(d.info.format.formatTag, 1);
    EXPECT_EQ(d.info.format.channels, ref.channels);
    EXPECT_EQ(d.info.format.samplesPerSec, ref.rate);
    EXPECT_EQ(d.info.format.bitsPerSample, 16);
    EXPECT_EQ(d.info.format.blockAlign, 2 * ref.channels);
    EXPECT_EQ(d.info.format.avgBytesPerSec, ref.rate * 2 * ref.channels);
    EXPECT_EQ(d.info.flags, static_cast<std::uint32_t>(kCodecDecoderCanSeek | kCodecDecoderHasVolume));
    EXPECT_NEAR(d.info.lengthMs, ref.frames() * 1000.0 / ref.rate, 2000.0 * t.frameSize / ref.rate);

    bool ended = false;
    const std::vector<std::int16_t> ours = d.readToEnd(ref.frames() * 2, &ended);
    EXPECT_TRUE(ended);
    if (t.exact) {
      EXPECT_TRUE(ours == ref.samples) << "FLAC decodes bit-exact";
    } else {
      EXPECT_NEAR(static_cast<double>(ours.size() / ref.channels), static_cast<double>(ref.frames()), 2.0 * t.frameSize);
      EXPECT_GT(snrDb(ref.samples, ours, ref.channels), 60.0);
    }
  }
}

TEST_F(DecoderPlugins, SkipToLandsWithinOneFrameAndPastTheEndEnds) {
  for (const Track& t : kTracks) {
    SCOPED_TRACE(t.what);
    Plugin plugin(t.dll);
    ASSERT_TRUE(plugin.loaded());
    const Pcm ref = reference(t);
    Decoder d(plugin, fixture(t.file));
    ASSERT_NE(d.handle, nullptr);
    d.readToEnd(ref.rate / 2);  // play a little first, as a user would
    const std::uint32_t halfMs = d.info.lengthMs / 2;
    ASSERT_EQ(plugin.skipTo(d.handle, halfMs), 1);
    const std::vector<std::int16_t> after = d.readToEnd(8192);
    ASSERT_GE(after.size(), 8192u * ref.channels);
    // The first codec frame after a seek may be decoded from a cold overlap: compared after it.
    const std::span<const std::int16_t> piece(after.data() + t.frameSize * ref.channels, 2048u * ref.channels);
    const std::size_t wanted = std::size_t{halfMs} * ref.rate / 1000 + t.frameSize;
    const Fit fit = bestFit(ref.samples, piece, ref.channels, wanted, 2 * static_cast<std::ptrdiff_t>(t.frameSize));
    EXPECT_LE(std::abs(fit.offset), static_cast<std::ptrdiff_t>(t.frameSize));
    EXPECT_GT(fit.snrDb, 40.0);

    ASSERT_EQ(plugin.skipTo(d.handle, d.info.lengthMs + 60000), 1);
    std::uint8_t bytes[4096];
    std::int32_t end = 0;
    EXPECT_EQ(plugin.block(d.handle, bytes, sizeof bytes, &end), 0u);
    EXPECT_NE(end, 0) << "a position past the end reports the end at the next block";
  }
}

TEST_F(DecoderPlugins, SetVolumeScalesTheSamples) {
  const Track& t = kTracks[0];  // bit-exact, so the scaling is exact too
  Plugin plugin(t.dll);
  ASSERT_TRUE(plugin.loaded());
  const Pcm ref = reference(t);
  Decoder d(plugin, fixture(t.file));
  ASSERT_NE(d.handle, nullptr);
  ASSERT_EQ(plugin.setVolume(d.handle, 50), 1);
  const std::vector<std::int16_t> half = d.readToEnd(44100);
  ASSERT_GE(half.size(), 44100u * 2);
  for (std::size_t i = 0; i < 44100u * 2; ++i) {
    ASSERT_EQ(half[i], ref.samples[i] * 50 / 100) << "sample " << i;
  }
}

TEST_F(DecoderPlugins, DamagedFilesEndOrFallBackToTheClockWithoutFault) {
  const std::vector<std::uint8_t> flac = readFileBytes(fixture("sweep.flac"));
  const std::vector<std::uint8_t> mp3 = readFileBytes(fixture("sweep.mp3"));
  const std::vector<std::uint8_t> ogg = readFileBytes(fixture("sweep.ogg"));
  auto cut = [](const std::vector<std::uint8_t>& b, std::size_t n) {
    return std::vector<std::uint8_t>(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(std::min(n, b.size())));
  };
  auto withJunk = [](std::vector<std::uint8_t> b) {
    std::uint32_t x = 17;
    std::vector<std::uint8_t> junk(20000);
    for (auto& v : junk) v = static_cast<std::uint8_t>((x = x * 1103515245 + 12345) >> 16);
    b.insert(b.begin() + static_cast<std::ptrdiff_t>(b.size() / 2), junk.begin(), junk.end());
    return b;
  };
  // A FLAC file whose headers are whole but which has no audio frame at all.
  std::vector<std::uint8_t> flacHeadersOnly = cut(flac, 8 + 34);
  flacHeadersOnly[4] |= 0x80;  // STREAMINFO is the last metadata block
  struct Case {
    const char* what;
    const char* dll;
    const char* name;
    std::vector<std::uint8_t> bytes;
    int sound;  // 1: decodes with wave data; 0: plays on the clock; -1: does not open
    std::size_t minFrames = 0;
  };
  // A cut file plays what it holds (Vorbis spends more of its bytes on the sweep's high end);
  // junk costs the frames or pages it lands in (a Vorbis page of this small file holds ~0.5 s).
  constexpr std::size_t kCut = 30000, kWhole = 44100 * 3 * 6 / 10;
  const Case cases[] = {
      {"FLAC cut at 60%", ORVANE_FLAC_DLL, "cut.flac", cut(flac, flac.size() * 6 / 10), 1, kCut},
      {"MP3 cut at 60%", ORVANE_MP3_DLL, "cut.mp3", cut(mp3, mp3.size() * 6 / 10), 1, kCut},
      {"Ogg cut at 60%", ORVANE_OGG_DLL, "cut.ogg", cut(ogg, ogg.size() * 6 / 10), 1, kCut},
      {"FLAC with junk in the middle", ORVANE_FLAC_DLL, "junk.flac", withJunk(flac), 1, kWhole},
      {"MP3 with junk in the middle", ORVANE_MP3_DLL, "junk.mp3", withJunk(mp3), 1, kWhole},
      {"Ogg with junk in the middle", ORVANE_OGG_DLL, "junk.ogg", withJunk(ogg), 1, kWhole},
      {"FLAC headers without frames: the clock, for the length they tell", ORVANE_FLAC_DLL, "empty.flac",
       flacHeadersOnly, 0},
      {"an Ogg without its setup header", ORVANE_OGG_DLL, "nosetup.ogg", cut(ogg, 200), -1},
      {"0 bytes of MP3", ORVANE_MP3_DLL, "zero.mp3", {}, -1},
      {"0 bytes of FLAC", ORVANE_FLAC_DLL, "zero.flac", {}, -1},
      {"0 bytes of Ogg", ORVANE_OGG_DLL, "zero.ogg", {}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Plugin plugin(c.dll);
    ASSERT_TRUE(plugin.loaded());
    const std::string path = temp_.file(c.name);
    ASSERT_TRUE(writeFileBytes(path, c.bytes.data(), c.bytes.size()));
    Decoder d(plugin, path);
    if (c.sound < 0) {
      EXPECT_EQ(d.handle, nullptr);
      EXPECT_NE(d.info.error, 0);
      continue;
    }
    ASSERT_NE(d.handle, nullptr);
    EXPECT_EQ(d.info.producesWaveData, c.sound);
    if (c.sound == 0) {
      EXPECT_EQ(d.info.lengthMs, 3000u) << "the length STREAMINFO tells";
      std::int32_t end = 1;
      EXPECT_EQ(plugin.block(d.handle, nullptr, 0, &end), 0u);
      EXPECT_EQ(end, 0) << "the clock runs";
      ASSERT_EQ(plugin.skipTo(d.handle, 2990), 1);
      EXPECT_TRUE(orvane::testing::pumpUntil([&] {
        plugin.block(d.handle, nullptr, 0, &end);
        return end != 0;
      })) << "and ends after the length";
      continue;
    }
    bool ended = false;
    const std::vector<std::int16_t> samples = d.readToEnd(44100 * 10, &ended);
    EXPECT_TRUE(ended) << "the stream ends";
    EXPECT_GT(samples.size(), c.minFrames * 2) << "what is whole is played";
    EXPECT_LT(samples.size(), 44100u * 2 * 4) << "and no more";
  }
}

TEST_F(DecoderPlugins, EntriesTakeNullWithoutFault) {
  for (const char* dll : {ORVANE_FLAC_DLL, ORVANE_MP3_DLL, ORVANE_OGG_DLL}) {
    Plugin plugin(dll);
    ASSERT_TRUE(plugin.loaded()) << dll;
    CodecDecoderInfo info{};
    EXPECT_EQ(plugin.create(nullptr, &info), nullptr);
    EXPECT_NE(info.error, 0);
    EXPECT_EQ(plugin.create(fixture("sweep.flac").c_str(), nullptr), nullptr);
    std::int32_t end = 0;
    std::uint8_t bytes[16];
    EXPECT_EQ(plugin.block(nullptr, bytes, sizeof bytes, &end), 0u);
    EXPECT_NE(end, 0);
    EXPECT_EQ(plugin.skipTo(nullptr, 10), 0);
    EXPECT_EQ(plugin.setVolume(nullptr, 10), 0);
    plugin.destroy(nullptr);
  }
}

}  // namespace
}  // namespace orvane::codec
