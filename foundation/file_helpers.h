#pragma once
// By-path file helpers: each opens, acts and closes, sharing read and write.

#include <windows.h>

#include <cstdint>
#include <string>

#include "foundation/portable/track_record.h"

namespace orvane {

inline constexpr std::int64_t kAtEnd = -2;

std::uint64_t fileSizeOf(const char* path, bool* failed = nullptr);
// Returns the bytes read at offset (kAtEnd: at the end).
std::uint32_t readBlockAt(const char* path, void* buffer, std::uint32_t count, std::int64_t offset);
// Creates the file when it is missing; kAtEnd appends.
bool writeBlockAt(const char* path, const void* buffer, std::uint32_t count, std::int64_t offset);

struct FileTimes {
  FILETIME creation{};
  FILETIME lastAccess{};
  FILETIME lastWrite{};
};
bool fileTimesOf(const char* path, FileTimes& times);
bool fileTimesOf(HANDLE file, FileTimes& times);

// Moves the bytes from position to the end by delta (make room when positive, remove when
// negative). Removing more bytes than lie before the position is clamped to what lies there.
bool resizeInPlace(const char* path, std::uint64_t position, std::int64_t delta);

// Creates an empty temporary file with the prefix and writes its path to out; the caller deletes it.
bool makeTempFile(const char* prefix, char (&out)[kPathChars]);

bool fileExists(const char* path);

// Writes data to a temporary file in the target's folder, flushes it, then replaces the target
// in one step, so a crash leaves the old or the new file whole, never a torn one.
bool replaceFileAtomically(const char* path, const void* data, std::size_t size);

}  // namespace orvane
