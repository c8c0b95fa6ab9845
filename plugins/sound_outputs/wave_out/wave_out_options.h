#pragma once
// The "Wave Out" plug-in's settings, in the suite's settings key: "WaveOutDevice" (the device's
// name; empty: the wave mapper) and "WaveOutBlockMs" (the length of each of the five blocks),
// and the options page that edits them.

#include <cstdint>
#include <string>

#include "plugins/sound_outputs/wave_out/wave_out_stream.h"

namespace orvane::waveout {

inline constexpr std::uint32_t kMinBlockMilliseconds = 100;
inline constexpr std::uint32_t kMaxBlockMilliseconds = 2000;

struct WaveOutSettings {
  std::string deviceName;  // empty: the default device
  std::uint32_t blockMilliseconds = kWaveBlockMilliseconds;
};

WaveOutSettings readSettings();
void writeSettings(const WaveOutSettings& settings);
// The settings as a stream opens with them: a device no longer present falls back to the
// default one, a length out of range is held to it.
StreamOptions streamOptions(const WaveOutSettings& settings);

// The modal options page; writes the settings when the user presses "OK".
void showOptionsPage();

}  // namespace orvane::waveout
