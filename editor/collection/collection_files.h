#pragma once
// The active collection on disk: loading and saving the ".mcc" and ".mcg" files, the active
// flags from the ".dpc" file, the window title and the registry type texts.

#include <windows.h>

#include <string>
#include <string_view>
#include <thread>

#include "editor/collection/portable/collection_check.h"
#include "editor/collection/portable/track_collection.h"

namespace orvane {

inline constexpr const char* kCollectionCaption = "My Music Collection";

// The description registered for an extension (".mp3") under HKEY_CLASSES_ROOT, or "".
std::string registeredTypeDescription(std::string_view extension);
// Makes the collection take its type texts from the registry.
void useRegisteredTypeTexts(TrackCollection& collection);

// Replaces the collection with the active collection file. A missing file loads as empty. A file
// that exists but cannot be read (held by another program, access denied) is waited for a
// moment, then reported and kept unwritten for the rest of the run; a file that reads but is not
// as the Editor writes it is copied aside first. The genre file follows the same rule.
void loadCollection(TrackCollection& collection);

// loadCollection in two halves, so that the files can be read while a window is made: the
// constructor empties the collection and, when asked, starts reading the records and the genre
// table on a thread of its own; finish() reads them here or waits for that thread, then, on the
// caller's thread, reports and keeps unwritten what could not be read, copies a damaged file
// aside and tells the collection's view. Between the two nothing may touch the collection. A read
// on its own thread uses that thread alone: it is done before the window is, and more threads
// would hold up the window's making (under Wine, each new thread is announced to every library).
class CollectionLoad {
 public:
  enum class Reading { kInFinish, kOnItsOwnThread };
  CollectionLoad(TrackCollection& collection, Reading reading);
  ~CollectionLoad();  // waits for a reading under way; without finish() nothing is reported
  CollectionLoad(const CollectionLoad&) = delete;
  CollectionLoad& operator=(const CollectionLoad&) = delete;

  void finish();
  // Waits for the files to be read; true when finish() may show the user a message: a file it
  // could not read, or a damaged collection (set aside and told once a run).
  bool tellsTheUser();

  // What reading one file came to; reported and acted on by finish().
  enum class Outcome { kMissing, kUnreadable, kFailed, kRead };  // kFailed: a read broke off
  struct FileRead {
    std::string path;
    Outcome outcome = Outcome::kMissing;
    DWORD error = ERROR_SUCCESS;
  };

 private:
  void read();
  void waitForRead();
  // A collection read whole that still looks damaged: finish() sets it aside and says so.
  bool damaged() const;

  TrackCollection& collection_;
  std::thread reader_;
  FileRead records_, genres_;
  CollectionFileCheck check_;
  bool read_ = false;
  bool finished_ = false;
  bool besideTheWindow_ = false;  // read on its own thread while the window is made
};
// Writes the collection (sorted by Artist first when asked) and its genre table, each replaced
// whole, then rebuilds the active-track list. On a failed write the user may retry; false when
// the collection was not saved. A file kept unwritten is left alone (true: nothing is lost that
// the file held, and the user was told when it was loaded).
bool saveCollection(TrackCollection& collection, bool sortFirst);
// Removes the temporary files that saves cut short (a killed Editor) left in the user folder and
// in the active collection's folder, once they are a day old.
void removeStaleSaveFiles();
// TRACK_INACTIVE from the user's ".dpc" file.
void refreshActiveFlags(TrackCollection& collection);

std::string windowTitle();
void updateWindowTitle(TrackCollection& collection);

}  // namespace orvane
