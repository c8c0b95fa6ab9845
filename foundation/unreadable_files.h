#pragma once
// Files that exist but could not be read. A program that loaded nothing from such a file must not
// write its empty idea of it back: for the rest of the run the file is kept as it is, and every
// replacing writer (ReplacingFile, replaceFileAtomically) refuses it, until a later read of it
// succeeds. "Missing" and "unreadable" are told apart here, so that only a file that is really
// not there loads as empty.

#include <windows.h>

#include <string>

#include "foundation/file.h"

namespace orvane {

enum class ExistingFile { kOpened, kMissing, kUnreadable };

// How long a reader waits for a file that another program holds (a backup tool or a virus
// scanner holds files for a moment), trying again every 50 ms.
inline constexpr DWORD kHeldFileWaitMs = 2000;
inline constexpr DWORD kHeldFileRetryMs = 50;

// The error another program's open handle gives.
bool heldByAnother(DWORD error);

// Opens an existing file for reading, shared. Only "the file is not there" is kMissing; a file
// held by another program, a denied access, an absent drive or share are kUnreadable, with the
// system's error code in error.
ExistingFile openExistingForReading(File& file, const char* path, DWORD& error, DWORD waitMs = kHeldFileWaitMs);

// The system's own text for an error code, on one line ("Access is denied."), or "Error N.".
std::string systemErrorText(DWORD error);

// Keeps the file unwritten and shows "<what> '<path>' could not be read:" with the system's
// reason under caption ("The music collection", "My Music Collection"). With oncePerRun, a file
// already reported in this run is kept without a second message.
void reportUnreadable(const char* what, const char* path, DWORD error, const char* caption, bool oncePerRun = false);

// Keeps the file unwritten for the rest of the run; allowWriting lifts it after a good read.
void keepUnwritten(const char* path);
void allowWriting(const char* path);
bool isKeptUnwritten(const char* path);

}  // namespace orvane
