#pragma once
// The genre table of a collection (the ".mcg" file): entries of an id and a name. Tracks refer to
// genres by id; the table gives the names.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/collection/portable/byte_reader.h"
#include "foundation/portable/track_record.h"

namespace orvane {

inline constexpr std::uint16_t kMaxGenreId = 65520;

#pragma pack(push, 1)
struct GenreEntry {
  std::uint16_t id;
  char name[kTagChars];
};
#pragma pack(pop)
static_assert(sizeof(GenreEntry) == 102);
static_assert(offsetof(GenreEntry, name) == 2);

class GenreTable {
 public:
  // Draws candidate ids for new genres; replaceable so tests can force collisions.
  using IdSource = std::function<std::uint16_t()>;

  GenreTable();

  // A table "exists" from its first load or first created entry until it is discarded.
  bool exists() const { return exists_; }
  void discard();
  // Reads 102-byte entries until a short read; names that lack a terminator end at their width.
  void load(ByteReader& source);
  bool save(ByteSink& sink) const;

  const std::vector<GenreEntry>& entries() const { return entries_; }
  const GenreEntry* entryById(std::uint16_t id) const;

  // The id of the entry named name (any case); with create, a new entry with an unused random id.
  // 0 when not found and not created, or when every id is taken.
  std::uint16_t findGenre(std::string_view name, bool create);
  // The names of the known ids, in slot order, joined by "; ".
  std::string genreText(const std::uint16_t (&genreIds)[kMaxGenresPerTrack]) const;
  // Drops unknown ids, packs the rest to the front and orders them by name.
  void cleanGenreIds(std::uint16_t (&genreIds)[kMaxGenresPerTrack]) const;
  void deleteGenre(std::uint16_t id);

  void setIdSource(IdSource source) { idSource_ = std::move(source); }

 private:
  std::vector<GenreEntry> entries_;
  bool exists_ = false;
  IdSource idSource_;
};

}  // namespace orvane
