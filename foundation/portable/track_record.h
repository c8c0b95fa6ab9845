#pragma once
// The 648-byte track record: the unit of the collection file, of the queue files, of the
// ".Previously Played" file and of the shared values "OvTrackShouldPlay" and "OvTrackPlaying".
// Its layout is a file format shared with the player; it must not change by a single byte.

#include <cstddef>
#include <cstdint>

namespace orvane {

inline constexpr std::size_t kTagChars = 100;   // artist, title, album
inline constexpr std::size_t kPathChars = 260;  // every path of the suite
inline constexpr std::size_t kMaxGenresPerTrack = 20;
inline constexpr std::int16_t kVolumeBoostAuto = 4000;  // "Auto", not yet measured

enum TrackFlags : std::uint32_t {
  TRACK_NEW = 1,
  TRACK_MISSING = 2,
  TRACK_INACTIVE = 4,
  TRACK_SPECIAL1 = 8,
  TRACK_SPECIAL2 = 16,
  TRACK_SPECIAL3 = 32,
  TRACK_SPECIAL4 = 64,
  TRACK_SPECIAL_MASK = TRACK_SPECIAL1 | TRACK_SPECIAL2 | TRACK_SPECIAL3 | TRACK_SPECIAL4,
};

#pragma pack(push, 1)
struct TrackRecord {
  char artist[kTagChars];
  char title[kTagChars];
  char album[kTagChars];
  char path[kPathChars];
  std::uint8_t preference;  // 0..9: 0.5 to 5 stars in half steps
  std::uint8_t padding561;
  std::int16_t bitrateKbps;
  std::uint32_t sampleRate;
  std::int16_t volumeBoost;  // kVolumeBoostAuto, or (v - 500) / 50 dB
  std::uint16_t genreIds[kMaxGenresPerTrack];
  std::int16_t year;
  std::uint8_t channels;
  std::uint8_t padding613[3];
  std::uint32_t fileSize;
  std::uint32_t lengthMs;
  std::uint32_t flags;
  std::uint32_t timesPlayed;
  std::uint64_t dateAdded;  // FILETIME, UTC
  // In a 32-bit build this word held a pointer to the type text. In files it means nothing:
  // readers ignore it and writers store 0. The text itself lives beside the record in memory.
  std::uint32_t typeTextSlot;
  std::uint8_t trackNumber;
  std::uint8_t padding645[3];
};
#pragma pack(pop)

static_assert(sizeof(TrackRecord) == 648);
static_assert(offsetof(TrackRecord, artist) == 0);
static_assert(offsetof(TrackRecord, title) == 100);
static_assert(offsetof(TrackRecord, album) == 200);
static_assert(offsetof(TrackRecord, path) == 300);
static_assert(offsetof(TrackRecord, preference) == 560);
static_assert(offsetof(TrackRecord, bitrateKbps) == 562);
static_assert(offsetof(TrackRecord, sampleRate) == 564);
static_assert(offsetof(TrackRecord, volumeBoost) == 568);
static_assert(offsetof(TrackRecord, genreIds) == 570);
static_assert(offsetof(TrackRecord, year) == 610);
static_assert(offsetof(TrackRecord, channels) == 612);
static_assert(offsetof(TrackRecord, fileSize) == 616);
static_assert(offsetof(TrackRecord, lengthMs) == 620);
static_assert(offsetof(TrackRecord, flags) == 624);
static_assert(offsetof(TrackRecord, timesPlayed) == 628);
static_assert(offsetof(TrackRecord, dateAdded) == 632);
static_assert(offsetof(TrackRecord, typeTextSlot) == 640);
static_assert(offsetof(TrackRecord, trackNumber) == 644);

inline constexpr std::size_t kTrackRecordSize = sizeof(TrackRecord);

}  // namespace orvane
