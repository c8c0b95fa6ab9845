#pragma once
// Opening the files that the suite's programs share (the queue files, ".AddToEditor", the
// collection the player updates): a writer holds such a file alone, so an open that finds it held
// by another program is retried 50 ms apart, for at most kHeldFileGiveUpMs: a program that holds
// such a file for ever must not freeze its peers. A wait given up fails with the sharing error
// left in GetLastError. Any other failure (a missing folder, no access) would never go away and
// ends the wait at once.

#include <cstdint>
#include <limits>
#include <string>

#include "foundation/file.h"

namespace orvane {

inline constexpr unsigned kHeldFileRetryMs = 50;
inline constexpr unsigned kHeldFileGiveUpMs = 5000;

bool openWaiting(File& file, const char* path, File::Access access, File::Disposition disposition, bool shared,
                 unsigned retryMs = kHeldFileRetryMs, unsigned giveUpMs = kHeldFileGiveUpMs);
// Writers hold a shared file alone; readers share it.
bool openForWriting(File& file, const char* path, File::Disposition disposition, unsigned retryMs = kHeldFileRetryMs);
bool openForReading(File& file, const char* path);
// Deletes the file, waiting while another program holds it. True when it is gone.
bool deleteWaiting(const char* path, unsigned giveUpMs = kHeldFileGiveUpMs);

// The whole file from its start, at most limit bytes.
std::string readAll(File& file, std::uint64_t limit = std::numeric_limits<std::uint32_t>::max());
// Appends a fixed-size record. A cut-off record left at the end by a crash would shift every
// record after it, so the new one is written over it.
bool appendRecord(const char* path, const void* record, std::uint32_t size, unsigned retryMs = kHeldFileRetryMs);

}  // namespace orvane
