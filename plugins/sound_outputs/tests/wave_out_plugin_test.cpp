// The installed "Wave Out" library, loaded as a host loads it and driven through its entries.
#include <windows.h>
#include <mmsystem.h>

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "foundation/portable/sound_output_plugin.h"
#include "foundation/settings_store.h"
#include "testing/test_support.h"

namespace orvane {
namespace {

constexpr CodecWaveFormat kMono22k{1, 1, 22050, 44100, 2, 16, 0};
using settings::kSettingsKey;

DWORD storedNumber(const char* name) {
  DWORD value = 0, size = sizeof(value);
  ::RegGetValueA(HKEY_CURRENT_USER, kSettingsKey, name, RRF_RT_REG_DWORD, nullptr, &value, &size);
  return value;
}

std::string storedText(const char* name) {
  char text[64] = "unset";
  DWORD size = sizeof(text);
  ::RegGetValueA(HKEY_CURRENT_USER, kSettingsKey, name, RRF_RT_REG_SZ, nullptr, text, &size);
  return text;
}

struct WaveOutLibrary {
  HMODULE module = nullptr;
  SoundOutCreateANewSoundOutObject create = nullptr;
  SoundOutDeleteASoundOutObject destroy = nullptr;
  SoundOutServiceCall service = nullptr;
  SoundOutANewDataBlockArrived write = nullptr;
  SoundOutShowAboutOptionsPage options = nullptr;
  SoundOutHowManyBytesHaveBeenWritten played = nullptr;
  SoundOutSkipTo skipTo = nullptr;
  SoundOutSetVolume setVolume = nullptr;
  SoundOutPause pause = nullptr;
  SoundOutUnPause unpause = nullptr;

  template <typename T>
  void find(T& entry, const char* name) {
    entry = reinterpret_cast<T>(reinterpret_cast<void*>(::GetProcAddress(module, name)));
  }
  bool load(const std::string& path) {
    module = ::LoadLibraryA(path.c_str());
    if (module == nullptr) return false;
    find(create, "CreateANewSoundOutObject");
    find(destroy, "DeleteASoundOutObject");
    find(service, "ServiceCall");
    find(write, "ANewDataBlockArrived");
    find(options, "ShowAboutOptionsPage");
    find(played, "HowManyBytesHaveBeenWritten");
    find(skipTo, "SkipTo");
    find(setVolume, "SetVolume");
    find(pause, "Pause");
    find(unpause, "UnPause");
    return true;
  }
  bool complete() const {
    return create && destroy && service && write && options && played && skipTo && setVolume && pause && unpause;
  }
  ~WaveOutLibrary() {
    if (module != nullptr) ::FreeLibrary(module);
  }
};

class WaveOutPluginTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string path = testing::installDir() + "SoundOutputs\\Wave Out.dll";
    if (::GetFileAttributesA(path.c_str()) == INVALID_FILE_ATTRIBUTES) GTEST_SKIP() << "not installed: " << path;
    ASSERT_TRUE(library.load(path));
    ASSERT_TRUE(library.complete()) << "every entry is exported under its plain name";
    WAVEFORMATEX format{WAVE_FORMAT_PCM, 1, 22050, 44100, 2, 16, 0};
    HWAVEOUT probe = nullptr;
    if (::waveOutOpen(&probe, WAVE_MAPPER, &format, 0, 0, CALLBACK_NULL) != MMSYSERR_NOERROR) {
      GTEST_SKIP() << "this machine has no wave-out device";
    }
    ::waveOutClose(probe);
  }
  void* open(const CodecWaveFormat& format = kMono22k) {
    std::int32_t error = -1;
    void* output = library.create(&format, &error);
    EXPECT_EQ(error, 0);
    return output;
  }
  bool playedReaches(void* output, std::uint32_t bytes) {
    return testing::pumpUntil([&] {
      library.service(output);
      return library.played(output) >= bytes;
    });
  }

  testing::CleanSettings settings;
  WaveOutLibrary library;
};

TEST_F(WaveOutPluginTest, PlaysWhatItIsGivenAndHandsTheSlotsBack) {
  void* output = open();
  ASSERT_NE(output, nullptr);
  EXPECT_EQ(library.service(output), 5) << "five free blocks to begin with";
  const std::vector<std::uint8_t> tenth(4410, 0);  // 100 ms
  for (int i = 0; i < 5; ++i) ASSERT_EQ(library.write(output, tenth.data(), 4410), 4410u) << i;
  EXPECT_EQ(library.write(output, tenth.data(), 4410), 0u) << "all five are queued until a service call";
  EXPECT_TRUE(library.setVolume(output, 50, 100));
  ASSERT_TRUE(playedReaches(output, 5 * 4410));
  EXPECT_EQ(library.played(output), 5u * 4410);
  EXPECT_TRUE(testing::pumpUntil([&] { return library.service(output) == 5; }));
  library.destroy(output);
}

TEST_F(WaveOutPluginTest, DataIsCutToWholeFramesAndOneBlock) {
  void* output = open();
  ASSERT_NE(output, nullptr);
  const std::uint8_t odd[3] = {};
  ASSERT_EQ(library.write(output, odd, 3), 2u) << "one whole frame of two bytes";
  ASSERT_TRUE(playedReaches(output, 2));
  EXPECT_EQ(library.played(output), 2u);
  EXPECT_EQ(library.write(output, odd, 1), 0u) << "less than a frame queues nothing";
  EXPECT_EQ(library.write(output, nullptr, 100), 0u);

  const std::vector<std::uint8_t> second(44100, 0);
  ASSERT_EQ(library.write(output, second.data(), 44100), 26460u)
      << "a block holds 600 ms; the rest is the caller's to send again";
  ASSERT_TRUE(playedReaches(output, 2 + 26460));
  EXPECT_EQ(library.played(output), 2u + 26460);
  library.destroy(output);
}

TEST_F(WaveOutPluginTest, SkipDropsTheQueueAndCountsFromThePosition) {
  void* output = open();
  ASSERT_NE(output, nullptr);
  ASSERT_TRUE(library.pause(output));
  const std::vector<std::uint8_t> tenth(4410, 0);
  for (int i = 0; i < 5; ++i) ASSERT_EQ(library.write(output, tenth.data(), 4410), 4410u);
  ASSERT_TRUE(library.skipTo(output, 1500));
  EXPECT_EQ(library.service(output), 5) << "the queued blocks were dropped";
  EXPECT_EQ(library.played(output), 66150u) << "1.5 s of 22,050 frames of two bytes";
  ASSERT_TRUE(library.unpause(output));
  ASSERT_EQ(library.write(output, tenth.data(), 4410), 4410u);
  ASSERT_TRUE(playedReaches(output, 66150 + 4410));
  library.destroy(output);
}

TEST_F(WaveOutPluginTest, AFormatTheDeviceRefusesGivesNoOutput) {
  const struct {
    CodecWaveFormat format;
    const char* shows;
  } refused[] = {
      {{0x7777, 2, 44100, 176400, 4, 16, 0}, "an unknown format tag"},
      {{1, 0, 44100, 0, 0, 16, 0}, "no channels"},
      {{1, 2, 0, 0, 4, 16, 0}, "no sample rate"},
  };
  for (const auto& row : refused) {
    std::int32_t error = 0;
    EXPECT_EQ(library.create(&row.format, &error), nullptr) << row.shows;
    EXPECT_EQ(error, 1) << row.shows;
  }
  std::int32_t error = 0;
  EXPECT_EQ(library.create(nullptr, &error), nullptr);
  EXPECT_EQ(error, 1);
  EXPECT_EQ(library.service(nullptr), 0) << "every entry takes a null output";
  EXPECT_EQ(library.write(nullptr, "ab", 2), 0u);
  library.destroy(nullptr);
}

// Runs the options page on a thread of its own, fills it in on this one and presses a button.
void answerOptionsPage(WaveOutLibrary& library, const char* blockText, int button) {
  std::atomic<bool> done{false};
  std::thread page([&] {
    library.options();
    done = true;
  });
  HWND dialog = nullptr;
  // Shown only once its controls are filled in.
  testing::pumpUntil([&] {
    dialog = ::FindWindowA("#32770", "Wave Out");
    return dialog != nullptr && ::IsWindowVisible(dialog);
  });
  ASSERT_NE(dialog, nullptr) << "the options page opened";
  HWND devices = ::GetDlgItem(dialog, 101);
  EXPECT_GE(::SendMessageA(devices, CB_GETCOUNT, 0, 0), 1) << "the default device at least";
  ::SendMessageA(devices, CB_SETCURSEL, 0, 0);
  ::SetDlgItemTextA(dialog, 102, blockText);
  ::PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
  testing::pumpUntil([&] { return done.load(); });
  page.join();
}

TEST_F(WaveOutPluginTest, TheOptionsPageSetsTheBlockLengthANewOutputUses) {
  const struct {
    const char* typed;
    int button;
    std::uint32_t stored;
    const char* shows;
  } rows[] = {
      {"250", IDOK, 250, "a length in range is kept"},
      {"99999999999999999999", IDOK, 250, "twenty digits do not read: the old length stays"},
      {"5", IDOK, 100, "too short is held to 100"},
      {"700", IDCANCEL, 100, "Cancel writes nothing"},
      {"250", IDOK, 250, "back to 250 for the output below"},
  };
  for (const auto& row : rows) {
    answerOptionsPage(library, row.typed, row.button);
    EXPECT_EQ(storedNumber("WaveOutBlockMs"), row.stored) << row.shows;
  }
  EXPECT_EQ(storedText("WaveOutDevice"), "") << "the default device is stored as an empty name";

  void* output = open();
  ASSERT_NE(output, nullptr);
  const std::vector<std::uint8_t> second(44100, 0);
  ASSERT_EQ(library.write(output, second.data(), 44100), 11024u);
  ASSERT_TRUE(playedReaches(output, 11024));
  EXPECT_EQ(library.played(output), 11024u) << "a block now holds the whole frames of 250 ms";
  library.destroy(output);
}

}  // namespace
}  // namespace orvane
