#pragma once
// The install folder, the user folder and the well-known files built from them. Every builder
// writes a full path into a 260-character buffer. fromSettings chooses how the install folder
// is resolved: from "InstalledTo" (true) or from the program's own location (false); both
// share one process-wide cache, and an empty result is not kept.

#include <string>

#include "foundation/portable/track_record.h"

namespace orvane::paths {

using PathBuffer = char[kPathChars];

void installFolder(PathBuffer& out, bool fromSettings = true);
void userBase(PathBuffer& out, bool fromSettings = true);
void collectionFile(PathBuffer& out, bool fromSettings = true);       // user base + ".mcc"
void genreFile(PathBuffer& out, bool fromSettings = true);            // user base + ".mcg"
void selectivePlayFile(PathBuffer& out, bool fromSettings = true);    // user base + ".dps"
void selectivePlayCache(PathBuffer& out, bool fromSettings = true);   // user base + ".dpc"
void previouslyPlayedFile(PathBuffer& out, bool fromSettings = true); // user base + ".Previously Played"
void queueFile(PathBuffer& out, bool fromSettings = true);            // user base + ".Enqued"
void priorityQueueFile(PathBuffer& out, bool fromSettings = true);    // user base + ".PriorityEnqued"
void playerPlaylistFile(PathBuffer& out, bool fromSettings = true);   // user base + ".Playlist.m3u"
void addToEditorFile(PathBuffer& out, bool fromSettings = true);      // user base + ".AddToEditor"
void multiplayerFolder(PathBuffer& out, bool fromSettings = true);
void codecPluginFolder(PathBuffer& out, bool fromSettings = true);
void soundOutputFolder(PathBuffer& out, bool fromSettings = true);
void visualOutputFolder(PathBuffer& out, bool fromSettings = true);
void dspFolder(PathBuffer& out, bool fromSettings = true);
void dspsInUseFile(PathBuffer& out, bool fromSettings = true);
void skinsFolder(PathBuffer& out, bool fromSettings = true);
void albumsFolder(PathBuffer& out, bool fromSettings = true);
void albumsFile(PathBuffer& out, bool fromSettings = true);
void albumAddToEditorFile(PathBuffer& out, bool fromSettings = true);
// What one of the builders above makes, as a string (the install folder from "InstalledTo").
std::string pathFrom(void (*builder)(PathBuffer&, bool));
// A program of the suite in the install folder ("Playlist.exe"): its full path when the file is
// there, else "".
std::string installedProgram(const char* fileName);

// These resolve the install folder from the program's own location.
void compressionFolder(PathBuffer& out);
void compressionSkinFolder(PathBuffer& out);
void converterJobFile(PathBuffer& out);
void converterOutputFile(PathBuffer& out);
void delayedLookupFile(PathBuffer& out);
void converterLog(PathBuffer& out);
void discWritingFile(PathBuffer& out);

// "ActiveMusicCollection", or the collection file when that is empty.
void activeCollection(PathBuffer& out);
void setActiveCollection(const char* path);
void activeGenreFile(PathBuffer& out);  // the active collection with ".mcg" for its extension

// The skin's file, or the "Default" skin's when the chosen skin lacks it.
void skinFile(PathBuffer& out, const char* fileName);

// The Windows user name, or "defuser".
void userName(PathBuffer& out);

// Forgets the cached install folder; for tests that change "InstalledTo".
void forgetInstallFolder();
// The rule for the program's own location, as a pure function of its module path.
void installFolderFromModulePath(PathBuffer& out, const char* modulePath);

}  // namespace orvane::paths
