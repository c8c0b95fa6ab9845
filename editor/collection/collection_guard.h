#pragma once
// What the Editor does with a collection file that reads but is not what the Editor writes: it
// is copied aside before anything is saved over it. (A file that cannot be read at all is
// reported and kept unwritten through foundation/unreadable_files.h.)

#include "editor/collection/portable/collection_check.h"

namespace orvane {

// The openings of the "could not be read" messages.
inline constexpr const char* kUnreadableCollection = "The music collection";
inline constexpr const char* kUnreadableGenreFile = "The genre file";
inline constexpr const char* kUnreadableSelectivePlayFile = "The selective play file";

// Copies a damaged collection file aside, once per run and file, and tells the user where the
// copy is. When it cannot be copied, the file is kept unwritten instead, and the user told so.
void setDamagedCollectionAside(const char* path, const CollectionFileCheck& check);

// Appended to the window title while the active collection is kept unwritten.
inline constexpr const char* kNotSavedTitle = " [Not Saved: the file could not be read]";

}  // namespace orvane
