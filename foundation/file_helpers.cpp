#include "foundation/file_helpers.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "foundation/file.h"
#include "foundation/replacing_file.h"
#include "foundation/portable/text.h"

namespace orvane {

std::uint64_t fileSizeOf(const char* path, bool* failed) {
  File file(path, File::kRead, File::kOpenExisting);
  if (failed) *failed = !file.isOpen();
  return file.size();
}

std::uint32_t readBlockAt(const char* path, void* buffer, std::uint32_t count, std::int64_t offset) {
  File file(path, File::kRead, File::kOpenExisting);
  if (!file.isOpen()) return 0;
  if (offset == kAtEnd ? !file.seek(0, File::kFromEnd) : !file.seek(offset)) return 0;
  return file.read(buffer, count);
}

bool writeBlockAt(const char* path, const void* buffer, std::uint32_t count, std::int64_t offset) {
  File file(path, File::kWrite, File::kOpenAlways);
  if (!file.isOpen()) return false;
  if (offset == kAtEnd ? !file.seek(0, File::kFromEnd) : !file.seek(offset)) return false;
  return file.write(buffer, count);
}

bool fileTimesOf(HANDLE file, FileTimes& times) {
  return ::GetFileTime(file, &times.creation, &times.lastAccess, &times.lastWrite) != 0;
}

bool fileTimesOf(const char* path, FileTimes& times) {
  File file(path, File::kRead, File::kOpenExisting);
  return file.isOpen() && fileTimesOf(file.handle(), times);
}

bool resizeInPlace(const char* path, std::uint64_t position, std::int64_t delta) {
  constexpr std::uint32_t kChunk = 32768;
  File file(path, File::kReadWrite, File::kOpenExisting);
  if (!file.isOpen()) return false;
  const std::uint64_t size = file.size();
  if (position > size) position = size;
  if (delta == 0) return true;
  std::vector<char> buffer(kChunk);

  if (delta > 0) {
    // Move the tail towards the end, last chunk first, so nothing is overwritten before it was read.
    std::uint64_t end = size;
    while (end > position) {
      std::uint32_t n = static_cast<std::uint32_t>(std::min<std::uint64_t>(kChunk, end - position));
      std::uint64_t from = end - n;
      if (!file.seek(static_cast<std::int64_t>(from)) || file.read(buffer.data(), n) != n) return false;
      if (!file.seek(static_cast<std::int64_t>(from + delta)) || !file.write(buffer.data(), n)) return false;
      end = from;
    }
    return true;
  }

  // Removing more than lies before the position would move bytes before the file's start.
  std::uint64_t remove = std::min<std::uint64_t>(static_cast<std::uint64_t>(-delta), position);
  for (std::uint64_t from = position; from < size;) {
    std::uint32_t n = static_cast<std::uint32_t>(std::min<std::uint64_t>(kChunk, size - from));
    if (!file.seek(static_cast<std::int64_t>(from)) || file.read(buffer.data(), n) != n) return false;
    if (!file.seek(static_cast<std::int64_t>(from - remove)) || !file.write(buffer.data(), n)) return false;
    from += n;
  }
  return file.truncate(static_cast<std::int64_t>(size - remove));
}

bool makeTempFile(const char* prefix, char (&out)[kPathChars]) {
  char folder[kPathChars] = {};
  DWORD length = ::GetTempPathA(sizeof(folder), folder);
  if (length == 0 || length >= sizeof(folder)) copyBounded(folder, "C:\\Temp\\");
  addBackslash(folder);

  char name[MAX_PATH] = {};
  if (::GetTempFileNameA(folder, prefix, 0, name) == 0 || name[0] == '\0') {
    std::string built = std::string(folder) + prefix + std::to_string(std::rand() % 9999) + ".tmp";
    copyBounded(name, built);
  }
  copyBounded(out, name);
  for (int attempt = 0; attempt < 2; ++attempt) {
    File file(out, File::kWrite, File::kCreateAlways);
    if (file.isOpen()) return true;
    ::CreateDirectoryA(folder, nullptr);
  }
  return false;
}

bool fileExists(const char* path) {
  DWORD attributes = ::GetFileAttributesA(path);
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool replaceFileAtomically(const char* path, const void* data, std::size_t size) {
  ReplacingFile file(path);
  return file.write(data, size) && file.commit();
}

}  // namespace orvane
