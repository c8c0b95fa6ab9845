#pragma once
// Writes a file under a temporary name in the target's folder and puts it in the target's place
// in one step, only once every byte is on disk: a write cut short leaves the old file whole,
// never a torn one. It streams, so a large file needs no second copy in memory.
//
// The temporary name ("ovsXXXX.tmp") is drawn from the target's name, so a save that was killed
// leaves at most one such file per target, and the next save of that target reuses it. Files of
// this kind older than a day are nobody's work in progress; removeStaleTempFiles clears them.

#include <windows.h>

#include <cstddef>

#include "foundation/portable/track_record.h"
#include "foundation/file.h"

namespace orvane {

class ReplacingFile {
 public:
  explicit ReplacingFile(const char* target);
  ~ReplacingFile();  // drops the temporary file unless committed
  ReplacingFile(const ReplacingFile&) = delete;
  ReplacingFile& operator=(const ReplacingFile&) = delete;

  bool isOpen() const { return file_.isOpen(); }
  bool write(const void* data, std::size_t count);
  // Flushes, closes and replaces the target. False (and the target untouched) on any failure.
  bool commit();
  // Why the last step failed: a system error code (ERROR_WRITE_PROTECT for a target that is kept
  // unwritten because it could not be read, ERROR_ACCESS_DENIED for a read-only one).
  DWORD error() const { return error_; }

 private:
  void fail(DWORD error);

  char target_[kPathChars] = {};
  char temp_[kPathChars] = {};
  File file_;
  DWORD error_ = ERROR_SUCCESS;
  bool committed_ = false;
};

// Removes the atomic writer's temporary files in folder whose last write is older than maxAgeMs.
// Returns how many were removed.
int removeStaleTempFiles(const char* folder, unsigned long long maxAgeMs = 24ull * 60 * 60 * 1000);

}  // namespace orvane
