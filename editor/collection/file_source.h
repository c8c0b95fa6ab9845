#pragma once
// Byte streams over the foundation's File, for the portable collection code.

#include <algorithm>
#include <cstdint>

#include "editor/collection/portable/byte_stream.h"
#include "foundation/file.h"

namespace orvane {

class FileSource final : public ByteSource {
 public:
  explicit FileSource(File& file) : file_(file) {}
  std::size_t read(void* buffer, std::size_t count) override {
    auto* bytes = static_cast<std::uint8_t*>(buffer);
    std::size_t done = 0;
    while (done < count) {
      auto piece = static_cast<std::uint32_t>(std::min<std::size_t>(count - done, 1u << 24));
      bool failed = false;
      std::uint32_t got = file_.read(bytes + done, piece, File::kCurrent, &failed);
      done += got;
      if (failed || got < piece) break;
    }
    return done;
  }

 private:
  File& file_;  // not owned
};

}  // namespace orvane
