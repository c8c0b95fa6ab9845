#pragma once
// Short sound files played in the background (the credits game's sounds): each on a thread of
// its own, decoded by the codec plug-in for its extension and sent to a wave-out device with
// five rotating 600 ms buffers, polled every 25 ms. Devices stay open after a sound and wait in
// the idle list for the next sound of the same wave format.

#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "foundation/portable/track_record.h"
#include "menu/wave_out_device.h"

namespace orvane {

class CodecRegistry;

class SoundPlayer {
 public:
  // Sounds beyond this many at once are dropped, so a burst never blocks the caller.
  static constexpr std::size_t kMaxSounds = 16;

  explicit SoundPlayer(CodecRegistry& codecs);
  // Ends the sounds still playing, waits for their threads and closes the idle devices.
  ~SoundPlayer();
  SoundPlayer(const SoundPlayer&) = delete;
  SoundPlayer& operator=(const SoundPlayer&) = delete;

  // Starts playing a file and returns at once; false when the sound was dropped. Called from
  // one thread (the window's).
  bool playSoundFile(const char* path);
  // Threads still running, after the finished ones are freed.
  std::size_t runningSounds();
  // Waits until every sound has ended (for tests and the end of a page).
  void waitForAll();
  std::size_t idleDeviceCount() const;

 private:
  struct Sound {
    char path[kPathChars] = {};
    std::atomic<bool> finished{false};
    std::thread thread;
  };

  void play(Sound& sound);
  std::unique_ptr<WaveOutDevice> takeIdleDevice(const CodecWaveFormat& format);
  void keepIdleDevice(std::unique_ptr<WaveOutDevice> device);
  void removeFinished();

  CodecRegistry& codecs_;
  std::vector<std::unique_ptr<Sound>> soundPlayers_;  // changed by the calling thread only
  mutable std::mutex idleLock_;
  std::vector<std::unique_ptr<WaveOutDevice>> idleDevices_;  // guarded by idleLock_
  std::atomic<bool> stopping_{false};
};

}  // namespace orvane
