#include "editor/bench/portable/speed_collection.h"

#include <algorithm>
#include <random>

#include "editor/collection/portable/track_sort.h"
#include "foundation/portable/text.h"

namespace orvane::bench {
namespace {

// Only the engine's raw output is used: it is the same in every standard library, where the
// distributions are not.
class Draw {
 public:
  explicit Draw(std::uint32_t seed) : engine_(seed) {}
  std::uint32_t below(std::uint32_t n) { return static_cast<std::uint32_t>(engine_() % n); }
  const char* pick(const char* const* words, std::size_t count) { return words[below(static_cast<std::uint32_t>(count))]; }

 private:
  std::mt19937 engine_;
};

constexpr const char* kFirst[] = {"Amber", "Blue", "Crimson", "Silent", "Electric", "Golden", "Hollow", "Iron",
                                  "Velvet", "Northern", "Paper", "Quiet", "Rusty", "Seventh", "Wild", "Young"};
constexpr const char* kSecond[] = {"Rivers", "Owls", "Machines", "Harbour", "Saints", "Lanterns", "Engines",
                                   "Tides", "Orchard", "Sparrows", "Pilots", "Echoes", "Wolves", "Choir"};
constexpr const char* kWords[] = {"love", "night", "fire", "rain", "heart", "road", "light", "dream", "river",
                                  "song", "home", "stone", "summer", "ghost", "city", "morning", "shadow", "gold",
                                  "wire", "glass", "winter", "ocean", "dance", "storm"};
constexpr const char* kExtensions[] = {".mp3", ".mp3", ".mp3", ".mp3", ".ogg", ".flac", ".wav", ".wma"};

template <std::size_t N>
constexpr std::size_t countOf(const char* const (&)[N]) {
  return N;
}

}  // namespace

std::vector<TrackRecord> makeSpeedCollection(std::size_t count, std::uint32_t seed) {
  Draw draw(seed);
  std::vector<TrackRecord> records(count);
  const std::uint32_t artists = static_cast<std::uint32_t>(std::max<std::size_t>(count / 40, 1));
  for (std::size_t i = 0; i < count; ++i) {
    TrackRecord& r = records[i];
    r = TrackRecord{};
    const std::uint32_t artistNumber = draw.below(artists);
    std::string artist = std::string(kFirst[artistNumber % countOf(kFirst)]) + " " +
                         kSecond[(artistNumber / countOf(kFirst)) % countOf(kSecond)];
    if (artistNumber >= countOf(kFirst) * countOf(kSecond)) artist += " " + std::to_string(artistNumber);
    std::string album = std::string(draw.pick(kWords, countOf(kWords))) + " of " +
                        draw.pick(kWords, countOf(kWords)) + " " + std::to_string(draw.below(12) + 1);
    album[0] = static_cast<char>(album[0] - 'a' + 'A');
    std::string title = draw.pick(kWords, countOf(kWords));
    const std::uint32_t words = draw.below(4);
    for (std::uint32_t w = 0; w < words; ++w) title += std::string(" ") + draw.pick(kWords, countOf(kWords));
    title[0] = static_cast<char>(title[0] - 'a' + 'A');
    const std::uint8_t number = static_cast<std::uint8_t>(draw.below(18) + 1);
    copyBounded(r.artist, artist);
    copyBounded(r.album, album);
    copyBounded(r.title, title);
    copyBounded(r.path, "C:\\Music\\" + artist + "\\" + album + "\\" + std::to_string(number) + " " + title +
                            " " + std::to_string(i) + draw.pick(kExtensions, countOf(kExtensions)));
    r.trackNumber = number;
    r.lengthMs = 60000 + draw.below(540000);
    r.fileSize = 1000000 + draw.below(12000000);
    r.bitrateKbps = static_cast<std::int16_t>(draw.below(3) == 0 ? 320 : 192);
    r.sampleRate = 44100;
    r.channels = 2;
    r.preference = static_cast<std::uint8_t>(draw.below(10));
    r.volumeBoost = draw.below(3) == 0 ? kVolumeBoostAuto : static_cast<std::int16_t>(300 + draw.below(400));
    r.year = static_cast<std::int16_t>(1955 + draw.below(70));
    r.timesPlayed = draw.below(50);
    r.dateAdded = 133000000000000000ull + std::uint64_t{draw.below(1000000)} * 10000000ull;
    r.flags = draw.below(20) == 0 ? static_cast<std::uint32_t>(TRACK_NEW) : 0u;
  }
  // Saving sorts by Artist, so a stored collection is in that order.
  std::stable_sort(records.begin(), records.end(),
                   [](const TrackRecord& a, const TrackRecord& b) { return compareNoCase(a.artist, b.artist) < 0; });
  return records;
}

SearchTexts speedSearchTexts(const std::vector<TrackRecord>& records) {
  SearchTexts texts;
  // The artist of a row near the end: each keystroke of it scans most of the list before landing.
  if (!records.empty()) texts.late = std::string(fieldText(records[records.size() - records.size() / 50 - 1].artist));
  texts.none = "zq no such words";
  return texts;
}

}  // namespace orvane::bench
