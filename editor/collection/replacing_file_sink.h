#pragma once
// The collection's streams written through a ReplacingFile, so a save cut short leaves the old
// file whole.

#include <cstddef>

#include "editor/collection/portable/byte_reader.h"
#include "foundation/replacing_file.h"

namespace orvane {

class ReplacingFileSink final : public ByteSink {
 public:
  explicit ReplacingFileSink(const char* target) : file_(target) {}

  bool isOpen() const { return file_.isOpen(); }
  bool write(const void* data, std::size_t count) override { return file_.write(data, count); }
  // Flushes, closes and replaces the target. False (and the target untouched) on any failure.
  bool commit() { return file_.commit(); }
  DWORD error() const { return file_.error(); }

 private:
  ReplacingFile file_;
};

}  // namespace orvane
