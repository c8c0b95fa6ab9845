#pragma once
// Adding tracks to the collection: the six ways of adding and the common adding procedure.
//
// How the Editor wires these (all on the main thread; each runs its own progress dialog):
//   40016 "Add a Folder of Music Files"  -> addFolderOfMusicFiles(host, collection)
//   40015 "Add Individual Music Files"   -> addIndividualMusicFiles(host, collection)
//   40023 "Add Playlist Entries"         -> addPlaylistEntries(host, collection)
//   40024 "Add Playlist (as one item)"   -> addPlaylistsAsItems(host, collection)
//   40029 "Paste Shortcut"               -> pasteShortcut(host, collection)
//   WM_DROPFILES                         -> addDroppedFiles(host, collection, drop) (it finishes the drop)
//   the 250 ms timer                     -> handOver.onTimer(), with HandOverWatcher handOver{host, collection}
// The window's own side comes through EditorHost and the collection's CollectionView.

#include <windows.h>
#include <shellapi.h>

#include <string>

#include "editor/adding/editor_host.h"
#include "editor/adding/portable/path_list.h"
#include "editor/adding/portable/progress_view.h"
#include "editor/adding/portable/track_adder.h"
#include "editor/collection/portable/track_collection.h"

namespace orvane {

class CodecRegistry;

inline constexpr const char* kAddedBeforeMessage = "Track(s) were not added because they existed already.";
inline constexpr const char* kNotAddedMessage = "Track(s) could not be added - possibly because of a lack of disk space.";
inline constexpr const char* kPathTooLongMessage =
    "%zu file(s) were not added: their paths are 260 characters or longer, more than a track can hold.";

// True while tracks are being added (its loops pump messages, so the window may ask for another);
// a way of adding asked for meanwhile does nothing, as two batches over one collection would mix.
bool addingInProgress();

void addFolderOfMusicFiles(EditorHost& host, TrackCollection& collection);
void addIndividualMusicFiles(EditorHost& host, TrackCollection& collection);
void addPlaylistEntries(EditorHost& host, TrackCollection& collection);
void addPlaylistsAsItems(EditorHost& host, TrackCollection& collection);
void addDroppedFiles(EditorHost& host, TrackCollection& collection, HDROP drop);
void pasteShortcut(EditorHost& host, TrackCollection& collection);

// The common adding procedure, with the dialog a way of adding has made.
AddingOutcome addTracks(EditorHost& host, TrackCollection& collection, const PathList& paths, ProgressView& progress);

// The folder search: supported files of folder (and, with subFolders, of the folders below it,
// except "Recycler" and links), in the order the file system lists them. Stops on Cancel.
PathList searchFolder(const std::string& folder, bool subFolders, CodecRegistry& codecs, ProgressView& progress);

// Playlists contribute their entries with a supported extension; other files stay as they are.
PathList expandPlaylists(const PathList& chosen, CodecRegistry& codecs);

// The paths of a drop handle (or of the clipboard's file list), files and folders apart, and how
// many were too long for a track record. The handle is not released.
struct DroppedPaths {
  PathList files;
  PathList folders;
  std::size_t tooLong = 0;
};
DroppedPaths droppedPaths(HDROP drop);

// Watches "evtOvFileToAdd" and adds what other programs put in the ".AddToEditor" file.
class HandOverWatcher {
 public:
  HandOverWatcher(EditorHost& host, TrackCollection& collection) : host_(host), collection_(collection) {}
  // Called by the Editor's 250 ms timer; returns at once unless the event is set.
  void onTimer();

 private:
  EditorHost& host_;
  TrackCollection& collection_;
  bool busy_ = false;  // the timer also fires inside the loops this starts
};

}  // namespace orvane
