#include "menu/sound_player.h"

#include <gtest/gtest.h>
#include <mmsystem.h>

#include <cstring>
#include <vector>

#include "foundation/codec_host.h"
#include "testing/test_support.h"

namespace orvane {
namespace {

// A PCM file of the given format holding a quarter second of silence.
bool writeSilence(const std::string& path, std::uint16_t channels, std::uint32_t rate) {
  const std::uint16_t align = static_cast<std::uint16_t>(channels * 2);
  const std::uint32_t dataBytes = rate / 4 * align;
  std::vector<std::uint8_t> file(44 + dataBytes, 0);
  auto put32 = [&](std::size_t at, std::uint32_t v) { std::memcpy(&file[at], &v, 4); };
  auto put16 = [&](std::size_t at, std::uint16_t v) { std::memcpy(&file[at], &v, 2); };
  std::memcpy(&file[0], "RIFF", 4);
  put32(4, 36 + dataBytes);
  std::memcpy(&file[8], "WAVEfmt ", 8);
  put32(16, 16);
  put16(20, 1);
  put16(22, channels);
  put32(24, rate);
  put32(28, rate * align);
  put16(32, align);
  put16(34, 16);
  std::memcpy(&file[36], "data", 4);
  put32(40, dataBytes);
  return testing::writeFileBytes(path, file.data(), file.size());
}

class SoundPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sounds = testing::installDir() + "menusounds\\";
    if (::GetFileAttributesA((sounds + "Shoot.wav").c_str()) == INVALID_FILE_ATTRIBUTES) {
      GTEST_SKIP() << "the built sounds are not installed in " << sounds;
    }
    ASSERT_FALSE(codecs.plugins().empty()) << "the codecs are installed";
  }
  bool haveDevice() {
    WAVEFORMATEX format{WAVE_FORMAT_PCM, 1, 22050, 44100, 2, 16, 0};
    HWAVEOUT probe = nullptr;
    if (::waveOutOpen(&probe, WAVE_MAPPER, &format, 0, 0, CALLBACK_NULL) != MMSYSERR_NOERROR) return false;
    ::waveOutClose(probe);
    return true;
  }

  std::string sounds;
  CodecRegistry codecs{testing::installDir() + "Multiplayer\\Input\\"};
  testing::TempFolder files;
};

TEST_F(SoundPlayerTest, AFileNoCodecReadsPlaysNothingAndEndsAtOnce) {
  SoundPlayer player(codecs);
  testing::writeFileBytes(files.file("beep.xyz"), "RIFF", 4);
  EXPECT_TRUE(player.playSoundFile(files.file("beep.xyz").c_str()));
  EXPECT_TRUE(player.playSoundFile(files.file("missing.wav").c_str()));
  ASSERT_TRUE(testing::pumpUntil([&] { return player.runningSounds() == 0; }, std::chrono::seconds(2)));
  EXPECT_EQ(player.idleDeviceCount(), 0u);
  EXPECT_FALSE(player.playSoundFile(""));
}

TEST_F(SoundPlayerTest, OverlappingSoundsLeaveTwoIdleDevicesWhichTheNextSoundsReuse) {
  if (!haveDevice()) GTEST_SKIP() << "this machine has no wave-out device";
  SoundPlayer player(codecs);
  ASSERT_TRUE(player.playSoundFile((sounds + "Die.wav").c_str()));
  ASSERT_TRUE(player.playSoundFile((sounds + "Shoot.wav").c_str()));
  EXPECT_EQ(player.runningSounds(), 2u) << "both play at once";
  player.waitForAll();
  EXPECT_EQ(player.idleDeviceCount(), 2u);

  ASSERT_TRUE(player.playSoundFile((sounds + "move1.wav").c_str()));
  player.waitForAll();
  EXPECT_EQ(player.idleDeviceCount(), 2u) << "a device of the same format was reused";
}

TEST_F(SoundPlayerTest, ASoundOfAnotherFormatGetsADeviceOfItsOwn) {
  if (!haveDevice()) GTEST_SKIP() << "this machine has no wave-out device";
  ASSERT_TRUE(writeSilence(files.file("stereo.wav"), 2, 44100));
  SoundPlayer player(codecs);
  ASSERT_TRUE(player.playSoundFile((sounds + "move2.wav").c_str()));
  player.waitForAll();
  ASSERT_EQ(player.idleDeviceCount(), 1u);
  ASSERT_TRUE(player.playSoundFile(files.file("stereo.wav").c_str()));
  player.waitForAll();
  EXPECT_EQ(player.idleDeviceCount(), 2u) << "the mono device was not taken for stereo sound";
}

TEST_F(SoundPlayerTest, SoundsBeyondTheLimitAreDropped) {
  if (!haveDevice()) GTEST_SKIP() << "this machine has no wave-out device";
  SoundPlayer player(codecs);
  int started = 0;
  for (int i = 0; i < 24; ++i) started += player.playSoundFile((sounds + "Die.wav").c_str());
  EXPECT_EQ(started, static_cast<int>(SoundPlayer::kMaxSounds));
}

}  // namespace
}  // namespace orvane
