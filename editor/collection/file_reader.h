#pragma once
// The foundation's File read in order from where it stands, or at offsets from there by several
// threads at once, for the portable collection code.

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cstdint>

#include "editor/collection/portable/byte_reader.h"
#include "foundation/file.h"

namespace orvane {

class FileReader final : public ByteReader {
 public:
  explicit FileReader(File& file) : file_(file) {
    LARGE_INTEGER here{};
    if (::SetFilePointerEx(file_.handle(), LARGE_INTEGER{}, &here, FILE_CURRENT)) start_ = here.QuadPart;
  }
  std::size_t read(void* buffer, std::size_t count) override {
    return readPieces(buffer, count, [this](void* into, std::uint32_t piece, std::size_t, bool* failed) {
      return file_.read(into, piece, File::kCurrent, failed);
    });
  }
  bool positional() const override { return start_ >= 0; }
  std::size_t readAt(std::uint64_t offset, void* buffer, std::size_t count) override {
    const std::uint64_t from = static_cast<std::uint64_t>(start_) + offset;
    return readPieces(buffer, count, [this, from](void* into, std::uint32_t piece, std::size_t done, bool* failed) {
      return file_.readAt(from + done, into, piece, failed);
    });
  }
  std::size_t expectedSize() override {
    LARGE_INTEGER here{};
    if (!::SetFilePointerEx(file_.handle(), LARGE_INTEGER{}, &here, FILE_CURRENT)) return 0;
    const std::uint64_t size = file_.size();
    const auto from = static_cast<std::uint64_t>(here.QuadPart);
    return size > from ? static_cast<std::size_t>(size - from) : 0;
  }
  // A read failed (rather than meeting the end): what was read is not the whole file.
  bool failed() const { return failed_.load(); }
  DWORD error() const { return error_.load(); }

 private:
  // Reads in pieces File can take; a failure is kept (the first one's error) and ends reading.
  template <typename ReadPiece>
  std::size_t readPieces(void* buffer, std::size_t count, ReadPiece&& readPiece) {
    auto* bytes = static_cast<std::uint8_t*>(buffer);
    std::size_t done = 0;
    while (done < count && !failed_.load()) {
      auto piece = static_cast<std::uint32_t>(std::min<std::size_t>(count - done, 1u << 24));
      bool failed = false;
      std::uint32_t got = readPiece(bytes + done, piece, done, &failed);
      done += got;
      if (failed) {
        DWORD none = ERROR_SUCCESS;
        error_.compare_exchange_strong(none, ::GetLastError());
        failed_.store(true);
      }
      if (failed || got < piece) break;
    }
    return done;
  }

  File& file_;  // not owned
  long long start_ = -1;  // where the file stood when this reader was made
  std::atomic<bool> failed_{false};
  std::atomic<DWORD> error_{ERROR_SUCCESS};
};

}  // namespace orvane
