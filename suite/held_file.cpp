#include "suite/held_file.h"

#include <windows.h>

namespace orvane {
namespace {

bool heldByAnother(DWORD error) { return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION; }

}  // namespace

bool openWaiting(File& file, const char* path, File::Access access, File::Disposition disposition, bool shared,
                 unsigned retryMs) {
  for (;;) {
    if (file.open(path, access, disposition, false, shared)) return true;
    if (!heldByAnother(::GetLastError())) return false;
    ::Sleep(retryMs);
  }
}

bool openForWriting(File& file, const char* path, File::Disposition disposition, unsigned retryMs) {
  return openWaiting(file, path, File::kReadWrite, disposition, false, retryMs);
}

bool openForReading(File& file, const char* path) {
  return openWaiting(file, path, File::kRead, File::kOpenExisting, true, kHeldFileRetryMs);
}

void deleteWaiting(const char* path) {
  while (!::DeleteFileA(path) && heldByAnother(::GetLastError())) ::Sleep(kHeldFileRetryMs);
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
