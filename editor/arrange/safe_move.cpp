#include "editor/arrange/safe_move.h"

#include <windows.h>

#include "foundation/unique_handle.h"

namespace orvane::arrange {
namespace {

bool sizeOf(HANDLE file, LARGE_INTEGER& size) { return GetFileSizeEx(file, &size) != 0; }

// The copy is on disk and as long as the source.
bool copyIsWhole(const std::string& from, const std::string& to) {
  UniqueFile source(CreateFileA(from.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  UniqueFile copy(CreateFileA(to.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!source || !copy) return false;
  LARGE_INTEGER sourceSize{}, copySize{};
  if (!FlushFileBuffers(copy.get())) return false;
  return sizeOf(source.get(), sourceSize) && sizeOf(copy.get(), copySize) && sourceSize.QuadPart == copySize.QuadPart;
}

}  // namespace

bool moveFileSafely(const std::string& from, const std::string& to) {
  if (MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH)) return true;
  if (GetLastError() != ERROR_NOT_SAME_DEVICE) return false;
  // A file that is there already is someone else's and is never touched; from here on
  // anything at to is our own copy, and a partial one is not kept.
  if (GetFileAttributesA(to.c_str()) != INVALID_FILE_ATTRIBUTES) return false;
  if (!CopyFileA(from.c_str(), to.c_str(), TRUE)) {
    DWORD error = GetLastError();
    if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) DeleteFileA(to.c_str());
    return false;
  }
  if (!copyIsWhole(from, to) || !DeleteFileA(from.c_str())) {
    DeleteFileA(to.c_str());
    return false;
  }
  return true;
}

}  // namespace orvane::arrange
