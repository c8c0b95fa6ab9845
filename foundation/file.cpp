#include "foundation/file.h"

#include <string>

#include "foundation/message_box.h"
#include "foundation/portable/text.h"

namespace orvane {
namespace {
constexpr const char* kReadErrorCaption = "Disk Read Error";
constexpr const char* kWriteErrorCaption = "Disk Write Error";

void reportFailure(const char* what, const char* path, const char* caption) {
  std::string text = std::string(what) + " '" + path + "'";
  showMessage(nullptr, text.c_str(), caption, MB_OK | MB_ICONINFORMATION);
}

DWORD moveMethod(File::Position mode) {
  switch (mode) {
    case File::kFromStart: return FILE_BEGIN;
    case File::kFromEnd: return FILE_END;
    default: return FILE_CURRENT;
  }
}
}  // namespace

bool File::open(const char* path, Access access, Disposition disposition, bool report, bool shared) {
  close();
  report_ = report;
  copyBounded(path_, path ? path : "");
  HANDLE h = ::CreateFileA(path_, access, shared ? (FILE_SHARE_READ | FILE_SHARE_WRITE) : 0, nullptr, disposition,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
  handle_.reset(h);
  if (!handle_ && report_)
    reportFailure("Unable to open", path_, (access & GENERIC_WRITE) ? kWriteErrorCaption : kReadErrorCaption);
  return isOpen();
}

void File::adopt(HANDLE handle, const char* path, bool report) {
  close();
  report_ = report;
  copyBounded(path_, path ? path : "");
  handle_.reset(handle);
}

bool File::seek(std::int64_t offset, Position origin) {
  if (!isOpen()) return false;
  LARGE_INTEGER distance;
  distance.QuadPart = offset;
  return ::SetFilePointerEx(handle_.get(), distance, nullptr, moveMethod(origin)) != 0;
}

std::uint32_t File::read(void* buffer, std::uint32_t count, Position mode, bool* failed) {
  if (failed) *failed = false;
  if (!isOpen()) {
    if (failed) *failed = true;
    return 0;
  }
  if (mode != kCurrent) seek(0, mode);
  DWORD done = 0;
  if (!::ReadFile(handle_.get(), buffer, count, &done, nullptr)) {
    if (failed) *failed = true;
    if (report_) reportFailure("Unable to read from", path_, kReadErrorCaption);
    return done;
  }
  return done;
}

std::uint32_t File::readAt(std::uint64_t offset, void* buffer, std::uint32_t count, bool* failed) {
  if (failed) *failed = false;
  if (!isOpen()) {
    if (failed) *failed = true;
    return 0;
  }
  OVERLAPPED at{};
  at.Offset = static_cast<DWORD>(offset);
  at.OffsetHigh = static_cast<DWORD>(offset >> 32);
  DWORD done = 0;
  if (!::ReadFile(handle_.get(), buffer, count, &done, &at)) {
    // Reading at or past the end is the end, not a failure.
    if (::GetLastError() == ERROR_HANDLE_EOF) return 0;
    if (failed) *failed = true;
    if (report_) reportFailure("Unable to read from", path_, kReadErrorCaption);
    return done;
  }
  return done;
}

bool File::write(const void* buffer, std::uint32_t count, Position mode) {
  if (!isOpen()) return false;
  if (mode != kCurrent) seek(0, mode);
  DWORD done = 0;
  if (!::WriteFile(handle_.get(), buffer, count, &done, nullptr) || done != count) {
    if (report_) reportFailure("Unable to write to", path_, kWriteErrorCaption);
    return false;
  }
  return true;
}

std::uint64_t File::size() const {
  LARGE_INTEGER size{};
  if (!isOpen() || !::GetFileSizeEx(handle_.get(), &size)) return 0;
  return static_cast<std::uint64_t>(size.QuadPart);
}

bool File::truncate(std::int64_t offset) {
  return seek(offset, kFromStart) && ::SetEndOfFile(handle_.get()) != 0;
}

bool File::flush() { return isOpen() && ::FlushFileBuffers(handle_.get()) != 0; }

bool File::readLine(char* dest, std::uint32_t maximum) {
  if (dest == nullptr) return false;
  dest[0] = '\0';
  if (!isOpen()) return false;
  std::uint32_t length = 0;
  bool readAny = false;
  while (length < maximum) {
    char c = 0;
    DWORD done = 0;
    if (!::ReadFile(handle_.get(), &c, 1, &done, nullptr) || done == 0) break;
    readAny = true;
    if (c == '\n') break;
    if (c == '\r') {
      // The LF of a CR LF pair belongs to this line.
      ::ReadFile(handle_.get(), &c, 1, &done, nullptr);
      if (done == 1 && c != '\n') seek(-1, kCurrent);
      break;
    }
    dest[length++] = c;
  }
  dest[length] = '\0';
  return readAny;
}

}  // namespace orvane
