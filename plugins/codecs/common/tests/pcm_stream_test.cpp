// PcmStream over a scripted decoder: whole blocks from a decoder that gives little at a time,
// the first frames decoded ahead, seeking, the volume, the mix down.
#include "plugins/codecs/common/portable/pcm_stream.h"

#include <gtest/gtest.h>

#include <vector>

namespace orvane::codec {
namespace {

// Stereo frames whose left sample is the frame number and right its negative, at most `chunk`
// frames per decode() call.
class RampDecoder final : public SampleDecoder {
 public:
  RampDecoder(std::uint64_t frames, std::size_t chunk, bool knowsLength = true) : frames_(frames), chunk_(chunk) {
    sampleRate_ = 1000;
    channels_ = 2;
    lengthFrames_ = knowsLength ? frames : 0;
  }
  std::size_t decode(std::int16_t* out, std::size_t maxFrames) override {
    std::size_t n = 0;
    while (n < maxFrames && n < chunk_ && at_ < frames_) {
      out[2 * n] = static_cast<std::int16_t>(at_);
      out[2 * n + 1] = static_cast<std::int16_t>(-static_cast<std::int32_t>(at_));
      ++n, ++at_;
    }
    return n;
  }
  bool seek(std::uint64_t frame) override {
    if (frame > frames_) return false;
    at_ = frame;
    return true;
  }

 private:
  std::uint64_t frames_, at_ = 0;
  std::size_t chunk_;
};

std::vector<std::int16_t> samplesOf(const std::vector<std::uint8_t>& bytes, std::uint32_t n) {
  std::vector<std::int16_t> out;
  for (std::uint32_t i = 0; i + 1 < n; i += 2) out.push_back(static_cast<std::int16_t>(bytes[i] | bytes[i + 1] << 8));
  return out;
}

TEST(PcmStream, FillsWholeBlocksInOrderAndReportsTheEndWithTheLastOne) {
  PcmStream stream(std::make_unique<RampDecoder>(10000, 7));
  ASSERT_TRUE(stream.prime());
  EXPECT_EQ(stream.blockAlign(), 4);
  EXPECT_EQ(stream.lengthMs(), 10000u);
  std::vector<std::uint8_t> block(4 * 3000 + 3);  // not a whole number of frames
  std::int32_t expected = 0;
  bool end = false;
  std::vector<std::uint32_t> sizes;
  while (!end) {
    const std::uint32_t got = stream.read(block.data(), static_cast<std::uint32_t>(block.size()), end);
    sizes.push_back(got);
    const auto s = samplesOf(block, got);
    for (std::size_t i = 0; i < s.size(); i += 2, ++expected) {
      ASSERT_EQ(s[i], static_cast<std::int16_t>(expected));
      ASSERT_EQ(s[i + 1], static_cast<std::int16_t>(-expected));
    }
  }
  EXPECT_EQ(expected, 10000);
  EXPECT_EQ(sizes, (std::vector<std::uint32_t>{12000, 12000, 12000, 4000})) << "whole frames, full blocks";
  EXPECT_EQ(stream.read(block.data(), 400, end), 0u);
  EXPECT_TRUE(end);
}

TEST(PcmStream, ADecoderThatGivesNothingDoesNotPrime) {
  PcmStream stream(std::make_unique<RampDecoder>(0, 7));
  EXPECT_FALSE(stream.prime());
}

TEST(PcmStream, SeekingDropsTheFramesDecodedAheadAndPastTheEndEnds) {
  struct Case {
    const char* what;
    std::uint32_t ms;
    bool knowsLength;
    bool ok;
    std::int32_t first;  // the frame read next; -1: the end
  };
  const Case cases[] = {
      {"to the middle", 5000, true, true, 5000},
      {"to the start", 0, true, true, 0},
      {"past the end, known length", 12000, true, true, -1},
      {"past the end, unknown length: the decoder refuses, play goes on", 12000, false, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PcmStream stream(std::make_unique<RampDecoder>(10000, 500, c.knowsLength));
    ASSERT_TRUE(stream.prime());
    EXPECT_EQ(stream.seekMs(c.ms), c.ok);
    std::vector<std::uint8_t> block(400);
    bool end = false;
    const std::uint32_t got = stream.read(block.data(), 400, end);
    if (c.first < 0) {
      EXPECT_EQ(got, 0u);
      EXPECT_TRUE(end);
    } else {
      ASSERT_EQ(got, 400u);
      EXPECT_EQ(samplesOf(block, got)[0], static_cast<std::int16_t>(c.first));
    }
  }
}

TEST(PcmStream, VolumeScalesAndIsHeldToItsRange) {
  for (auto [percent, factor] : {std::pair{50, 50}, std::pair{0, 0}, std::pair{250, 100}, std::pair{-5, 0}}) {
    PcmStream stream(std::make_unique<RampDecoder>(3000, 3000));
    ASSERT_TRUE(stream.prime());
    stream.seekMs(2000);
    stream.setVolume(percent);
    std::vector<std::uint8_t> block(8);
    bool end = false;
    const auto s = samplesOf(block, stream.read(block.data(), 8, end));
    ASSERT_EQ(s.size(), 4u);
    EXPECT_EQ(s[0], 2000 * factor / 100) << percent;
    EXPECT_EQ(s[1], -2000 * factor / 100) << percent;
  }
}

TEST(MixDownToStereo, WeighsTheChannelsAndCannotClip) {
  using R = ChannelRole;
  const R roles[] = {R::kLeft, R::kRight, R::kCentre, R::kLfe, R::kRearLeft, R::kRearRight};
  struct Case {
    const char* what;
    std::int32_t frame[6];
    std::int32_t left, right;
  };
  const Case cases[] = {
      {"a front alone is scaled by its share of the weights", {1000, -1000, 0, 0, 0, 0}, 414, -414},
      {"the low-frequency channel is left out", {0, 0, 0, 32767, 0, 0}, 0, 0},
      {"all at full scale stays within range", {32767, 32767, 32767, 32767, 32767, 32767}, 32767, 32767},
      {"all at the negative limit too", {-32768, -32768, -32768, -32768, -32768, -32768}, -32768, -32768},
  };
  for (const Case& c : cases) {
    std::int32_t l = 0, r = 0;
    mixDownToStereo(c.frame, roles, l, r);
    EXPECT_EQ(l, c.left) << c.what;
    EXPECT_EQ(r, c.right) << c.what;
  }
}

}  // namespace
}  // namespace orvane::codec
