#include "suite/held_file.h"

#include <windows.h>

#include <algorithm>

namespace orvane {
namespace {

bool heldByAnother(DWORD error) { return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION; }

// Sleeps before the next try unless the wait that began at start has run out; keeps the
// caller's last error either way.
bool waitAgain(DWORD start, unsigned retryMs, unsigned giveUpMs) {
  const DWORD error = ::GetLastError();
  const DWORD waited = ::GetTickCount() - start;
  if (waited >= giveUpMs) return false;
  ::Sleep(std::min<DWORD>(retryMs, giveUpMs - waited));
  ::SetLastError(error);
  return true;
}

}  // namespace

bool openWaiting(File& file, const char* path, File::Access access, File::Disposition disposition, bool shared,
                 unsigned retryMs, unsigned giveUpMs) {
  const DWORD start = ::GetTickCount();
  for (;;) {
    if (file.open(path, access, disposition, false, shared)) return true;
    if (!heldByAnother(::GetLastError()) || !waitAgain(start, retryMs, giveUpMs)) return false;
  }
}

bool openForWriting(File& file, const char* path, File::Disposition disposition, unsigned retryMs) {
  return openWaiting(file, path, File::kReadWrite, disposition, false, retryMs);
}

bool openForReading(File& file, const char* path) {
  return openWaiting(file, path, File::kRead, File::kOpenExisting, true, kHeldFileRetryMs);
}

bool deleteWaiting(const char* path, unsigned giveUpMs) {
  const DWORD start = ::GetTickCount();
  for (;;) {
    if (::DeleteFileA(path) || ::GetLastError() == ERROR_FILE_NOT_FOUND) return true;
    if (!heldByAnother(::GetLastError()) || !waitAgain(start, kHeldFileRetryMs, giveUpMs)) return false;
  }
}

std::string readAll(File& file, std::uint64_t limit) {
  std::uint64_t size = file.size();
  if (size > limit) size = limit;
  std::string bytes(static_cast<std::size_t>(size), '\0');
  if (!bytes.empty())
    bytes.resize(file.read(bytes.data(), static_cast<std::uint32_t>(bytes.size()), File::kFromStart));
  return bytes;
}

bool appendRecord(const char* path, const void* record, std::uint32_t size, unsigned retryMs) {
  File file;
  if (!openForWriting(file, path, File::kOpenAlways, retryMs)) return false;
  const std::uint64_t whole = file.size() / size * size;
  return file.seek(static_cast<std::int64_t>(whole)) && file.write(record, size, File::kCurrent);
}

}  // namespace orvane
