#include "foundation/unreadable_files.h"

#include <mutex>
#include <set>

#include "foundation/message_box.h"
#include "foundation/portable/text.h"

namespace orvane {

bool heldByAnother(DWORD error) { return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION; }

namespace {

// ERROR_PATH_NOT_FOUND is "not there" only when the folder's drive or share answers: a mapped
// drive or a share that is away for the moment must not make a collection look empty.
bool missing(const char* path, DWORD error) {
  if (error == ERROR_FILE_NOT_FOUND) return true;
  if (error != ERROR_PATH_NOT_FOUND) return false;
  char root[kPathChars] = {};
  if (!::GetVolumePathNameA(path, root, sizeof root)) return false;
  return ::GetFileAttributesA(root) != INVALID_FILE_ATTRIBUTES;
}

// Full paths compared without regard to case, as the file system does.
std::string keyOf(const char* path) {
  char full[kPathChars] = {};
  DWORD length = ::GetFullPathNameA(path, sizeof full, full, nullptr);
  std::string key = length > 0 && length < sizeof full ? full : path;
  for (char& c : key) c = upperAscii(c);
  return key;
}

std::mutex keptLock;
std::set<std::string>& kept() {
  static std::set<std::string> paths;
  return paths;
}
std::set<std::string>& reported() {
  static std::set<std::string> paths;
  return paths;
}

}  // namespace

ExistingFile openExistingForReading(File& file, const char* path, DWORD& error, DWORD waitMs) {
  const ULONGLONG start = ::GetTickCount64();
  for (;;) {
    if (file.open(path, File::kRead, File::kOpenExisting, false, true)) {
      error = ERROR_SUCCESS;
      return ExistingFile::kOpened;
    }
    error = ::GetLastError();
    if (missing(path, error)) return ExistingFile::kMissing;
    if (!heldByAnother(error) || ::GetTickCount64() - start >= waitMs) return ExistingFile::kUnreadable;
    ::Sleep(kHeldFileRetryMs);
  }
}

std::string systemErrorText(DWORD error) {
  char* text = nullptr;
  DWORD length = ::FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                  nullptr, error, 0, reinterpret_cast<char*>(&text), 0, nullptr);
  std::string result = length > 0 && text ? std::string(text, length) : std::string();
  if (text) ::LocalFree(text);
  for (char& c : result)
    if (c == '\r' || c == '\n') c = ' ';
  while (!result.empty() && result.back() == ' ') result.pop_back();
  return result.empty() ? "Error " + std::to_string(error) + "." : result;
}

void reportUnreadable(const char* what, const char* path, DWORD error, const char* caption, bool oncePerRun) {
  keepUnwritten(path);
  {
    std::lock_guard guard(keptLock);
    if (!reported().insert(keyOf(path)).second && oncePerRun) return;
  }
  std::string text = std::string(what) + " '" + path + "' could not be read:\n" + systemErrorText(error) +
                     "\n\nIt will not be saved over until it has been read again.";
  showMessage(nullptr, text.c_str(), caption, MB_OK | MB_ICONSTOP);
}

void keepUnwritten(const char* path) {
  std::lock_guard guard(keptLock);
  kept().insert(keyOf(path));
}

void allowWriting(const char* path) {
  std::lock_guard guard(keptLock);
  kept().erase(keyOf(path));
}

bool isKeptUnwritten(const char* path) {
  std::lock_guard guard(keptLock);
  return !kept().empty() && kept().count(keyOf(path)) != 0;
}

}  // namespace orvane
