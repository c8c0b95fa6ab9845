#include "foundation/standard_paths.h"

#include <windows.h>

#include <cstring>
#include <mutex>
#include <string>

#include "foundation/file_helpers.h"
#include "foundation/portable/text.h"
#include "foundation/settings_store.h"

namespace orvane::paths {
namespace {

constexpr const char* kDefaultInstallFolder = "c:\\Program files\\Kelmora\\Orvane\\";

struct InstallFolderCache {
  std::mutex lock;
  char folder[kPathChars] = {};
};

InstallFolderCache& cache() {
  static InstallFolderCache c;
  return c;
}

void join(PathBuffer& out, const char* a, const char* b, const char* c = "") {
  std::string s = std::string(a) + b + c;
  copyBounded(out, s);
}

void userFile(PathBuffer& out, bool fromSettings, const char* extension) {
  PathBuffer base;
  userBase(base, fromSettings);
  join(out, base, extension);
}

void installFile(PathBuffer& out, bool fromSettings, const char* rest) {
  PathBuffer folder;
  installFolder(folder, fromSettings);
  join(out, folder, rest);
}

}  // namespace

void installFolderFromModulePath(PathBuffer& out, const char* modulePath) {
  std::string upper = upperCased(modulePath ? modulePath : "");
  // A program run from its development tree uses the default install folder.
  if (upper.empty() || upper.find("SOURCE CODE") != std::string::npos) {
    copyBounded(out, kDefaultInstallFolder);
    return;
  }
  std::string path = modulePath;
  std::size_t slash = path.rfind('\\');
  path = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  if (!path.empty() && path.front() == '"') path.erase(0, 1);
  copyBounded(out, path);
}

void installFolder(PathBuffer& out, bool fromSettings) {
  InstallFolderCache& c = cache();
  {
    std::lock_guard guard(c.lock);
    if (c.folder[0] != '\0') {
      copyBounded(out, c.folder);
      return;
    }
  }
  PathBuffer found = {};
  if (fromSettings) {
    settings::readText(found, sizeof(found), "InstalledTo", HKEY_CURRENT_USER, settings::kSettingsKey);
    addBackslash(found);
  } else {
    char module[MAX_PATH] = {};
    ::GetModuleFileNameA(nullptr, module, sizeof(module));
    installFolderFromModulePath(found, module);
  }
  copyBounded(out, found);
  if (found[0] == '\0') return;  // an empty result is not kept; a later call tries again
  std::lock_guard guard(c.lock);
  copyBounded(c.folder, found);
}

void forgetInstallFolder() {
  InstallFolderCache& c = cache();
  std::lock_guard guard(c.lock);
  c.folder[0] = '\0';
}

void userName(PathBuffer& out) {
  char name[kPathChars + 1] = {};
  DWORD size = sizeof(name);
  if (!::GetUserNameA(name, &size) || name[0] == '\0') {
    copyBounded(out, "defuser");
    return;
  }
  copyBounded(out, name);
}

void userBase(PathBuffer& out, bool fromSettings) {
  PathBuffer folder, name;
  installFolder(folder, fromSettings);
  userName(name);
  join(out, folder, name);
}

void collectionFile(PathBuffer& out, bool fromSettings) { userFile(out, fromSettings, ".mcc"); }
void genreFile(PathBuffer& out, bool fromSettings) { userFile(out, fromSettings, ".mcg"); }
void selectivePlayFile(PathBuffer& out, bool fromSettings) { userFile(out, fromSettings, ".dps"); }
void selectivePlayCache(PathBuffer& out, bool fromSettings) { userFile(out, fromSettings, ".dpc"); }
void previouslyPlayedFile(PathBuffer& out, bool fromSettings) { userFile(out, fromSettings, ".Previously Played"); }
void queueFile(PathBuffer& out, bool fromSettings) { userFile(out, fromSettings, ".Enqued"); }
void priorityQueueFile(PathBuffer& out, bool fromSettings) { userFile(out, fromSettings, ".PriorityEnqued"); }
void playerPlaylistFile(PathBuffer& out, bool fromSettings) { userFile(out, fromSettings, ".Playlist.m3u"); }
void addToEditorFile(PathBuffer& out, bool fromSettings) { userFile(out, fromSettings, ".AddToEditor"); }

void multiplayerFolder(PathBuffer& out, bool fromSettings) { installFile(out, fromSettings, "Multiplayer\\"); }
void codecPluginFolder(PathBuffer& out, bool fromSettings) { installFile(out, fromSettings, "Multiplayer\\Input\\"); }
void soundOutputFolder(PathBuffer& out, bool fromSettings) { installFile(out, fromSettings, "SoundOutputs\\"); }
void visualOutputFolder(PathBuffer& out, bool fromSettings) { installFile(out, fromSettings, "Visual Outputs\\"); }
void dspFolder(PathBuffer& out, bool fromSettings) { installFile(out, fromSettings, "DSPEffects\\"); }
void dspsInUseFile(PathBuffer& out, bool fromSettings) { installFile(out, fromSettings, "DSPEffects\\UsingDSPs.bin"); }
void skinsFolder(PathBuffer& out, bool fromSettings) { installFile(out, fromSettings, "Skins\\"); }

void albumsFolder(PathBuffer& out, bool fromSettings) {
  PathBuffer folder, name;
  installFolder(folder, fromSettings);
  userName(name);
  std::string s = std::string(folder) + "Albums\\" + name + "\\";
  copyBounded(out, s);
}

void albumsFile(PathBuffer& out, bool fromSettings) {
  PathBuffer folder;
  albumsFolder(folder, fromSettings);
  join(out, folder, "Albums.bin");
}

void albumAddToEditorFile(PathBuffer& out, bool fromSettings) {
  PathBuffer folder;
  albumsFolder(folder, fromSettings);
  join(out, folder, "Album.AddToEditor");
}

void compressionFolder(PathBuffer& out) { installFile(out, false, "Compression\\"); }
void compressionSkinFolder(PathBuffer& out) { installFile(out, false, "Compression\\Skin\\"); }
void converterJobFile(PathBuffer& out) { installFile(out, false, "AddThis.Bin"); }
void converterOutputFile(PathBuffer& out) { installFile(out, false, "AddThisOuputTo.Bin"); }
void delayedLookupFile(PathBuffer& out) { installFile(out, false, "DelayedCDDB.Bin"); }
void converterLog(PathBuffer& out) { installFile(out, false, "Recaster.log"); }
void discWritingFile(PathBuffer& out) { installFile(out, false, "CreatingCD.bin"); }

void activeCollection(PathBuffer& out) {
  settings::readText(out, sizeof(out), "ActiveMusicCollection", HKEY_CURRENT_USER, settings::kSettingsKey);
  if (out[0] == '\0') collectionFile(out);
}

void setActiveCollection(const char* path) {
  settings::writeText(path, "ActiveMusicCollection", HKEY_CURRENT_USER, settings::kSettingsKey);
}

void activeGenreFile(PathBuffer& out) {
  PathBuffer collection;
  activeCollection(collection);
  std::string path = collection;
  std::string_view extension = extensionOf(path);
  path.resize(path.size() - extension.size());
  path += ".mcg";
  copyBounded(out, path);
}

void skinFile(PathBuffer& out, const char* fileName) {
  PathBuffer skins, chosen;
  skinsFolder(skins);
  settings::readText(chosen, sizeof(chosen), "[SetActive]", HKEY_CURRENT_USER, settings::kSkinKey);
  if (chosen[0] != '\0') {
    std::string candidate = std::string(skins) + chosen + "\\" + fileName;
    if (candidate.size() < kPathChars && fileExists(candidate.c_str())) {
      copyBounded(out, candidate);
      return;
    }
  }
  std::string fallback = std::string(skins) + "Default\\" + fileName;
  copyBounded(out, fallback);
}

std::string installedProgram(const char* fileName) {
  PathBuffer folder;
  installFolder(folder);
  if (folder[0] == '\0') return {};
  std::string path = std::string(folder) + fileName;
  return fileExists(path.c_str()) ? path : std::string();
}

std::string pathFrom(void (*builder)(PathBuffer&, bool)) {
  PathBuffer path;
  builder(path, true);
  return path;
}

}  // namespace orvane::paths
