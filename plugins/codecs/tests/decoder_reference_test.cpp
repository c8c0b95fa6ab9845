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
#include "plugins/codecs/tests/pcm_compare.h"

namespace orvane::codec {
namespace {

using namespace orvane::codec::testing;

constexpr std::uint64_t kNoBound = ~std::uint64_t{0};

Pcm readWavPcm(const std::string& path) {
  const std::vector<std::uint8_t> bytes = readBytes(path);
  return parseWav(bytes);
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
  // Where in the whole decode the chunk fits best, its first codec frame left out (a lossy
  // decoder may start it from a cold overlap).
  const std::size_t skip = GetParam().frameSize;
  const std::span<const std::int16_t> piece(chunk.data() + skip * channels, 2048 * channels);
  const Fit fit = bestFit(all, piece, channels, half + skip, 2 * static_cast<std::ptrdiff_t>(GetParam().frameSize));
  const std::ptrdiff_t best = fit.offset;
  const double bestSnr = fit.snrDb;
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

// A valid start (or none) followed by junk up to 2 GB (a random megabyte over and over), made as
// it is read, counting what is read.
class JunkSource final : public ByteSource {
 public:
  JunkSource(std::vector<std::uint8_t> start, std::uint64_t size, std::uint64_t& read)
      : start_(std::move(start)), junk_(1 << 20), size_(size), read_(read) {
    std::mt19937 random(5);
    for (auto& b : junk_) b = static_cast<std::uint8_t>(random());
  }
  std::uint64_t size() const override { return size_; }
  std::size_t readAt(std::uint64_t offset, void* dest, std::size_t count) override {
    if (offset >= size_) return 0;
    count = static_cast<std::size_t>(std::min<std::uint64_t>(count, size_ - offset));
    auto* out = static_cast<std::uint8_t*>(dest);
    for (std::size_t done = 0; done < count;) {
      const std::uint64_t at = offset + done;
      std::size_t n;
      if (at < start_.size()) {
        n = std::min<std::size_t>(count - done, start_.size() - static_cast<std::size_t>(at));
        std::memcpy(out + done, start_.data() + at, n);
      } else {
        const std::size_t in = static_cast<std::size_t>(at % junk_.size());
        n = std::min(count - done, junk_.size() - in);
        std::memcpy(out + done, junk_.data() + in, n);
      }
      done += n;
    }
    read_ += count;
    return count;
  }

 private:
  std::vector<std::uint8_t> start_, junk_;
  std::uint64_t size_;
  std::uint64_t& read_;
};

TEST_P(DecoderReference, TwoGigabytesOfJunkEndInBoundedWork) {
  const std::string file = encoded(source("-r 44100 -c 2 -b 16"), "track");
  const std::vector<std::uint8_t> good = readBytes(file);
  using OpenSource = std::unique_ptr<SampleDecoder> (*)(std::unique_ptr<ByteSource>);
  const std::string name = GetParam().name;
  const OpenSource open = name == "flac" ? static_cast<OpenSource>(flac::openFlacDecoder)
                          : name == "mp3" ? static_cast<OpenSource>(mp3::openMp3Decoder)
                                          : static_cast<OpenSource>(ogg::openVorbisDecoder);
  constexpr std::uint64_t kSize = 2ull << 30;
  // Whatever the file's size: the Vorbis library searches backwards from the end for the last
  // page, over and over, and junk passes for MP3 frames of noise.
  constexpr std::uint64_t kReadLimit = 128ull << 20;
  for (std::size_t keep : {std::size_t{0}, std::size_t{16384}}) {
    SCOPED_TRACE(keep == 0 ? "junk alone" : "a valid start, then junk");
    std::uint64_t read = 0;
    std::vector<std::uint8_t> start(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(std::min(keep, good.size())));
    auto decoder = open(std::make_unique<JunkSource>(std::move(start), kSize, read));
    if (decoder) {
      const std::vector<std::int16_t> samples = decodeAll(*decoder, 44100 * 600);
      EXPECT_LT(samples.size(), 44100u * 2 * 30) << "junk does not decode into minutes of sound";
    }
    EXPECT_LT(read, kReadLimit);
  }
}

// STREAMINFO: 8 bytes after "fLaC" and the block header: sample rate (20 bits), channels - 1 (3),
// bits - 1 (5), total samples (36) from byte 18. A wrong length gives way to the frames; a rate
// of 0, which no stream has, is refused (the player then passes the file by).
TEST(FlacStreamInfo, AWrongOneGivesWayToTheFramesOrIsRefused) {
  for (const char* tool : {"sox", "flac"}) {
    if (!haveTool(tool)) GTEST_SKIP() << tool << " is missing";
  }
  TempDir dir;
  const std::string wav = dir.file("source.wav");
  const std::string file = dir.file("track.flac");
  ASSERT_TRUE(run("sox -n -r 44100 -c 2 -b 16 " + shellQuoted(wav) + " synth 3 sine 200-6000 sine 300-9000 vol 0.5"));
  ASSERT_TRUE(run("flac -s -f -o " + shellQuoted(file) + " " + shellQuoted(wav)));
  const std::vector<std::uint8_t> good = readBytes(file);
  ASSERT_GT(good.size(), 42u);
  auto whole = flac::openFlacDecoder(file);
  ASSERT_NE(whole, nullptr);
  const std::vector<std::int16_t> all = decodeAll(*whole, kNoBound);

  struct Case {
    const char* what;
    std::function<void(std::vector<std::uint8_t>&)> damage;
    std::uint64_t length;  // what lengthFrames() then tells; 0: not checked
    bool opens = true;
  };
  const Case cases[] = {
      {"a sample rate of 0", [](auto& b) { b[18] = 0; b[19] = 0; b[20] &= 0x0F; }, 0, false},
      {"its true length", [](auto&) {}, 3 * 44100},
      {"a thousand times the samples: the stream still ends at its last frame",
       [](auto& b) { b[21] = static_cast<std::uint8_t>((b[21] & 0xF0) | 0x0F); }, 0},
      {"total samples unknown (0)", [](auto& b) { b[21] &= 0xF0; b[22] = b[23] = b[24] = b[25] = 0; }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::uint8_t> bytes = good;
    c.damage(bytes);
    auto decoder = flac::openFlacDecoder(std::make_unique<MemorySource>(bytes));
    if (!c.opens) {
      EXPECT_EQ(decoder, nullptr);
      continue;
    }
    ASSERT_NE(decoder, nullptr);
    EXPECT_EQ(decoder->sampleRate(), 44100u);
    EXPECT_EQ(decoder->channels(), 2u);
    if (c.length != 0) EXPECT_EQ(decoder->lengthFrames(), c.length);
    EXPECT_TRUE(decodeAll(*decoder, kNoBound) == all) << "every frame decodes as in the good file";
  }
}

INSTANTIATE_TEST_SUITE_P(Formats, DecoderReference, ::testing::ValuesIn(kFormats),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orvane::codec
