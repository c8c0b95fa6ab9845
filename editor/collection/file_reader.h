#pragma once
// The foundation's File read in order from where it stands, for the portable collection code.

#include <windows.h>

#include <algorithm>
#include <cstdint>

#include "editor/collection/portable/byte_reader.h"
#include "foundation/file.h"

namespace orvane {

class FileReader final : public ByteReader {
 public:
  explicit FileReader(File& file) : file_(file) {}
  std::size_t read(void* buffer, std::size_t count) override {
    auto* bytes = static_cast<std::uint8_t*>(buffer);
    std::size_t done = 0;
    while (done < count && !failed_) {
      auto piece = static_cast<std::uint32_t>(std::min<std::size_t>(count - done, 1u << 24));
      bool failed = false;
      std::uint32_t got = file_.read(bytes + done, piece, File::kCurrent, &failed);
      done += got;
      if (failed) {
        failed_ = true;
        error_ = ::GetLastError();
      }
      if (failed || got < piece) break;
    }
    return done;
  }
  std::size_t expectedSize() override {
    LARGE_INTEGER here{};
    if (!::SetFilePointerEx(file_.handle(), LARGE_INTEGER{}, &here, FILE_CURRENT)) return 0;
    const std::uint64_t size = file_.size();
    const auto from = static_cast<std::uint64_t>(here.QuadPart);
    return size > from ? static_cast<std::size_t>(size - from) : 0;
  }
  // A read failed (rather than meeting the end): what was read is not the whole file.
  bool failed() const { return failed_; }
  DWORD error() const { return error_; }

 private:
  File& file_;  // not owned
  bool failed_ = false;
  DWORD error_ = ERROR_SUCCESS;
};

}  // namespace orvane
