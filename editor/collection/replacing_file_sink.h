#pragma once
// Writes a file under a temporary name in the target's folder and puts it in the target's place
// only once every byte is on disk, so a save cut short leaves the old file whole. Unlike
// replaceFileAtomically it streams, so saving a large collection needs no second copy of it.

#include <cstddef>

#include "editor/collection/portable/byte_stream.h"
#include "editor/collection/portable/track_record.h"
#include "foundation/file.h"

namespace orvane {

class ReplacingFileSink final : public ByteSink {
 public:
  explicit ReplacingFileSink(const char* target);
  ~ReplacingFileSink() override;  // drops the temporary file unless committed
  ReplacingFileSink(const ReplacingFileSink&) = delete;
  ReplacingFileSink& operator=(const ReplacingFileSink&) = delete;

  bool isOpen() const { return file_.isOpen(); }
  bool write(const void* data, std::size_t count) override;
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
