#include "menu/sound_player.h"

#include <windows.h>

#include "foundation/codec_host.h"
#include "foundation/portable/text.h"

namespace orvane {
namespace {
constexpr DWORD kPollMilliseconds = 25;
}  // namespace

SoundPlayer::SoundPlayer(CodecRegistry& codecs) : codecs_(codecs) {}

SoundPlayer::~SoundPlayer() {
  stopping_ = true;
  waitForAll();
  std::lock_guard guard(idleLock_);
  idleDevices_.clear();
}

void SoundPlayer::removeFinished() {
  for (auto it = soundPlayers_.begin(); it != soundPlayers_.end();) {
    if ((*it)->finished) {
      if ((*it)->thread.joinable()) (*it)->thread.join();
      it = soundPlayers_.erase(it);
    } else {
      ++it;
    }
  }
}

bool SoundPlayer::playSoundFile(const char* path) {
  removeFinished();
  if (path == nullptr || path[0] == '\0' || soundPlayers_.size() >= kMaxSounds) return false;
  auto sound = std::make_unique<Sound>();
  copyBounded(sound->path, path);
  Sound* raw = sound.get();
  try {
    raw->thread = std::thread([this, raw] { play(*raw); });
  } catch (...) {
    return false;  // no thread could be made: the sound is dropped
  }
  soundPlayers_.push_back(std::move(sound));
  return true;
}

std::size_t SoundPlayer::runningSounds() {
  removeFinished();
  return soundPlayers_.size();
}

void SoundPlayer::waitForAll() {
  for (auto& sound : soundPlayers_) {
    if (sound->thread.joinable()) sound->thread.join();
  }
  soundPlayers_.clear();
}

std::size_t SoundPlayer::idleDeviceCount() const {
  std::lock_guard guard(idleLock_);
  return idleDevices_.size();
}

std::unique_ptr<WaveOutDevice> SoundPlayer::takeIdleDevice(const CodecWaveFormat& format) {
  std::lock_guard guard(idleLock_);
  // A device plays only the format it was opened with; another format would sound wrong.
  for (auto it = idleDevices_.begin(); it != idleDevices_.end(); ++it) {
    if ((*it)->sameFormat(format)) {
      std::unique_ptr<WaveOutDevice> device = std::move(*it);
      idleDevices_.erase(it);
      return device;
    }
  }
  return nullptr;
}

void SoundPlayer::keepIdleDevice(std::unique_ptr<WaveOutDevice> device) {
  std::lock_guard guard(idleLock_);
  idleDevices_.push_back(std::move(device));
}

void SoundPlayer::play(Sound& sound) {
  try {
    const CodecPlugin* codec = codecs_.pluginForPath(sound.path);
    if (codec != nullptr && codec->createANewDecoderObject != nullptr && codec->outputWantsABlockOfData != nullptr) {
      CodecDecoderInfo info{};
      void* decoder = codec->createANewDecoderObject(sound.path, &info);
      if (decoder != nullptr && info.error == 0) {
        std::unique_ptr<WaveOutDevice> device;
        if (info.producesWaveData) {
          device = takeIdleDevice(info.format);
          if (!device) {
            device = std::make_unique<WaveOutDevice>();
            if (device->open(info.format) != WaveOutDevice::OpenResult::kOpened) device.reset();
          }
        }
        std::int32_t ended = 0;
        if (device) {
          for (;;) {
            void* block = nullptr;
            std::uint32_t size = 0;
            const bool allFree = device->freeBuffers(block, size);
            if ((ended != 0 || stopping_) && allFree) break;
            if (stopping_) device->reset();
            if (block != nullptr && ended == 0 && !stopping_) {
              device->queueBuffer(block, codec->outputWantsABlockOfData(decoder, block, size, &ended));
            }
            ::Sleep(kPollMilliseconds);
          }
          keepIdleDevice(std::move(device));
        } else if (!info.producesWaveData) {
          // A decoder without samples runs on its own clock until the sound's time has passed.
          while (ended == 0 && !stopping_) {
            codec->outputWantsABlockOfData(decoder, nullptr, 0, &ended);
            ::Sleep(kPollMilliseconds);
          }
        }
      }
      if (decoder != nullptr && codec->deleteADecoderObject != nullptr) codec->deleteADecoderObject(decoder);
    }
  } catch (...) {
    // Nothing leaves a thread entry; the sound just ends.
  }
  sound.finished = true;
}

}  // namespace orvane
