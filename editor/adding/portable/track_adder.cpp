#include "editor/adding/portable/track_adder.h"

#include <cstdio>
#include <unordered_map>

#include "editor/arrange/portable/pattern_expansion.h"
#include "foundation/portable/path_identity.h"
#include "foundation/portable/text.h"

namespace orvane {
namespace {

// Moves row from its place to the end, keeping the record as it is.
void moveRowToEnd(TrackCollection& collection, std::size_t row) {
  TrackRecord record = collection.record(row);
  collection.removeRecord(row);
  collection.addRecord(record);
}

class BatchAdder {
 public:
  BatchAdder(TrackCollection& collection, const AddingOptions& options, AddingServices& services)
      : collection_(collection), options_(options), services_(services) {
    outcome_.firstNew = collection.size();
    context_.nextUnique = [this] { return services_.nextUnique(); };
    context_.pathExists = [this](const std::string& path) { return services_.fileExists(path); };
    patternUsesGenre_ = options.arrangement.find("%g") != std::string::npos ||
                        options.arrangement.find("%G") != std::string::npos;
    // Looking every path up row by row would make a large batch quadratic. The first row of a
    // file wins, as a look-up from the top would find it.
    for (std::size_t i = 0; i < collection.size(); ++i)
      rows_.emplace(pathIdentity(fieldText(collection.record(i).path)), &collection.record(i));
  }

  void add(const std::string& source) {
    // A path that does not fit the record's 260 characters cannot name its file there.
    if (source.empty() || source.size() >= kPathChars) {
      skip();
      return;
    }
    std::string path = source;
    std::string target;
    ReadAhead read;
    if (options_.moveOnAdd && targetFor(source, target, read)) path = target;

    long long existing = rowOf(path);
    if (existing < 0 && !target.empty() && !sameFile(target, source)) {
      long long atSource = rowOf(source);
      if (atSource >= 0) {
        // The track is in the collection already: its row goes with the file, so no row is
        // left naming a place the file has left.
        std::string where = source;
        moveWithRetry(source, target, where);
        TrackRecord& moved = collection_.record(static_cast<std::size_t>(atSource));
        const auto atSourceEntry = rows_.find(pathIdentity(source));
        if (atSourceEntry != rows_.end() && atSourceEntry->second == &moved) rows_.erase(atSourceEntry);
        copyBounded(moved.path, where);
        rows_.insert_or_assign(pathIdentity(where), &moved);
        existing = atSource;
      }
    }
    if (existing >= 0) {
      std::size_t row = static_cast<std::size_t>(existing);
      // A path listed twice in one batch is already among the new rows; moving it again must
      // not pull an old row into them.
      if (row < outcome_.firstNew) --outcome_.firstNew;
      const std::string identity = pathIdentity(fieldText(collection_.record(row).path));
      moveRowToEnd(collection_, row);
      rows_.insert_or_assign(identity, &collection_.record(collection_.size() - 1));
      if (options_.enqueueNew) services_.enqueue(collection_.record(collection_.size() - 1));
      outcome_.existedNoted = true;
      ++outcome_.readded;
      return;
    }

    if (!target.empty() && !sameFile(target, source)) {
      if (!moveWithRetry(source, target, path)) {
        skip();
        return;
      }
    }

    TrackRecord record{};
    std::string genreName;
    if (read.done) {
      // The file moved whole: it holds what was read at its source.
      record = read.record;
      genreName = std::move(read.genre);
    } else {
      copyBounded(record.path, path);
      services_.readTrackInfo(record, collection_.genres().exists() ? &genreName : nullptr);
    }
    copyBounded(record.path, path);  // the fill keeps it; a reader must not change a track's identity
    if (record.volumeBoost == 0) record.volumeBoost = kVolumeBoostZeroDb;
    record.flags = TRACK_NEW;
    if (!genreName.empty() && collection_.genres().exists()) {
      std::uint16_t id = collection_.genres().findGenre(genreName, true);
      if (id != 0) record.genreIds[0] = id;
    }
    applyNewTrackDefaults(record, options_.defaults);
    TrackRecord& stored = collection_.addRecord(record);
    rows_.insert_or_assign(pathIdentity(path), &stored);
    if (options_.enqueueNew) services_.enqueue(stored);
    ++outcome_.added;
  }

  AddingOutcome& outcome() { return outcome_; }

 private:
  static bool sameFile(const std::string& a, const std::string& b) { return pathIdentity(a) == pathIdentity(b); }

  // The row of the file that path names, however either is spelled.
  long long rowOf(const std::string& path) const {
    const auto known = rows_.find(pathIdentity(path));
    if (known == rows_.end()) return -1;
    for (std::size_t i = 0; i < collection_.size(); ++i)
      if (&collection_.record(i) == known->second) return static_cast<long long>(i);
    return -1;
  }

  // The reading of a file made before it moves, kept for its record.
  struct ReadAhead {
    TrackRecord record{};
    std::string genre;
    bool done = false;
  };

  bool targetFor(const std::string& source, std::string& target, ReadAhead& read) {
    TrackRecord& scratch = read.record;
    copyBounded(scratch.path, source);
    const bool wantGenre = patternUsesGenre_ || collection_.genres().exists();
    services_.readTrackInfo(scratch, wantGenre ? &read.genre : nullptr);
    copyBounded(scratch.path, source);
    read.done = true;
    std::string made;
    // No target that fits: the file stays where it is, as "Arrange Files" leaves it.
    if (!arrange::arrangedTarget(options_.moveRoot, options_.arrangement, scratch,
                                 patternUsesGenre_ ? read.genre : std::string(), context_, made)) {
      return false;
    }
    if (made.size() >= kPathChars) return false;
    services_.createFoldersFor(made);
    target = std::move(made);
    return true;
  }

  // path becomes where the file really is when the move went through in spite of a failure.
  // path becomes where the file really is, whichever way the move went.
  bool moveWithRetry(const std::string& source, const std::string& target, std::string& path) {
    const bool sourceThere = services_.fileExists(source);
    bool moved = services_.moveFile(source, target);
    if (!moved && !retryUsed_) {
      retryUsed_ = true;
      if (services_.fileExists(target)) outcome_.existedNoted = true;
      services_.waitUntilWritable(source);
      moved = services_.moveFile(source, target);
    }
    // A move reported failed may still have gone through (the source's removal came late).
    if (moved || (sourceThere && !services_.fileExists(source) && services_.fileExists(target))) {
      path = target;
      return true;
    }
    path = source;
    return false;
  }

  void skip() {
    outcome_.failedNoted = true;
    ++outcome_.skipped;
  }

  TrackCollection& collection_;
  const AddingOptions& options_;
  AddingServices& services_;
  arrange::ExpansionContext context_;
  AddingOutcome outcome_;
  bool retryUsed_ = false;
  bool patternUsesGenre_ = false;
  // Each file of the collection (by pathIdentity) and the record that names it; a record moved
  // to the end is a new record, so its entry follows it.
  std::unordered_map<std::string, const TrackRecord*> rows_;
};

}  // namespace

AddingOutcome addPathsToCollection(TrackCollection& collection, const PathList& paths, const AddingOptions& options,
                                   AddingServices& services, ProgressView& progress) {
  BatchAdder adder(collection, options, services);
  const std::size_t n = paths.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (progress.cancelled()) {
      adder.outcome().cancelled = true;
      break;
    }
    adder.add(paths[i]);
    char detail[64];
    std::snprintf(detail, sizeof detail, "Track %zu of %zu", i + 1, n);
    progress.setDetail(detail);
    progress.setProgress(static_cast<int>(i * 100 / n));
    progress.pump();
  }
  return adder.outcome();
}

void sortNewRows(TrackCollection& collection, std::size_t first) {
  if (first + 1 >= collection.size()) return;
  SortState saved = collection.sortState();
  collection.sortState().sortColumn = kColumnArtist;
  collection.sortCollection(static_cast<long long>(first), static_cast<long long>(collection.size() - 1), false,
                            false);
  collection.sortState() = saved;
}

}  // namespace orvane
