#include "editor/collection/portable/track_collection.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <exception>
#include <mutex>
#include <new>

#include "foundation/portable/parts_at_once.h"
#include "foundation/portable/track_record_ops.h"
#include "foundation/portable/text.h"

namespace orvane {
namespace {

// A load reads this many records at a time (162 KB), so that a part places them while they are
// still in its core's cache.
constexpr std::size_t kRecordsPerRead = 256;
constexpr std::size_t kMostLoadParts = 12;

void noteNamesIn(NameList& artists, NameList& albums, const TrackRecord& record) {
  std::string_view artist = fieldText(record.artist);
  if (!artist.empty()) artists.add(artist);
  albums.add(fieldText(record.album));
}

// A positional source read in order from an offset.
class ReaderFrom final : public ByteReader {
 public:
  ReaderFrom(ByteReader& source, std::uint64_t offset) : source_(source), offset_(offset) {}
  std::size_t read(void* buffer, std::size_t count) override {
    const std::size_t got = source_.readAt(offset_, buffer, count);
    offset_ += got;
    return got;
  }

 private:
  ByteReader& source_;
  std::uint64_t offset_;
};

// What every record gets as it joins a collection.
void noteEntry(TrackEntry& entry, NameList& artists, NameList& albums, TypeTextCache& types) {
  entry.record.flags &= ~std::uint32_t{TRACK_MISSING};
  noteNamesIn(artists, albums, entry.record);
  entry.typeText = types.typeTextFor(fieldText(entry.record.path));
}

}  // namespace

long long TrackCollection::findPath(std::string_view path) const {
  for (std::size_t i = 0; i < entries_.size(); ++i)
    if (equalsNoCase(fieldText(entries_[i]->record.path), path)) return static_cast<long long>(i);
  return -1;
}

void TrackCollection::clear() {
  entries_.clear();
  pool_.clear();
  artistNames_.clear();
  albumNames_.clear();
  typeTexts_.clear();
  activeCount_ = 0;
  if (view_.itemCountChanged) view_.itemCountChanged(0);
  if (view_.repaint) view_.repaint();
}

void TrackCollection::noteNames(const TrackRecord& record) { noteNamesIn(artistNames_, albumNames_, record); }

TrackRecord& TrackCollection::addRecord(const TrackRecord& record) {
  TrackEntry* entry = pool_.take();
  entry->record = record;
  return appendEntry(entry);
}

TrackRecord& TrackCollection::appendEntry(TrackEntry* entry) {
  noteEntry(*entry, artistNames_, albumNames_, typeTexts_);
  entries_.push_back(entry);
  return entry->record;
}

void TrackCollection::removeRecord(std::size_t index) {
  if (index >= entries_.size()) return;
  TrackEntry* entry = entries_[index];
  entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(index));
  pool_.giveBack(entry);
}

std::size_t TrackCollection::loadRecords(ByteReader& source, std::size_t* repaired, LoadThreads threads) {
  if (repaired) *repaired = 0;
  const std::size_t expected = source.expectedSize() / kTrackRecordSize;
  bool ended = false;
  const bool inParts = threads == LoadThreads::kAtOnce && expected >= 2 * kRecordsPerRead && source.positional();
  const std::size_t loaded = inParts ? loadInParts(source, expected, repaired, ended) : 0;
  if (ended) return loaded;
  // What the source gives beyond what it expected, or all of a small or sequential one.
  ReaderFrom rest(source, std::uint64_t{loaded} * kTrackRecordSize);
  ByteReader& tail = inParts ? static_cast<ByteReader&>(rest) : source;
  pool_.reserve(expected - loaded);
  entries_.reserve(entries_.size() + expected - loaded);
  return loaded + readBlocks(tail, kTrackRecordSize, [this, repaired](const std::uint8_t* block) {
           TrackEntry* entry = pool_.take();
           loadEntry(*entry, block, repaired);
           appendEntry(entry);
         });
}

void TrackCollection::loadEntry(TrackEntry& entry, const std::uint8_t* block, std::size_t* repaired) {
  TrackRecord& record = entry.record;
  std::memcpy(&record, block, sizeof record);
  if (repaired && recordNeedsRepair(record)) ++*repaired;
  normalizeLoadedRecord(record);
}

// Each part reads records at their own place in the source and places them into their entries,
// noting their names and types in lists of its own, joined afterwards.
std::size_t TrackCollection::loadInParts(ByteReader& source, std::size_t expected, std::size_t* repaired,
                                         bool& ended) {
  TrackEntry* const room = static_cast<TrackEntry*>(pool_.takeRun(expected));
  const std::size_t first = entries_.size();
  entries_.resize(first + expected);
  const std::size_t reads = (expected + kRecordsPerRead - 1) / kRecordsPerRead;
  struct Part {
    NameList artists, albums;
    std::size_t repaired = 0;
    std::exception_ptr failure;
  };
  std::vector<Part> parts(std::min(partsAtOnce(kMostLoadParts), reads));
  std::vector<std::size_t> recordsOfRead(reads, 0);
  std::mutex typeLock;
  std::atomic<std::size_t> nextRead{0};
  // The first read that came up short: the source ends there, and what lies after it is not
  // the source's.
  std::atomic<std::size_t> shortRead{reads};
  runPartsAtOnce(parts.size(), [&](std::size_t p) {
    Part& part = parts[p];
    try {
      TypeTextCache types(typeTexts_, typeLock);
      std::unique_ptr<std::uint8_t[]> buffer(new std::uint8_t[kRecordsPerRead * kTrackRecordSize]);
      for (std::size_t read; (read = nextRead.fetch_add(1)) < reads && read <= shortRead.load();) {
        const std::size_t at = read * kRecordsPerRead;
        const std::size_t want = std::min(kRecordsPerRead, expected - at) * kTrackRecordSize;
        const std::size_t got = source.readAt(std::uint64_t{at} * kTrackRecordSize, buffer.get(), want);
        if (got < want) {
          std::size_t known = shortRead.load();
          while (read < known && !shortRead.compare_exchange_weak(known, read)) {
          }
        }
        const std::size_t whole = got / kTrackRecordSize;
        for (std::size_t i = 0; i < whole; ++i) {
          TrackEntry* entry = ::new (static_cast<void*>(room + at + i)) TrackEntry;
          loadEntry(*entry, buffer.get() + i * kTrackRecordSize, repaired ? &part.repaired : nullptr);
          noteEntry(*entry, part.artists, part.albums, types);
          entries_[first + at + i] = entry;
        }
        recordsOfRead[read] = whole;
      }
    } catch (...) {
      part.failure = std::current_exception();
      shortRead.store(0);
    }
  });
  // A part that failed leaves nothing of the load behind.
  for (const Part& part : parts) {
    if (!part.failure) continue;
    for (std::size_t i = 0; i < expected; ++i) pool_.giveBack(room + i);
    entries_.resize(first);
    std::rethrow_exception(part.failure);
  }
  // Every read before the short one was whole: the records kept lie at the start of the room.
  ended = shortRead.load() < reads;
  const std::size_t loaded = ended ? shortRead.load() * kRecordsPerRead + recordsOfRead[shortRead.load()] : expected;
  for (std::size_t i = loaded; i < expected; ++i) pool_.giveBack(room + i);
  entries_.resize(first + loaded);
  std::vector<const NameList*> artists, albums;
  for (const Part& part : parts) {
    artists.push_back(&part.artists);
    albums.push_back(&part.albums);
    if (repaired) *repaired += part.repaired;
  }
  artistNames_.addAll(artists);
  albumNames_.addAll(albums);
  return loaded;
}

bool TrackCollection::writeRecords(ByteSink& sink, bool cleanGenreIds) {
  constexpr std::size_t kBatch = 256;
  std::vector<TrackRecord> batch;
  batch.reserve(kBatch);
  auto flush = [&] {
    bool ok = batch.empty() || sink.write(batch.data(), batch.size() * kTrackRecordSize);
    batch.clear();
    return ok;
  };
  for (const auto& entry : entries_) {
    if (cleanGenreIds && genres_.exists()) genres_.cleanGenreIds(entry->record.genreIds);
    batch.push_back(entry->record);
    batch.back().typeTextSlot = 0;
    if (batch.size() == kBatch && !flush()) return false;
  }
  return flush();
}

void TrackCollection::applyActiveList(ByteReader& indexes) {
  std::size_t count = 0;
  readBlocks(indexes, sizeof(std::uint32_t), [&](const std::uint8_t* block) {
    if (count++ == 0)
      for (auto& entry : entries_) entry->record.flags |= TRACK_INACTIVE;
    std::uint32_t index;
    std::memcpy(&index, block, sizeof index);
    if (index < entries_.size()) entries_[index]->record.flags &= ~std::uint32_t{TRACK_INACTIVE};
  });
  if (count == 0)
    for (auto& entry : entries_) entry->record.flags &= ~std::uint32_t{TRACK_INACTIVE};
  activeCount_ = count;
}

void TrackCollection::sortRange(long long first, long long last, const SortState& state) {
  if (entries_.empty()) return;
  if (first < 0 && last < 0) {
    first = 0;
    last = static_cast<long long>(entries_.size()) - 1;
  }
  long long top = static_cast<long long>(entries_.size()) - 1;
  if (first < 0) first = 0;
  if (last > top) last = top;
  if (first >= last) return;
  sortTracks(entries_.data(), first, last, state, genres_.exists() ? &genres_ : nullptr);
}

void TrackCollection::sortCollection(long long first, long long last, bool repaint, bool keepFocus) {
  std::string focusedPath;
  bool haveFocus = false;
  if (keepFocus && view_.focusedRow) {
    long long row = view_.focusedRow();
    if (row >= 0 && static_cast<std::size_t>(row) < entries_.size()) {
      focusedPath = fieldText(entries_[static_cast<std::size_t>(row)]->record.path);
      haveFocus = true;
    }
  }
  sortRange(first, last, sortState_);
  if (repaint && view_.repaint) view_.repaint();
  if (haveFocus) {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      if (fieldText(entries_[i]->record.path) == focusedPath) {
        if (view_.scrollToRow) view_.scrollToRow(i);
        break;
      }
    }
  }
}

void TrackCollection::sortForSave() {
  SortState state = sortState_;
  state.sortColumn = kColumnArtist;
  sortRange(-1, -1, state);
}

std::string windowTitleText(std::string_view collectionPath, bool selectivePlay, std::string_view settingsName) {
  std::string_view name = collectionPath;
  std::size_t slash = name.find_last_of("\\/");
  if (slash != std::string_view::npos) name.remove_prefix(slash + 1);
  std::size_t dot = name.rfind('.');
  if (dot != std::string_view::npos) name = name.substr(0, dot);
  std::string title = "Orvane - Music Collection '";
  title += name;
  title += "'";
  if (selectivePlay) {
    title += " [Selective Play";
    if (!settingsName.empty()) {
      title += ": ";
      title += settingsName;
    }
    title += "]";
  }
  return title;
}

}  // namespace orvane
