#include "editor/collection/portable/genre_table.h"

#include <algorithm>
#include <memory>
#include <random>

#include "foundation/portable/text.h"

namespace orvane {

GenreTable::GenreTable() {
  auto engine = std::make_shared<std::mt19937>(std::random_device{}());
  idSource_ = [engine] { return static_cast<std::uint16_t>(std::uniform_int_distribution<int>(1, kMaxGenreId)(*engine)); };
}

void GenreTable::discard() {
  entries_.clear();
  exists_ = false;
}

void GenreTable::load(ByteReader& source) {
  entries_.clear();
  exists_ = true;
  readBlocks(source, sizeof(GenreEntry), [this](const std::uint8_t* block) {
    GenreEntry entry;
    std::memcpy(&entry, block, sizeof entry);
    entry.name[kTagChars - 1] = '\0';  // a damaged file may lack the terminator
    entries_.push_back(entry);
  });
}

bool GenreTable::save(ByteSink& sink) const {
  return entries_.empty() || sink.write(entries_.data(), entries_.size() * sizeof(GenreEntry));
}

const GenreEntry* GenreTable::entryById(std::uint16_t id) const {
  for (const GenreEntry& entry : entries_)
    if (entry.id == id) return &entry;
  return nullptr;
}

std::uint16_t GenreTable::findGenre(std::string_view name, bool create) {
  for (const GenreEntry& entry : entries_)
    if (entry.id != 0 && equalsNoCase(fieldText(entry.name), name)) return entry.id;
  if (!create) return 0;
  // With every id taken the draw would never end.
  std::vector<bool> used(kMaxGenreId + 1u, false);
  std::size_t usedCount = 0;
  for (const GenreEntry& entry : entries_)
    if (entry.id >= 1 && entry.id <= kMaxGenreId && !used[entry.id]) used[entry.id] = true, ++usedCount;
  if (usedCount >= kMaxGenreId) return 0;
  std::uint16_t id = 0;
  do id = idSource_();
  while (id < 1 || id > kMaxGenreId || used[id]);
  GenreEntry entry{};
  entry.id = id;
  copyBounded(entry.name, name);
  entries_.push_back(entry);
  exists_ = true;
  return id;
}

std::string GenreTable::genreText(const std::uint16_t (&genreIds)[kMaxGenresPerTrack]) const {
  std::string text;
  for (std::uint16_t id : genreIds) {
    if (id == 0) continue;
    const GenreEntry* entry = entryById(id);
    if (entry == nullptr) continue;
    if (!text.empty()) text += "; ";
    text += fieldText(entry->name);
  }
  return text;
}

void GenreTable::cleanGenreIds(std::uint16_t (&genreIds)[kMaxGenresPerTrack]) const {
  const GenreEntry* found[kMaxGenresPerTrack] = {};
  std::size_t count = 0;
  for (std::uint16_t id : genreIds) {
    if (id == 0) continue;
    if (const GenreEntry* entry = entryById(id)) found[count++] = entry;
  }
  // Neighbour exchange, restarting after every swap, so equal names keep their order.
  for (std::size_t i = 0; i + 1 < count;) {
    if (fieldText(found[i + 1]->name) < fieldText(found[i]->name)) {
      std::swap(found[i], found[i + 1]);
      i = 0;
    } else {
      ++i;
    }
  }
  for (std::size_t i = 0; i < kMaxGenresPerTrack; ++i) genreIds[i] = i < count ? found[i]->id : 0;
}

void GenreTable::deleteGenre(std::uint16_t id) {
  auto it = std::find_if(entries_.begin(), entries_.end(), [id](const GenreEntry& e) { return e.id == id; });
  if (it != entries_.end()) entries_.erase(it);
}

}  // namespace orvane
