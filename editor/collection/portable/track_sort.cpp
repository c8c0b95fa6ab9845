#include "editor/collection/portable/track_sort.h"

#include <utility>

#include "foundation/portable/text.h"

namespace orvane {
namespace {

char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

template <typename T>
ColumnOrder compareValues(T a, T b) {
  return {a < b, a == b};
}

ColumnOrder compareTexts(std::string_view a, std::string_view b) {
  int c = compareNoCase(a, b);
  return {c < 0, c == 0};
}

std::uint32_t stateOrder(std::uint32_t flags) {
  if (flags & TRACK_MISSING) return 4000000;
  if (flags & TRACK_NEW) return 1;
  if (flags & TRACK_INACTIVE) return 4;
  return flags;
}

std::uint64_t filetimeOf(const TrackRecord& r) { return r.dateAdded; }

}  // namespace

int compareNoCase(std::string_view a, std::string_view b) {
  std::size_t n = a.size() < b.size() ? a.size() : b.size();
  for (std::size_t i = 0; i < n; ++i) {
    auto x = static_cast<unsigned char>(lowerAscii(a[i]));
    auto y = static_cast<unsigned char>(lowerAscii(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

ColumnOrder compareByColumn(int column, const TrackEntry& ea, const TrackEntry& eb, const GenreTable* genres) {
  const TrackRecord& a = ea.record;
  const TrackRecord& b = eb.record;
  switch (column) {
    case kColumnState: return compareValues(stateOrder(a.flags), stateOrder(b.flags));
    case kColumnArtist: return compareTexts(fieldText(a.artist), fieldText(b.artist));
    case kColumnTrack: return compareTexts(fieldText(a.title), fieldText(b.title));
    case kColumnAlbum: return compareTexts(fieldText(a.album), fieldText(b.album));
    case kColumnFilename: return compareTexts(fieldText(a.path), fieldText(b.path));
    case kColumnGenre:
      if (genres == nullptr || !genres->exists()) return {false, false};
      return compareTexts(genres->genreText(a.genreIds), genres->genreText(b.genreIds));
    case kColumnType: {
      std::string_view ta = ea.typeText ? std::string_view(*ea.typeText) : std::string_view();
      std::string_view tb = eb.typeText ? std::string_view(*eb.typeText) : std::string_view();
      return compareTexts(ta, tb);
    }
    case kColumnPreference: return compareValues(a.preference, b.preference);
    case kColumnTrackNumber: return compareValues(a.trackNumber, b.trackNumber);
    case kColumnChannels:
      return compareValues(static_cast<std::int8_t>(a.channels), static_cast<std::int8_t>(b.channels));
    case kColumnKbps: return compareValues(a.bitrateKbps, b.bitrateKbps);
    case kColumnVolumeBoost: return compareValues(a.volumeBoost, b.volumeBoost);
    case kColumnYear: return compareValues(a.year, b.year);
    case kColumnLength: return compareValues(a.lengthMs, b.lengthMs);
    case kColumnKhz:
      return compareValues(static_cast<std::int32_t>(a.sampleRate), static_cast<std::int32_t>(b.sampleRate));
    case kColumnSize: return compareValues(a.fileSize, b.fileSize);
    case kColumnPlayed:
      return compareValues(static_cast<std::int32_t>(a.timesPlayed), static_cast<std::int32_t>(b.timesPlayed));
    case kColumnDateAdded: return compareValues(filetimeOf(a), filetimeOf(b));
    default: return {};
  }
}

int automaticSecondary(int column) {
  if (column == kColumnAlbum) return kColumnTrackNumber;
  if (column == kColumnArtist) return kColumnTrack;
  return kColumnArtist;
}

bool TrackLess::operator()(const TrackEntry& a, const TrackEntry& b) const {
  ColumnOrder first = compareByColumn(column_, a, b, genres_);
  if (!first.equal) return descending_ ? !first.less : first.less;
  int secondary = secondary_ == -1 ? automaticSecondary(column_) : secondary_;
  if (secondary == column_) return first.less;
  ColumnOrder second = compareByColumn(secondary, a, b, genres_);
  if (!second.equal) return second.less;
  if (secondary == kColumnAlbum) return compareByColumn(kColumnTrackNumber, a, b, genres_).less;
  return second.less;
}

}  // namespace orvane
