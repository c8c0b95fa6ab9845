// The three library decoders against the reference decoders of their formats, over files made by
// Debian's encoders at test time: FLAC bit-exact with "flac -d", MP3 against "lame --decode" and
// Vorbis against "oggdec" within 60 dB signal-to-noise; seeking to half the length lands within
// one codec frame; damaged, truncated and junk files end without fault.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <random>

#include "plugins/codecs/common/portable/byte_source.h"
#include "plugins/codecs/common/portable/decode_all.h"
#include "plugins/codecs/flac/portable/flac_decoder.h"
#include "plugins/codecs/mp3/portable/mp3_decoder.h"
#include "plugins/codecs/ogg/portable/vorbis_decoder.h"
#include "plugins/codecs/tests/fixture_support.h"

namespace orvane::codec {
namespace {

using namespace orvane::codec::testing;

constexpr std::uint64_t kNoBound = ~std::uint64_t{0};

struct Pcm {
  std::uint32_t rate = 0;
  std::uint16_t channels = 0;
  std::uint16_t bits = 0;
  std::vector<std::int16_t> samples;  // interleaved; wider sources as their top 16 bits
  std::size_t frames() const { return channels ? samples.size() / channels : 0; }
};

// A reference decoder's WAV output (PCM or WAVE_FORMAT_EXTENSIBLE PCM, 16 or 24 bits).
Pcm readWavPcm(const std::string& path) {
  Pcm pcm;
  const std::vector<std::uint8_t> b = readBytes(path);
  if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0) return pcm;
  for (std::size_t at = 12; at + 8 <= b.size();) {
    const std::uint32_t size = loadLe32(&b[at + 4]);
    const std::size_t body = at + 8;
    if (std::memcmp(&b[at], "fmt ", 4) == 0 && body + 16 <= b.size()) {
      pcm.channels = loadLe16(&b[body + 2]);
      pcm.rate = loadLe32(&b[body + 4]);
      pcm.bits = loadLe16(&b[body + 14]);
    } else if (std::memcmp(&b[at], "data", 4) == 0 && pcm.bits != 0) {
      const std::size_t bytes = pcm.bits / 8;
      // oggdec and lame write the size of an unfinished stream as all ones: take what is there.
      const std::size_t end = std::min<std::size_t>(b.size(), body + std::min<std::size_t>(size, b.size()));
      for (std::size_t p = body; p + bytes <= end; p += bytes) {
        std::int32_t v = 0;
        for (std::size_t k = 0; k < bytes; ++k) v |= std::int32_t{b[p + k]} << (8 * k);
        v = static_cast<std::int32_t>(static_cast<std::uint32_t>(v) << (32 - pcm.bits)) >> (32 - pcm.bits);
        pcm.samples.push_back(sampleTo16(v, pcm.bits));
      }
      break;
    }
    at = body + size + (size & 1);
  }
  return pcm;
}

// Signal-to-noise of b against a, in dB, over their common frames from offset frames into b.
double snrDb(const std::vector<std::int16_t>& a, const std::vector<std::int16_t>& b, std::size_t channels,
             std::ptrdiff_t offsetFrames = 0, std::size_t skipFrames = 0) {
  double signal = 0, noise = 0;
  const std::ptrdiff_t n = static_cast<std::ptrdiff_t>(std::min(a.size(), b.size()) / channels);
  for (std::ptrdiff_t f = static_cast<std::ptrdiff_t>(skipFrames); f < n; ++f) {
    const std::ptrdiff_t g = f + offsetFrames;
    if (g < 0 || g >= static_cast<std::ptrdiff_t>(b.size() / channels) || f >= static_cast<std::ptrdiff_t>(a.size() / channels)) continue;
    for (std::size_t c = 0; c < channels; ++c) {
      const double x = a[static_cast<std::size_t>(f) * channels + c];
      const double y = b[static_cast<std::size_t>(g) * channels + c];
      signal += x * x;
      noise += (x - y) * (x - y);
    }
  }
  if (noise == 0) return 200.0;
  return 10.0 * std::log10(signal / noise);
}

using Opener = std::function<std::unique_ptr<SampleDecoder>(const std::string&)>;

struct Format {
  const char* name;
  const char* extension;
  const char* encode;     // {in} {out}
  const char* reference;  // {in} {out}
  Opener open;
  std::uint32_t frameSize;  // the longest codec frame, in sample frames
  bool exact;
};

std::string fill(std::string command, const std::string& in, const std::string& out) {
  command.replace(command.find("{in}"), 4, shellQuoted(in));
  command.replace(command.find("{out}"), 5, shellQuoted(out));
  return command;
}

const Format kFormats[] = {
    {"flac", ".flac", "flac -s -f -o {out} {in}", "flac -s -d -f -o {out} {in}",
     [](const std::string& p) { return flac::openFlacDecoder(p); }, 4608, true},
    {"mp3", ".mp3", "lame --quiet -b 192 {in} {out}", "lame --quiet --decode {in} {out}",
     [](const std::string& p) { return mp3::openMp3Decoder(p); }, 1152, false},
    {"vorbis", ".ogg", "oggenc -Q -q 6 -o {out} {in}", "oggdec -Q -o {out} {in}",
     [](const std::string& p) { return ogg::openVorbisDecoder(p); }, 2048, false},
};

class DecoderReference : public ::testing::TestWithParam<Format> {
 protected:
  void SetUp() override {
    for (const char* tool : {"sox", "flac", "lame", "oggenc", "oggdec"}) {
      if (!haveTool(tool)) GTEST_SKIP() << tool << " is missing";
    }
  }
  // Eight seconds of a sweep per channel, so that the bands carry signal in turn.
  std::string source(const std::string& soxFormat) {
    const std::string wav = dir_.file("source.wav");
    EXPECT_TRUE(run("sox -n " + soxFormat + " " + shellQuoted(wav) + " synth 8 sine 200-6000 sine 300-9000 vol 0.5"))
        << "sox failed";
    return wav;
  }
  std::string encoded(const std::string& wav, const std::string& name) {
    const std::string out = dir_.file(name + GetParam().extension);
    EXPECT_TRUE(run(fill(GetParam().encode, wav, out)));
    return out;
  }
  Pcm reference(const std::string& file) {
    const std::string out = dir_.file("reference.wav");
    EXPECT_TRUE(run(fill(GetParam().reference, file, out)));
    return readWavPcm(out);
  }
  TempDir dir_;
};

TEST_P(DecoderReference, MatchesTheReferenceDecoder) {
  // Each row: the stream's shape as sox makes it.
  for (const char* shape : {"-r 44100 -c 2 -b 16", "-r 22050 -c 1 -b 16", "-r 48000 -c 2 -b 24"}) {
    SCOPED_TRACE(shape);
    if (std::string(GetParam().name) == "mp3" && std::strstr(shape, "-b 24")) continue;  // lame reads 16 bits
    const std::string file = encoded(source(shape), "track");
    const Pcm ref = reference(file);
    ASSERT_GT(ref.frames(), 0u);
    auto decoder = GetParam().open(file);
    ASSERT_NE(decoder, nullptr);
    EXPECT_EQ(decoder->sampleRate(), ref.rate);
    EXPECT_EQ(decoder->channels(), ref.channels);
    const std::vector<std::int16_t> ours = decodeAll(*decoder, kNoBound);
    if (GetParam().exact) {
      EXPECT_TRUE(ours == ref.samples) << "the decoded samples differ from the reference's";
    } else {
      // The same samples in the same place: gapless output against a reference that also removes
      // the encoder delay and padding.
      EXPECT_NEAR(static_cast<double>(ours.size()), static_cast<double>(ref.samples.size()),
                  ref.channels * 2.0 * GetParam().frameSize);
      EXPECT_GT(snrDb(ref.samples, ours, ref.channels), 60.0);
    }
    EXPECT_NEAR(static_cast<double>(decoder->lengthFrames()), static_cast<double>(ref.frames()),
                GetParam().exact ? 0.0 : 2.0 * GetParam().frameSize);
  }
}

TEST_P(DecoderReference, SeekingToHalfLandsWithinOneFrame) {
  const std::string file = encoded(source("-r 44100 -c 2 -b 16"), "track");
  auto whole = GetParam().open(file);
  ASSERT_NE(whole, nullptr);
  const std::vector<std::int16_t> all = decodeAll(*whole, kNoBound);
  const std::size_t channels = whole->channels();
  const std::uint64_t half = whole->lengthFrames() / 2;
  ASSERT_GT(half, 8192u);

  auto seeking = GetParam().open(file);
  ASSERT_TRUE(seeking->seek(half));
  const std::vector<std::int16_t> chunk = decodeAll(*seeking, 8192);
  ASSERT_EQ(chunk.size(), 8192u * channels);
  // Where in the whole decode the chunk matches best, its first codec frame left out (a lossy
  // decoder may start it from a cold overlap).
  const std::size_t skip = GetParam().frameSize;
  const std::size_t compared = 2048;
  std::ptrdiff_t best = 0;
  double bestSnr = -1e9;
  const std::ptrdiff_t range = 2 * GetParam().frameSize;
  for (std::ptrdiff_t o = -range; o <= range; ++o) {
    double signal = 0, noise = 0;
    const std::size_t start = (static_cast<std::size_t>(static_cast<std::ptrdiff_t>(half) + o) + skip) * channels;
    for (std::size_t i = 0; i < compared * channels; ++i) {
      const double x = all[start + i], y = chunk[skip * channels + i];
      signal += x * x;
      noise += (x - y) * (x - y);
    }
    const double snr = noise == 0 ? 200.0 : 10.0 * std::log10(signal / noise);
    if (snr > bestSnr) bestSnr = snr, best = o;
  }
  EXPECT_LE(std::abs(best), static_cast<std::ptrdiff_t>(GetParam().frameSize));
  if (GetParam().exact) EXPECT_EQ(best, 0);
  EXPECT_GT(bestSnr, 40.0);
  // And past the end: nothing more, no fault.
  EXPECT_TRUE(!seeking->seek(whole->lengthFrames() + 100000) || decodeAll(*seeking, kNoBound).size() < 4096 * channels);
}

TEST_P(DecoderReference, DamagedFilesDecodeWithoutFault) {
  const std::string file = encoded(source("-r 44100 -c 2 -b 16"), "track");
  const std::vector<std::uint8_t> good = readBytes(file);
  auto whole = GetParam().open(file);
  ASSERT_NE(whole, nullptr);
  const std::size_t channels = whole->channels();
  const double allFrames = static_cast<double>(decodeAll(*whole, kNoBound).size() / channels);
  std::mt19937 random(17);
  auto junk = [&](std::size_t n) {
    std::vector<std::uint8_t> bytes(n);
    for (auto& b : bytes) b = static_cast<std::uint8_t>(random());
    return bytes;
  };

  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
    double minShare, maxShare;  // of the good file's frames that must come out; -1: may not open
  };
  std::vector<std::uint8_t> cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() * 6 / 10));
  std::vector<std::uint8_t> junkInside = good;
  const std::vector<std::uint8_t> noise = junk(5000);
  junkInside.insert(junkInside.begin() + static_cast<std::ptrdiff_t>(good.size() / 2), noise.begin(), noise.end());
  std::vector<std::uint8_t> flipped = good;
  for (std::size_t i = good.size() / 3; i < good.size() / 3 + 2000; i += 7) flipped[i] ^= 0x5A;
  const std::vector<Case> cases = {
      {"cut at 60%", cut, 0.5, 0.65},
      {"5000 bytes of junk between frames", junkInside, 0.85, 1.05},
      {"bits flipped in a third", flipped, 0.85, 1.05},
      {"0 bytes", {}, -1, 0},
      {"a megabyte of junk", junk(1 << 20), -1, 0},
      {"its first 200 bytes only", std::vector<std::uint8_t>(good.begin(), good.begin() + 200), -1, 0.05},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = dir_.file(std::string("damaged") + GetParam().extension);
    ASSERT_TRUE(writeBytes(path, c.bytes));
    auto decoder = GetParam().open(path);
    if (decoder == nullptr) {
      EXPECT_LT(c.minShare, 0) << "did not open";
      continue;
    }
    const double frames = static_cast<double>(decodeAll(*decoder, kNoBound).size() / decoder->channels());
    if (c.minShare >= 0) EXPECT_GE(frames, c.minShare * allFrames);
    EXPECT_LE(frames, c.maxShare * allFrames + GetParam().frameSize);
  }
}

INSTANTIATE_TEST_SUITE_P(Formats, DecoderReference, ::testing::ValuesIn(kFormats),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orvane::codec
