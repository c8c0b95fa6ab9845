#include "foundation/replacing_file.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "foundation/portable/text.h"
#include "foundation/unreadable_files.h"

namespace orvane {
namespace {

constexpr const char* kTempPrefix = "ovs";
// Another writer of the same target (or of a name that draws the same number) holds the first
// name; the next ones are tried before giving up.
constexpr unsigned kNameTries = 8;

std::string folderOf(const char* path) {
  std::string folder = path;
  std::size_t slash = folder.find_last_of("\\/");
  return slash == std::string::npos ? std::string(".\\") : folder.substr(0, slash + 1);
}

// A number from 1 to 0xFFFF drawn from the target's file name, without regard to case.
unsigned nameNumber(const char* target) {
  const char* name = target;
  for (const char* p = target; *p; ++p)
    if (*p == '\\' || *p == '/') name = p + 1;
  std::uint32_t hash = 2166136261u;
  for (const char* p = name; *p; ++p) hash = (hash ^ static_cast<unsigned char>(upperAscii(*p))) * 16777619u;
  return (hash ^ (hash >> 16)) % 0xFFFF + 1;
}

bool isHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// "ovs" + one to four hex digits + ".tmp", the names GetTempFileName gives this writer.
bool isOurTempName(const char* name) {
  std::string_view text(name);
  if (text.size() < 8 || text.size() > 11 || !equalsNoCase(text.substr(0, 3), kTempPrefix) ||
      !equalsNoCase(text.substr(text.size() - 4), ".tmp"))
    return false;
  std::string_view digits = text.substr(3, text.size() - 7);
  return std::all_of(digits.begin(), digits.end(), isHex);
}

ULONGLONG ticksOf(const FILETIME& time) { return (ULONGLONG{time.dwHighDateTime} << 32) | time.dwLowDateTime; }

}  // namespace

ReplacingFile::ReplacingFile(const char* target) {
  copyBounded(target_, target ? target : "");
  if (isKeptUnwritten(target_)) {
    fail(ERROR_WRITE_PROTECT);
    return;
  }
  const std::string folder = folderOf(target_);
  const unsigned first = nameNumber(target_);
  for (unsigned i = 0; i < kNameTries; ++i) {
    char temp[MAX_PATH] = {};
    const unsigned number = (first - 1 + i) % 0xFFFF + 1;
    if (::GetTempFileNameA(folder.c_str(), kTempPrefix, number, temp) == 0) {
      fail(::GetLastError());
      return;
    }
    // Delete sharing only: no other writer can open it meanwhile, yet it can be moved while held.
    HANDLE handle = ::CreateFileA(temp, GENERIC_WRITE, FILE_SHARE_DELETE, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle != INVALID_HANDLE_VALUE) {
      copyBounded(temp_, temp);
      file_.adopt(handle, temp_);
      return;
    }
    const DWORD error = ::GetLastError();
    if ((error != ERROR_SHARING_VIOLATION && error != ERROR_ACCESS_DENIED) || i + 1 == kNameTries) {
      fail(error);
      return;
    }
  }
}

ReplacingFile::~ReplacingFile() {
  file_.close();
  if (!committed_ && temp_[0] != '\0') ::DeleteFileA(temp_);
}

void ReplacingFile::fail(DWORD error) {
  if (error_ == ERROR_SUCCESS) error_ = error == ERROR_SUCCESS ? ERROR_GEN_FAILURE : error;
}

bool ReplacingFile::write(const void* data, std::size_t count) {
  if (!file_.isOpen()) fail(ERROR_INVALID_HANDLE);
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  for (std::size_t done = 0; error_ == ERROR_SUCCESS && done < count;) {
    auto piece = static_cast<std::uint32_t>(std::min<std::size_t>(count - done, 1u << 24));
    if (!file_.write(bytes + done, piece)) fail(::GetLastError());
    done += piece;
  }
  return error_ == ERROR_SUCCESS;
}

bool ReplacingFile::commit() {
  if (error_ != ERROR_SUCCESS || !file_.isOpen()) {
    fail(ERROR_INVALID_HANDLE);
    return false;
  }
  if (!file_.flush()) {
    fail(::GetLastError());
    return false;
  }
  // A read-only target is refused as Windows refuses it, also where the system would let it go.
  DWORD attributes = ::GetFileAttributesA(target_);
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY)) {
    fail(ERROR_ACCESS_DENIED);
    return false;
  }
  // Moved while still held, so that no other writer can open the temporary file in between. A
  // reader holding the target for a moment (the player picking a track from the collection) is
  // waited for as a reader waits for a held file; the system says "denied" for a held target.
  const ULONGLONG start = ::GetTickCount64();
  for (;;) {
    committed_ = ::MoveFileExA(temp_, target_, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
    if (committed_) break;
    const DWORD error = ::GetLastError();
    if ((!heldByAnother(error) && error != ERROR_ACCESS_DENIED) || ::GetTickCount64() - start >= kHeldFileWaitMs) {
      fail(error);
      break;
    }
    ::Sleep(kHeldFileRetryMs);
  }
  file_.close();
  return committed_;
}

int removeStaleTempFiles(const char* folder, unsigned long long maxAgeMs) {
  std::string base = folder ? folder : "";
  if (!base.empty() && base.back() != '\\') base += '\\';
  WIN32_FIND_DATAA found;
  HANDLE find = ::FindFirstFileA((base + kTempPrefix + "*.tmp").c_str(), &found);
  if (find == INVALID_HANDLE_VALUE) return 0;
  FILETIME nowTime;
  ::GetSystemTimeAsFileTime(&nowTime);
  const ULONGLONG now = ticksOf(nowTime);
  const ULONGLONG maxAge = maxAgeMs * 10000ull;  // FILETIME counts 100 ns
  int removed = 0;
  do {
    if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
    if (!isOurTempName(found.cFileName)) continue;
    const ULONGLONG written = ticksOf(found.ftLastWriteTime);
    if (written > now || now - written < maxAge) continue;
    // One that another program still holds stays; its writer removes or moves it.
    if (::DeleteFileA((base + found.cFileName).c_str())) ++removed;
  } while (::FindNextFileA(find, &found));
  ::FindClose(find);
  return removed;
}

}  // namespace orvane
