#pragma once
// "My Music Collection" in memory: the ordered records (row i of the list is record i, and the
// i-th record of the ".mcc" file), the artist and album names, the genre table, the type texts
// and the sort state. The file formats are read and written here through byte streams; the
// Windows layer (collection_files.h) supplies the files, the registry and the messages.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "editor/collection/portable/byte_reader.h"
#include "editor/collection/portable/collection_view.h"
#include "editor/collection/portable/entry_pool.h"
#include "editor/collection/portable/genre_table.h"
#include "editor/collection/portable/name_list.h"
#include "editor/collection/portable/track_sort.h"
#include "editor/collection/portable/type_text.h"

namespace orvane {

class TrackCollection {
 public:
  TrackCollection() = default;
  TrackCollection(const TrackCollection&) = delete;
  TrackCollection& operator=(const TrackCollection&) = delete;

  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  TrackRecord& record(std::size_t index) { return entries_[index]->record; }
  const TrackRecord& record(std::size_t index) const { return entries_[index]->record; }
  const std::string& typeText(std::size_t index) const { return *entries_[index]->typeText; }
  // Row of the first record whose path equals path without regard to case, or -1.
  long long findPath(std::string_view path) const;

  // clearCollection: frees every record and both name lists; the view shows no rows. A record
  // taken from the collection before is gone.
  void clear();
  // addRecord: appends a copy, feeding the name lists, clearing TRACK_MISSING and giving it its
  // type text. Returns the stored record.
  TrackRecord& addRecord(const TrackRecord& record);
  // The record at index is gone; the rows after it move up.
  void removeRecord(std::size_t index);

  const NameList& artistNames() const { return artistNames_; }
  // The artist and album of a record join the name lists (an edited record, for example).
  void noteNames(const TrackRecord& record);
  const NameList& albumNames() const { return albumNames_; }

  GenreTable& genres() { return genres_; }
  const GenreTable& genres() const { return genres_; }
  SortState& sortState() { return sortState_; }
  const SortState& sortState() const { return sortState_; }
  CollectionView& view() { return view_; }
  TypeTextCache& typeTexts() { return typeTexts_; }

  // How a load may use the machine: in parts at once on worker threads, when someone waits for
  // it, or on its calling thread alone, beside work that must not wait (a window being made).
  enum class LoadThreads { kAtOnce, kOne };
  // Appends every whole 648-byte record of the source, in room reserved for the size the source
  // expects. Returns the count; repaired (when given) counts the records that recordNeedsRepair
  // found.
  std::size_t loadRecords(ByteReader& source, std::size_t* repaired = nullptr,
                          LoadThreads threads = LoadThreads::kAtOnce);
  // Writes every record in order (genre ids cleaned first when a genre table exists and
  // cleanGenreIds is set), with the type text slot as 0. False when the sink fails.
  bool writeRecords(ByteSink& sink, bool cleanGenreIds = true);

  // refreshActiveFlags over the indexes of a ".dpc" file: with at least one index every track is
  // inactive except those listed; with none every track is active.
  void applyActiveList(ByteReader& indexes);
  std::size_t activeCount() const { return activeCount_; }

  // sortCollection: first..last inclusive, (-1, -1) for all.
  void sortCollection(long long first, long long last, bool repaint, bool keepFocus);
  // The sort before a save: the whole collection by Artist in the current direction.
  void sortForSave();

  // Records in row order, for code that walks them (tests, the Windows layer). The collection
  // owns them: an entry lives until it is removed or the collection is cleared.
  const std::vector<TrackEntry*>& entries() const { return entries_; }

 private:
  TrackRecord& appendEntry(TrackEntry* entry);
  static void loadEntry(TrackEntry& entry, const std::uint8_t* block, std::size_t* repaired);
  std::size_t loadInParts(ByteReader& source, std::size_t expected, std::size_t* repaired, bool& ended);
  void sortRange(long long first, long long last, const SortState& state);

  EntryPool pool_;
  std::vector<TrackEntry*> entries_;
  NameList artistNames_;
  NameList albumNames_;
  GenreTable genres_;
  SortState sortState_;
  CollectionView view_;
  TypeTextCache typeTexts_;
  std::size_t activeCount_ = 0;
};

// The main window's caption: "Orvane - Music Collection '<name>'", with " [Selective Play]" or
// " [Selective Play: <settings name>]" when selective play is in force.
std::string windowTitleText(std::string_view collectionPath, bool selectivePlay, std::string_view settingsName);

}  // namespace orvane
