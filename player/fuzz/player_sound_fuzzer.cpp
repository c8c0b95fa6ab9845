// Arbitrary equalizer blocks, levels, sample formats and sample data through the player's sound
// shaping, and arbitrary command lines through its option reader and the lookout's minutes.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "player/portable/lookout_schedule.h"
#include "player/portable/player_options.h"
#include "player/portable/sound_shaping.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace orvane;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  parsePlayerCommandLine(text, PlayerOptions{});
  // Whatever the text, the wait it gives fits the clock's count.
  if (static_cast<std::uint64_t>(lookoutMinutes(text)) * 60000 > 0xFFFFFFFFull) __builtin_trap();

  constexpr std::size_t kHead = sizeof(std::int32_t) * kEqWords + 16;
  if (size < kHead) return 0;
  std::int32_t words[kEqWords];
  std::memcpy(words, data, sizeof(words));
  const std::uint8_t* p = data + sizeof(words);
  OutputLevels levels;
  std::memcpy(&levels.volume, p, 4);
  std::memcpy(&levels.balance, p + 4, 4);
  std::memcpy(&levels.volumeBoost, p + 8, 4);
  levels.mute = (p[12] & 1) != 0;
  static const std::uint16_t kBits[] = {8, 16, 24, 32, 12};
  PcmFormat format;
  format.bitsPerSample = kBits[p[13] % 5];
  format.channels = static_cast<std::uint16_t>(p[14] % 9);
  format.sampleRate = 1000u * (p[15] % 200);

  Equalizer equalizer;
  equalizer.configure(words, format.sampleRate, format.channels);
  std::vector<std::uint8_t> samples(data + kHead, data + size);
  shapePcm(samples.data(), samples.size(), format, channelGains(levels), &equalizer);
  return 0;
}
