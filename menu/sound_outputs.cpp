#include "menu/sound_outputs.h"

#include "foundation/plugin_library.h"
#include "foundation/portable/text.h"
#include "foundation/settings_store.h"
#include "foundation/standard_paths.h"

namespace orvane {
namespace {
constexpr const char* kDefaultSetting = "DefaultSO";
constexpr const char* kWaveOut = "Wave Out";
}  // namespace

SoundOutputList loadSoundOutputs(const std::string& folder) {
  SoundOutputList list;
  for (const std::string& path : pluginLibraryFiles(folder)) {
    UniqueModule module = loadPluginLibrary(path);
    if (!module) continue;
    auto plugin = std::make_unique<SoundOutputPlugin>();
    copyBounded(plugin->path, path);
    std::string name = path.substr(path.find_last_of('\\') + 1);
    const std::size_t dot = name.find_last_of('.');
    if (dot != std::string::npos) name.resize(dot);
    copyBounded(plugin->displayName, name);
    HMODULE m = module.get();
    lookUpEntry(m, "CreateANewSoundOutObject", plugin->createANewSoundOutObject);
    lookUpEntry(m, "DeleteASoundOutObject", plugin->deleteASoundOutObject);
    lookUpEntry(m, "ServiceCall", plugin->serviceCall);
    lookUpEntry(m, "ANewDataBlockArrived", plugin->aNewDataBlockArrived);
    lookUpEntry(m, "ShowAboutOptionsPage", plugin->showAboutOptionsPage);
    lookUpEntry(m, "HowManyBytesHaveBeenWritten", plugin->howManyBytesHaveBeenWritten);
    lookUpEntry(m, "SkipTo", plugin->skipTo);
    lookUpEntry(m, "SetVolume", plugin->setVolume);
    lookUpEntry(m, "Pause", plugin->pause);
    lookUpEntry(m, "UnPause", plugin->unPause);
    plugin->module = std::move(module);
    list.push_back(std::move(plugin));
  }
  return list;
}

SoundOutputList loadSoundOutputs() {
  paths::PathBuffer folder;
  paths::soundOutputFolder(folder);
  return loadSoundOutputs(folder);
}

std::string defaultSoundOutputName() {
  std::string name = settings::readText(kDefaultSetting);
  return name.empty() ? kWaveOut : name;
}

const SoundOutputPlugin* defaultSoundOutput(const SoundOutputList& list) {
  const std::string wanted = defaultSoundOutputName();
  for (const auto& plugin : list) {
    if (wanted == plugin->displayName) return plugin.get();
  }
  return list.empty() ? nullptr : list.front().get();
}

void setDefaultSoundOutput(const char* displayName) { settings::writeText(displayName, kDefaultSetting); }

bool showSoundOutputOptions(const SoundOutputPlugin& plugin) {
  if (plugin.showAboutOptionsPage == nullptr) return false;
  reinterpret_cast<SoundOutputEntry>(reinterpret_cast<void*>(plugin.showAboutOptionsPage))();
  return true;
}

}  // namespace orvane
