#include "editor/collection/portable/track_sort.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <system_error>
#include <thread>
#include <type_traits>
#include <utility>

#include "foundation/portable/prefetch.h"
#include "foundation/portable/text.h"

namespace orvane {
namespace {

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

// An unsigned key in the order of a value of any integer type.
template <typename T>
std::uint64_t orderKey(T value) {
  if constexpr (std::is_signed_v<T>) {
    return static_cast<std::uint64_t>(static_cast<std::int64_t>(value)) ^ (std::uint64_t{1} << 63);
  } else {
    return static_cast<std::uint64_t>(value);
  }
}

}  // namespace

bool isTextColumn(int column) {
  switch (column) {
    case kColumnArtist:
    case kColumnTrack:
    case kColumnAlbum:
    case kColumnFilename:
    case kColumnGenre:
    case kColumnType: return true;
    default: return false;
  }
}

std::string_view columnText(int column, const TrackEntry& entry, const GenreTable* genres, std::string& scratch) {
  const TrackRecord& r = entry.record;
  switch (column) {
    case kColumnArtist: return fieldText(r.artist);
    case kColumnTrack: return fieldText(r.title);
    case kColumnAlbum: return fieldText(r.album);
    case kColumnFilename: return fieldText(r.path);
    case kColumnGenre:
      if (genres == nullptr) return {};
      scratch = genres->genreText(r.genreIds);
      return scratch;
    case kColumnType: return entry.typeText ? std::string_view(*entry.typeText) : std::string_view();
    default: return {};
  }
}

std::uint64_t columnValueKey(int column, const TrackEntry& entry) {
  const TrackRecord& r = entry.record;
  switch (column) {
    case kColumnState: return orderKey(stateOrder(r.flags));
    case kColumnPreference: return orderKey(r.preference);
    case kColumnTrackNumber: return orderKey(r.trackNumber);
    case kColumnChannels: return orderKey(static_cast<std::int8_t>(r.channels));
    case kColumnKbps: return orderKey(r.bitrateKbps);
    case kColumnVolumeBoost: return orderKey(r.volumeBoost);
    case kColumnYear: return orderKey(r.year);
    case kColumnLength: return orderKey(r.lengthMs);
    case kColumnKhz: return orderKey(static_cast<std::int32_t>(r.sampleRate));
    case kColumnSize: return orderKey(r.fileSize);
    case kColumnPlayed: return orderKey(static_cast<std::int32_t>(r.timesPlayed));
    case kColumnDateAdded: return orderKey(r.dateAdded);
    default: return 0;
  }
}

ColumnOrder compareByColumn(int column, const TrackEntry& a, const TrackEntry& b, const GenreTable* genres) {
  if (column == kColumnGenre && (genres == nullptr || !genres->exists())) return {false, false};
  if (!isTextColumn(column)) return compareValues(columnValueKey(column, a), columnValueKey(column, b));
  std::string scratchA, scratchB;
  return compareTexts(columnText(column, a, genres, scratchA), columnText(column, b, genres, scratchB));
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

namespace {

// Asks for the bytes a column reads of the record a few rows on.
ORVANE_ALWAYS_INLINE void prefetchAhead(const std::vector<const TrackEntry*>& entries, std::size_t i, int column) {
  constexpr std::size_t kAhead = 16;
  if (i + kAhead >= entries.size()) return;
  const TrackRecord& r = entries[i + kAhead]->record;
  const char* at = column == kColumnArtist  ? r.artist
                   : column == kColumnTrack ? r.title
                   : column == kColumnAlbum ? r.album
                   : column == kColumnFilename ? r.path
                                               : reinterpret_cast<const char*>(&r.flags);
  prefetchForRead(at);
}

// Ranks of texts in compareNoCase order, equal texts sharing one rank. The texts are folded into
// one block first, so ordering them reads memory in one place instead of the records.
std::vector<std::uint64_t> textRanks(const std::vector<const TrackEntry*>& entries, int column, const GenreTable* genres) {
  struct Text {
    std::uint64_t prefix;  // the first eight folded bytes, the first one highest
    std::size_t offset;
    std::uint32_t length;
    std::uint32_t index;
  };
  std::vector<Text> texts(entries.size());
  std::string folded;
  folded.reserve(entries.size() * 32);
  std::string scratch;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    prefetchAhead(entries, i, column);
    const std::string_view text = columnText(column, *entries[i], genres, scratch);
    Text& t = texts[i];
    t.offset = folded.size();
    t.length = static_cast<std::uint32_t>(text.size());
    t.index = static_cast<std::uint32_t>(i);
    folded.resize(folded.size() + text.size());
    char* out = folded.data() + t.offset;
    for (std::size_t k = 0; k < text.size(); ++k) out[k] = lowerAscii(text[k]);
    std::uint64_t prefix = 0;
    for (std::size_t k = 0; k < 8; ++k)
      prefix = prefix << 8 | (k < text.size() ? static_cast<unsigned char>(out[k]) : 0u);
    t.prefix = prefix;
  }
  // Bytes past a text's end count as 0 in the prefix, so texts whose prefixes differ are in the
  // order of their prefixes; equal prefixes are settled by the whole folded texts, whose byte
  // order is compareNoCase's.
  const std::string_view all(folded);
  auto order = [all](const Text& a, const Text& b) {
    if (a.prefix != b.prefix) return a.prefix < b.prefix;
    return all.substr(a.offset, a.length) < all.substr(b.offset, b.length);
  };
  std::sort(texts.begin(), texts.end(), order);
  std::vector<std::uint64_t> ranks(entries.size());
  std::uint64_t rank = 0;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (i > 0 && order(texts[i - 1], texts[i])) ++rank;
    ranks[texts[i].index] = rank;
  }
  return ranks;
}

// Each column's keys for one sort. The columns both passes need are ranked side by side first:
// ranking texts is most of a sort's work, and the columns do not depend on each other.
class ColumnKeys {
 public:
  ColumnKeys(const std::vector<const TrackEntry*>& entries, const GenreTable* genres) : entries_(entries), genres_(genres) {}

  void prepare(std::initializer_list<int> columns) {
    std::vector<int> wanted;
    for (int column : columns)
      if (!keys_[slotOf(column)] && std::find(wanted.begin(), wanted.end(), column) == wanted.end()) wanted.push_back(column);
    std::vector<std::thread> workers;
    std::vector<std::vector<std::uint64_t>> made(wanted.size());
    for (std::size_t i = 1; i < wanted.size(); ++i) {
      try {
        workers.emplace_back([this, &made, &wanted, i] { made[i] = make(wanted[i]); });
      } catch (const std::system_error&) {
        made[i] = make(wanted[i]);  // no thread to spare: rank it here
      }
    }
    if (!wanted.empty()) made[0] = make(wanted[0]);
    for (std::thread& worker : workers) worker.join();
    for (std::size_t i = 0; i < wanted.size(); ++i) keys_[slotOf(wanted[i])] = std::move(made[i]);
  }

  const std::vector<std::uint64_t>& of(int column) {
    std::optional<std::vector<std::uint64_t>>& keys = keys_[slotOf(column)];
    if (!keys) keys = make(column);
    return *keys;
  }

 private:
  static std::size_t slotOf(int column) {
    return column >= 0 && column < kColumnCount ? static_cast<std::size_t>(column) : kColumnCount;
  }

  std::vector<std::uint64_t> make(int column) const {
    if (isTextColumn(column)) return textRanks(entries_, column, genres_);
    std::vector<std::uint64_t> keys(entries_.size());
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      prefetchAhead(entries_, i, column);
      keys[i] = columnValueKey(column, *entries_[i]);
    }
    return keys;
  }

  const std::vector<const TrackEntry*>& entries_;
  const GenreTable* genres_;
  std::array<std::optional<std::vector<std::uint64_t>>, kColumnCount + 1> keys_;
};

int secondaryOf(int column, int secondaryChoice) {
  return secondaryChoice == -1 ? automaticSecondary(column) : secondaryChoice;
}

// One pass's comparison as three keys compared in turn: the column (flipped when descending),
// the secondary column, and Track Number after a secondary Album.
struct KeyedTrack {
  std::uint64_t primary;
  std::uint64_t secondary;
  std::uint64_t tertiary;
  std::uint32_t index;
};

bool keyedLess(const KeyedTrack& a, const KeyedTrack& b) {
  if (a.primary != b.primary) return a.primary < b.primary;
  if (a.secondary != b.secondary) return a.secondary < b.secondary;
  return a.tertiary < b.tertiary;
}

void keyedPass(std::vector<KeyedTrack>& items, ColumnKeys& keys, int column, bool descending, int secondaryChoice) {
  const int secondary = secondaryOf(column, secondaryChoice);
  const std::vector<std::uint64_t>& primary = keys.of(column);
  const std::vector<std::uint64_t>* second = secondary == column ? nullptr : &keys.of(secondary);
  const std::vector<std::uint64_t>* third =
      second != nullptr && secondary == kColumnAlbum ? &keys.of(kColumnTrackNumber) : nullptr;
  for (KeyedTrack& item : items) {
    item.primary = descending ? ~primary[item.index] : primary[item.index];
    item.secondary = second ? (*second)[item.index] : 0;
    item.tertiary = third ? (*third)[item.index] : 0;
  }
  quickSortItems(items.data(), 0, static_cast<std::ptrdiff_t>(items.size()) - 1, keyedLess);
}

}  // namespace

std::vector<std::uint32_t> sortedTrackOrder(const std::vector<const TrackEntry*>& entries, const SortState& state,
                                            const GenreTable* genres, SortMethod method) {
  std::vector<std::uint32_t> order(entries.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<std::uint32_t>(i);
  if (entries.size() < 2) return order;
  const GenreTable* table = genres != nullptr && genres->exists() ? genres : nullptr;
  // Genre without a table is not an order; only the records' own comparison answers it as written.
  if (state.sortColumn == kColumnGenre && table == nullptr) method = SortMethod::kCompareRecords;

  if (method == SortMethod::kCompareRecords) {
    const auto last = static_cast<std::ptrdiff_t>(order.size()) - 1;
    for (const TrackLess& less : {TrackLess(kColumnArtist, false, state.secondarySortColumn, table),
                                  TrackLess(state.sortColumn, state.sortDescending, state.secondarySortColumn, table)}) {
      quickSortItems(order.data(), 0, last,
                     [&](std::uint32_t a, std::uint32_t b) { return less(*entries[a], *entries[b]); });
    }
    return order;
  }

  ColumnKeys keys(entries, table);
  const int secondaryOfArtist = secondaryOf(kColumnArtist, state.secondarySortColumn);
  const int secondary = secondaryOf(state.sortColumn, state.secondarySortColumn);
  keys.prepare({kColumnArtist, secondaryOfArtist, secondaryOfArtist == kColumnAlbum ? kColumnTrackNumber : kColumnArtist,
                state.sortColumn, secondary, secondary == kColumnAlbum ? kColumnTrackNumber : state.sortColumn});
  std::vector<KeyedTrack> items(entries.size());
  for (std::size_t i = 0; i < items.size(); ++i) items[i].index = static_cast<std::uint32_t>(i);
  keyedPass(items, keys, kColumnArtist, false, state.secondarySortColumn);
  keyedPass(items, keys, state.sortColumn, state.sortDescending, state.secondarySortColumn);
  for (std::size_t i = 0; i < items.size(); ++i) order[i] = items[i].index;
  return order;
}

}  // namespace orvane
