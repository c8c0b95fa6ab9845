#include "foundation/plugin_library.h"

#include "foundation/portable/track_record.h"

namespace orvane {

std::vector<std::string> pluginLibraryFiles(std::string folder) {
  std::vector<std::string> files;
  if (folder.empty()) return files;
  if (folder.back() != '\\') folder += '\\';
  WIN32_FIND_DATAA found;
  UniqueFindFile search(::FindFirstFileA((folder + "*.dll").c_str(), &found));
  if (!search) return files;
  do {
    if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
    std::string path = folder + found.cFileName;
    if (path.size() >= kPathChars) continue;
    files.push_back(std::move(path));
  } while (::FindNextFileA(search.get(), &found));
  return files;
}

UniqueModule loadPluginLibrary(const std::string& path) {
  const UINT oldMode = ::SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
  UniqueModule module(::LoadLibraryA(path.c_str()));
  ::SetErrorMode(oldMode);
  return module;
}

}  // namespace orvane
