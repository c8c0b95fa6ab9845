#pragma once
// The commands that create, switch, save, clear and undo whole collections, remove tracks or
// delete their files, and put the tracks' paths on the clipboard.
//
// How the Editor wires these (menu 110 and menu 105):
//   40019 "New"                              -> newCollection(host, collection)
//   40020 "Save As.."                        -> saveCollectionAs(host, collection)
//   40021 "Load"                             -> loadOtherCollection(host, collection)
//   40022 "Clear All Tracks"                 -> clearAllTracks(host, collection)
//   40028 "Undo Any Editing"                 -> undoAnyEditing(collection)
//   40025 "Remove"                           -> removeSelectedTracks(host, collection)
//   40026 "Delete ** File(s) From Disk **"   -> deleteSelectedFiles(host, collection)
//   40030 "Copy"                             -> copySelectedTracks(host, collection)
// "Paste Shortcut" (40029) is editor/adding's pasteShortcut.

#include "editor/adding/editor_host.h"
#include "editor/collection/portable/track_collection.h"

namespace orvane {

inline constexpr const char* kOverwriteQuestion = "Overwrite Existing Music Collection?";
inline constexpr const char* kClearQuestion = "Clear All Tracks From Music Collection?";
inline constexpr const char* kDeleteQuestion = "PERMANENTLY DELETE selected music files from computers disk drive?";
inline constexpr unsigned kPlayerLetGoMs = 2000;

// Each returns whether it went through (false: cancelled or refused).
bool newCollection(EditorHost& host, TrackCollection& collection);
bool saveCollectionAs(EditorHost& host, TrackCollection& collection);
bool loadOtherCollection(EditorHost& host, TrackCollection& collection);
bool clearAllTracks(EditorHost& host, TrackCollection& collection);
void undoAnyEditing(TrackCollection& collection);
void removeSelectedTracks(EditorHost& host, TrackCollection& collection);
bool deleteSelectedFiles(EditorHost& host, TrackCollection& collection);
bool copySelectedTracks(EditorHost& host, const TrackCollection& collection);

}  // namespace orvane
