#pragma once
// The common adding procedure's loop over a gathered list: moving on add, the duplicate rule,
// the plug-in fill and the new-track defaults, with the system's side reached through
// AddingServices. The steps after the loop (sort, save, play, select, messages) are the Windows
// layer's, as they need the window.

#include <cstddef>
#include <cstdint>
#include <string>

#include "editor/adding/portable/new_track_defaults.h"
#include "editor/adding/portable/path_list.h"
#include "editor/adding/portable/progress_view.h"
#include "editor/collection/portable/track_collection.h"

namespace orvane {

struct AddingOptions {
  bool moveOnAdd = false;       // "MMCMoveMusicTo"
  std::string moveRoot;         // "FWMoveMusicToFolder"
  std::string arrangement;      // "FWArrangement", code form
  bool enqueueNew = false;      // "FWEnqueNew"
  NewTrackDefaults defaults;
};

class AddingServices {
 public:
  virtual ~AddingServices() = default;
  // Fills record (whose path is set) through the codec plug-ins; genreName, when asked for, gets
  // the tag's genre (in the same reading of the file where the plug-in offers it).
  virtual void readTrackInfo(TrackRecord& record, std::string* genreName) = 0;
  virtual bool createFoldersFor(const std::string& file) = 0;
  // Leaves the file whole at from or at to, whatever happens.
  virtual bool moveFile(const std::string& from, const std::string& to) = 0;
  virtual bool fileExists(const std::string& path) = 0;
  // The first failed move of a batch: waits (up to 20 s) until another program lets go of path.
  virtual void waitUntilWritable(const std::string& path) = 0;
  virtual void enqueue(const TrackRecord& record) = 0;
  virtual std::uint32_t nextUnique() = 0;
};

struct AddingOutcome {
  std::size_t firstNew = 0;     // rows from here to the end are this batch's
  std::size_t added = 0;        // new rows
  std::size_t readded = 0;      // rows that existed and moved to the end
  std::size_t skipped = 0;      // paths that could not be added
  bool existedNoted = false;    // "Track(s) were not added because they existed already."
  bool failedNoted = false;     // "Track(s) could not be added - ..."
  bool cancelled = false;
};

// Steps 1 and 2 of the procedure; the caller has set the phase text.
AddingOutcome addPathsToCollection(TrackCollection& collection, const PathList& paths, const AddingOptions& options,
                                   AddingServices& services, ProgressView& progress);

// Sorts the rows from first to the end among themselves by Artist, in the list's direction.
void sortNewRows(TrackCollection& collection, std::size_t first);

}  // namespace orvane
