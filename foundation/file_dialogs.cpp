#include "foundation/file_dialogs.h"

#include <commdlg.h>
#include <shlobj.h>

#include "foundation/portable/text.h"
#include "foundation/portable/track_record.h"

namespace orvane {
namespace {

// Big enough for a large multi-selection; the dialog reports when even this is short.
constexpr DWORD kSelectionChars = 256 * 1024;

std::vector<std::string> systemOpenFiles(const FileDialogRequest& request) {
  std::vector<char> buffer(kSelectionChars, '\0');
  OPENFILENAMEA dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = request.owner;
  dialog.lpstrFilter = request.filter.c_str();
  dialog.nFilterIndex = static_cast<DWORD>(request.filterIndex);
  dialog.lpstrFile = buffer.data();
  dialog.nMaxFile = kSelectionChars;
  dialog.lpstrTitle = request.title.c_str();
  dialog.lpstrInitialDir = request.initialFolder.empty() ? nullptr : request.initialFolder.c_str();
  dialog.Flags = OFN_EXPLORER | OFN_HIDEREADONLY;
  if (request.multiSelect) dialog.Flags |= OFN_ALLOWMULTISELECT;
  if (request.fileMustExist) dialog.Flags |= OFN_FILEMUSTEXIST;
  if (request.pathMustExist) dialog.Flags |= OFN_PATHMUSTEXIST;
  std::vector<std::string> paths;
  if (!GetOpenFileNameA(&dialog)) return paths;
  // One file: its full path. Several: the folder, then each name, then an empty text.
  std::string first = buffer.data();
  const char* next = buffer.data() + first.size() + 1;
  if (*next == '\0') {
    paths.push_back(first);
    return paths;
  }
  if (!first.empty() && first.back() != '\\') first += '\\';
  while (*next != '\0') {
    std::string name = next;
    paths.push_back(first + name);
    next += name.size() + 1;
  }
  return paths;
}

std::string systemSaveFile(const FileDialogRequest& request) {
  char buffer[MAX_PATH] = {};
  copyBounded(buffer, request.initialName);
  OPENFILENAMEA dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = request.owner;
  dialog.lpstrFilter = request.filter.c_str();
  dialog.nFilterIndex = static_cast<DWORD>(request.filterIndex);
  dialog.lpstrFile = buffer;
  dialog.nMaxFile = MAX_PATH;
  dialog.lpstrTitle = request.title.c_str();
  dialog.lpstrInitialDir = request.initialFolder.empty() ? nullptr : request.initialFolder.c_str();
  dialog.Flags = OFN_EXPLORER | OFN_HIDEREADONLY;
  if (request.pathMustExist) dialog.Flags |= OFN_PATHMUSTEXIST;
  if (request.overwritePrompt) dialog.Flags |= OFN_OVERWRITEPROMPT;
  if (!GetSaveFileNameA(&dialog)) return {};
  if (request.chosenFilter != nullptr) *request.chosenFilter = static_cast<int>(dialog.nFilterIndex);
  return buffer;
}

std::string systemBrowseFolder(HWND owner, const std::string& title) {
  char display[MAX_PATH] = {};
  BROWSEINFOA browse{};
  browse.hwndOwner = owner;
  browse.pszDisplayName = display;
  browse.lpszTitle = title.c_str();
  browse.ulFlags = BIF_RETURNONLYFSDIRS;
  LPITEMIDLIST list = SHBrowseForFolderA(&browse);
  if (list == nullptr) return {};
  char path[MAX_PATH] = {};
  bool ok = SHGetPathFromIDListA(list, path);
  CoTaskMemFree(list);
  return ok ? std::string(path) : std::string();
}

FileDialogs systemDialogs() { return FileDialogs{systemOpenFiles, systemSaveFile, systemBrowseFolder}; }

}  // namespace

FileDialogs& fileDialogs() {
  static FileDialogs dialogs = systemDialogs();
  return dialogs;
}

void useSystemFileDialogs() { fileDialogs() = systemDialogs(); }

}  // namespace orvane
