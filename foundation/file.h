#pragma once
// An owned file handle with the suite's disk error messages. With report set, failures to open,
// read or write are shown in a message box; without it they are silent (used for files that
// other programs hold, which callers retry).

#include <windows.h>

#include <cstdint>

#include "foundation/unique_handle.h"
#include "foundation/portable/track_record.h"

namespace orvane {

class File {
 public:
  enum Access : DWORD { kRead = GENERIC_READ, kWrite = GENERIC_WRITE, kReadWrite = GENERIC_READ | GENERIC_WRITE };
  enum Disposition : DWORD { kOpenExisting = OPEN_EXISTING, kOpenAlways = OPEN_ALWAYS, kCreateAlways = CREATE_ALWAYS };
  enum Position { kFromStart = 0, kFromEnd = 1, kCurrent = 2 };

  File() = default;
  File(const char* path, Access access, Disposition disposition, bool report = false, bool shared = true) {
    open(path, access, disposition, report, shared);
  }
  File(File&&) noexcept = default;
  File& operator=(File&&) noexcept = default;

  bool open(const char* path, Access access, Disposition disposition, bool report = false, bool shared = true);
  bool isOpen() const { return static_cast<bool>(handle_); }
  // Takes ownership of a handle opened elsewhere (with sharing that open cannot express).
  void adopt(HANDLE handle, const char* path, bool report = false);
  void close() { handle_.reset(); }

  // Returns the bytes read; a short read at the end is no error. failed is set on real failures.
  std::uint32_t read(void* buffer, std::uint32_t count, Position mode = kCurrent, bool* failed = nullptr);
  // The same at offset from the start, from any thread at once; the reading position is not
  // what it was afterwards.
  std::uint32_t readAt(std::uint64_t offset, void* buffer, std::uint32_t count, bool* failed = nullptr);
  bool write(const void* buffer, std::uint32_t count, Position mode = kCurrent);
  bool seek(std::int64_t offset, Position origin = kFromStart);
  std::uint64_t size() const;
  bool truncate(std::int64_t offset);
  bool flush();
  // Reads up to maximum bytes, stopping at LF or CR (a CR consumes one more byte, the LF).
  // dest must hold maximum + 1 bytes. False only when nothing could be read at all.
  bool readLine(char* dest, std::uint32_t maximum);

  HANDLE handle() const { return handle_.get(); }
  const char* path() const { return path_; }
  bool report() const { return report_; }

 private:
  UniqueFile handle_;
  char path_[kPathChars] = {};
  bool report_ = false;
};

}  // namespace orvane
