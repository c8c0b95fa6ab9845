#pragma once
// The active collection on disk: loading and saving the ".mcc" and ".mcg" files, the active
// flags from the ".dpc" file, the window title and the registry type texts.

#include <string>
#include <string_view>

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
