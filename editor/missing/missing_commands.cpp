#include "editor/missing/missing_commands.h"

#include <windows.h>

#include <cstdio>

#include "foundation/file_dialogs.h"
#include "editor/adding/portable/gathering_rules.h"
#include "editor/collection/collection_files.h"
#include "foundation/message_box.h"
#include "foundation/portable/text.h"
#include "foundation/unique_handle.h"

namespace orvane::missing {
namespace {

void walk(const std::string& folder, MissingIndex& index) {
  std::vector<std::string> folders;
  std::vector<std::string> files;
  {
    WIN32_FIND_DATAA entry;
    UniqueFindFile find(FindFirstFileA((folder + "*").c_str(), &entry));
    if (!find) return;
    do {
      const std::string name = entry.cFileName;
      if ((entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
        files.push_back(name);
      } else if (!isDotEntry(name) && (entry.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0 &&
                 folder.size() + name.size() + 1 < kPathChars) {
        folders.push_back(name);
      }
    } while (FindNextFileA(find.get(), &entry));
  }
  for (const std::string& name : folders) {
    if (index.allFound()) return;
    walk(folder + name + "\\", index);
  }
  index.folderListed(folder, files);
}

void refresh(TrackCollection& collection) {
  if (collection.view().repaint) collection.view().repaint();
}

}  // namespace

bool PresenceCheck::operator()(const std::string& path) {
  const std::string folder = upperCased(folderOfPath(path));
  if (!folder.empty() && missingFolders_.count(folder) != 0) return false;
  const DWORD attributes = GetFileAttributesA(path.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES) return (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
  if (GetLastError() == ERROR_PATH_NOT_FOUND && !folder.empty()) missingFolders_.insert(folder);
  return false;
}

void searchForMissing(const std::string& folder, MissingIndex& index) {
  if (folder.empty() || index.allFound()) return;
  std::string root = folder;
  if (root.back() != '\\') root += '\\';
  walk(root, index);
}

std::size_t highlightMissingFiles(EditorHost& host, TrackCollection& collection) {
  std::size_t count = 0;
  {
    ScopedWaitCursor wait(collection.view());
    count = markMissing(collection, PresenceCheck());
    refresh(collection);
  }
  if (count == 0) {
    showMessage(host.owner(), kAllPresentMessage, kCaption, MB_OK | MB_ICONINFORMATION);
  } else {
    char text[160];
    std::snprintf(text, sizeof text, kMissingCountMessage, static_cast<int>(count));
    showMessage(host.owner(), text, kCaption, MB_OK | MB_ICONSTOP);
  }
  return count;
}

bool locateMissingFiles(EditorHost& host, TrackCollection& collection) {
  std::string folder = fileDialogs().browseFolder ? fileDialogs().browseFolder(host.owner(), kLocateTitle) : "";
  if (folder.empty()) return false;
  std::size_t missing = 0, found = 0;
  {
    ScopedWaitCursor wait(collection.view());
    MissingIndex index(collection, PresenceCheck());
    missing = index.missing();
    if (missing > 0) searchForMissing(folder, index);
    found = index.found();
    refresh(collection);
  }
  if (missing == 0) {
    showMessage(host.owner(), kNoneMissingMessage, kCaption, MB_OK | MB_ICONINFORMATION);
    return true;
  }
  char text[160];
  std::snprintf(text, sizeof text, kLocatedMessage, static_cast<int>(found), static_cast<int>(missing));
  showMessage(host.owner(), text, kCaption, MB_OK | MB_ICONSTOP);
  saveCollection(collection, false);
  return true;
}

}  // namespace orvane::missing
