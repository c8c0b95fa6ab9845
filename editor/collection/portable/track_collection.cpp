#include "editor/collection/portable/track_collection.h"

#include <cstring>

#include "foundation/portable/track_record_ops.h"
#include "foundation/portable/text.h"

namespace orvane {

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

void TrackCollection::noteNames(const TrackRecord& record) {
  std::string_view artist = fieldText(record.artist);
  std::string_view album = fieldText(record.album);
  if (!artist.empty()) artistNames_.add(artist);
  albumNames_.add(album);
}

TrackRecord& TrackCollection::addRecord(const TrackRecord& record) {
  TrackEntry* entry = pool_.take();
  entry->record = record;
  return appendEntry(entry);
}

TrackRecord& TrackCollection::appendEntry(TrackEntry* entry) {
  entry->record.flags &= ~std::uint32_t{TRACK_MISSING};
  noteNames(entry->record);
  entry->typeText = typeTexts_.typeTextFor(fieldText(entry->record.path));
  entries_.push_back(entry);
  return entry->record;
}

void TrackCollection::removeRecord(std::size_t index) {
  if (index >= entries_.size()) return;
  TrackEntry* entry = entries_[index];
  entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(index));
  pool_.giveBack(entry);
}

std::size_t TrackCollection::loadRecords(ByteReader& source, std::size_t* repaired) {
  if (repaired) *repaired = 0;
  const std::size_t expected = source.expectedSize() / kTrackRecordSize;
  pool_.reserve(expected);
  entries_.reserve(entries_.size() + expected);
  return readBlocks(source, kTrackRecordSize, [this, repaired](const std::uint8_t* block) {
    TrackEntry* entry = pool_.take();
    TrackRecord& record = entry->record;
    std::memcpy(&record, block, sizeof record);
    if (repaired && recordNeedsRepair(record)) ++*repaired;
    normalizeLoadedRecord(record);
    appendEntry(entry);
  });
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
