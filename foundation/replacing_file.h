#pragma once
// Writes a file under a temporary name in the target's folder and puts it in the target's place
// in one step, only once every byte is on disk: a write cut short leaves the old file whole,
// never a torn one. It streams, so a large file needs no second copy in memory.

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

 private:
  char target_[kPathChars] = {};
  char temp_[kPathChars] = {};
  File file_;
  bool failed_ = false;
  bool committed_ = false;
};

}  // namespace orvane
