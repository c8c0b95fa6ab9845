#include "plugins/codecs/mp3/portable/mpeg_frame.h"

#include <gtest/gtest.h>

#include "plugins/codecs/mp3/portable/mp3_file.h"
#include "plugins/codecs/mp3/tests/synthetic_mp3.h"

namespace orvane::codec::mp3 {
namespace {

TEST(MpegFrame, HeadersOfEveryVersion) {
  struct Case {
    std::array<std::uint8_t, 4> bytes;
    MpegVersion version;
    int layer;
    std::uint32_t kbps, rate, frameBytes, samples;
  } cases[] = {
      {{0xFF, 0xFB, 0x90, 0x64}, MpegVersion::V1, 3, 128, 44100, 417, 1152},
      {{0xFF, 0xFB, 0x92, 0x64}, MpegVersion::V1, 3, 128, 44100, 418, 1152},  // padded
      {{0xFF, 0xF3, 0x84, 0xC4}, MpegVersion::V2, 3, 64, 24000, 192, 576},
      {{0xFF, 0xE3, 0x18, 0xC4}, MpegVersion::V25, 3, 8, 8000, 72, 576},
      {{0xFF, 0xFD, 0xA0, 0x04}, MpegVersion::V1, 2, 192, 44100, 626, 1152},
      {{0xFF, 0xFF, 0x80, 0x04}, MpegVersion::V1, 1, 256, 44100, 276, 384},
  };
  for (const auto& c : cases) {
    auto h = parseFrameHeader(c.bytes.data());
    ASSERT_TRUE(h) << int(c.bytes[1]);
    EXPECT_EQ(h->version, c.version);
    EXPECT_EQ(h->layer, c.layer);
    EXPECT_EQ(h->bitrateKbps, c.kbps);
    EXPECT_EQ(h->sampleRate, c.rate);
    EXPECT_EQ(h->frameBytes, c.frameBytes);
    EXPECT_EQ(h->samplesPerFrame, c.samples);
  }
}

TEST(MpegFrame, ReservedFieldsAreNotSync) {
  const std::array<std::uint8_t, 4> bad[] = {
      {0xFF, 0xEB, 0x90, 0x64},  // reserved version
      {0xFF, 0xF9, 0x90, 0x64},  // reserved layer
      {0xFF, 0xFB, 0x00, 0x64},  // free format
      {0xFF, 0xFB, 0xF0, 0x64},  // bit rate index 15
      {0xFF, 0xFB, 0x9C, 0x64},  // reserved sample rate
      {0xFF, 0xFB, 0x90, 0x66},  // reserved emphasis
      {0xFF, 0x1B, 0x90, 0x64},  // only 8 sync bits
  };
  for (const auto& b : bad) EXPECT_FALSE(parseFrameHeader(b.data())) << int(b[1]) << " " << int(b[2]);
}

TEST(MpegFrame, SyncSkipsAStrayHeaderInJunk) {
  // A valid-looking header in the junk, not followed by frames, must not be taken for sync.
  std::vector<std::uint8_t> file = {0x00, 0xFF, 0xFB, 0x90, 0x64, 0x12, 0x34};
  file.resize(700, 0x55);
  std::size_t audio = file.size();
  appendFrames(file, {0xFF, 0xFB, 0x90, 0x64}, 20);
  MemorySource source(file);
  auto first = findFirstFrame(source, 0, file.size());
  ASSERT_TRUE(first);
  EXPECT_EQ(first->offset, audio);
}

TEST(MpegFrame, LengthFromStreamSizeOrVbrHeaders) {
  struct Case {
    const char* shows;
    std::vector<std::uint8_t> file;
    std::uint32_t lengthMs, kbps;
  } cases[] = {
      // 100 frames of 417/418 bytes at 128 kbps: length from the byte count.
      {"CBR", cbrFile({0xFF, 0xFB, 0x90, 0x64}, 100), 2606, 128},
      // Xing says 1000 frames of 1152 samples at 44.1 kHz whatever the file size.
      {"Xing", xingFile("Xing", 1000, 500000), 26122, 153},
      {"Info", xingFile("Info", 1000, 0), 26122, 0},
      {"Xing without frame count", xingFile("Xing", 0, 0), 0, 128},
      {"VBRI", vbriFile(2000, 1000000), 52245, 153},
      // Layer II at 192 kbps: 50 frames of 626 bytes.
      {"MP2", cbrFile({0xFF, 0xFD, 0xA0, 0x04}, 50), 1304, 192},
  };
  for (auto& c : cases) {
    MemorySource source(c.file);
    auto file = readMp3(source);
    ASSERT_TRUE(file.info.recognised) << c.shows;
    EXPECT_EQ(file.info.lengthMs, c.lengthMs) << c.shows;
    if (c.kbps != 0) {
      EXPECT_EQ(file.info.bitrateKbps, c.kbps) << c.shows;
    }
  }
}

TEST(MpegFrame, HostileInputsReadWhatIsThere) {
  std::vector<std::vector<std::uint8_t>> inputs = {
      {},
      {'I', 'D', '3'},
      {'I', 'D', '3', 4, 0, 0, 0x7F, 0x7F, 0x7F, 0x7F},  // claims 256 MB
      {0xFF, 0xFB, 0x90},
      std::vector<std::uint8_t>(5000, 0xFF),
  };
  for (const auto& input : inputs) {
    MemorySource source(input);
    auto file = readMp3(source);
    EXPECT_FALSE(file.info.recognised);
    EXPECT_LE(source.bytesRead(), input.size() * 4 + 64);
  }
}

}  // namespace
}  // namespace orvane::codec::mp3
