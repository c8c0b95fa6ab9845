#include "player/visual_outputs.h"

#include "foundation/plugin_library.h"
#include "foundation/settings_store.h"
#include "foundation/standard_paths.h"

namespace orvane {
namespace {

// The Menu's Plug-Ins panel writes it: 0 or missing shows the output.
bool hidden(const std::string& fileName) {
  return settings::readNumber("Hide", HKEY_CURRENT_USER, settings::subKeyPath(fileName.c_str()).c_str()) != 0;
}

}  // namespace

void VisualOutputs::load() {
  trackEnded();
  libraries_.clear();
  paths::PathBuffer folder;
  paths::visualOutputFolder(folder);
  for (const std::string& path : pluginLibraryFiles(folder)) {
    Library library;
    library.module = loadPluginLibrary(path);
    if (!library.module) continue;
    HMODULE m = library.module.get();
    lookUpEntry(m, "OpenVisualOutput", library.open);
    lookUpEntry(m, "ShowVisualOutput", library.show);
    lookUpEntry(m, "VisualOutputWaveData", library.waveData);
    lookUpEntry(m, "CloseVisualOutput", library.close);
    if (library.open == nullptr || library.show == nullptr || library.close == nullptr) continue;
    library.fileName = path.substr(path.find_last_of('\\') + 1);
    libraries_.push_back(std::move(library));
  }
}

void VisualOutputs::trackStarted() {
  for (Library& l : libraries_) {
    if (!l.opened) l.opened = l.open() != 0;
  }
  followHideSettings();
}

void VisualOutputs::trackEnded() {
  for (Library& l : libraries_) {
    if (!l.opened) continue;
    l.close();
    l.opened = false;
  }
}

void VisualOutputs::followHideSettings() {
  for (Library& l : libraries_) {
    if (l.opened) l.show(hidden(l.fileName) ? 0 : 1);
  }
}

void VisualOutputs::waveData(const void* data, std::uint32_t bytes, const CodecWaveFormat& format) {
  for (Library& l : libraries_) {
    if (l.opened && l.waveData != nullptr) l.waveData(data, bytes, &format);
  }
}

}  // namespace orvane
