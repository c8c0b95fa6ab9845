#pragma once
// The sound-output plug-ins of the suite: every library in "SoundOutputs\" of the install
// folder that loads, in the order the folder search returns them, with its entries looked up by
// name (each may be missing). The Menu lists them, stores the default one's name in "DefaultSO"
// and opens a plug-in's options page; the libraries stay loaded until the list goes.

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/portable/track_record.h"
#include "foundation/unique_handle.h"

namespace orvane {

using SoundOutputEntry = void(__cdecl*)();

struct SoundOutputPlugin {
  char path[kPathChars] = {};
  char displayName[kPathChars] = {};  // the file name without folder and extension
  UniqueModule module;
  FARPROC createANewSoundOutObject = nullptr;
  FARPROC deleteASoundOutObject = nullptr;
  FARPROC serviceCall = nullptr;
  FARPROC aNewDataBlockArrived = nullptr;
  FARPROC showAboutOptionsPage = nullptr;  // void(void)
  FARPROC howManyBytesHaveBeenWritten = nullptr;
  FARPROC skipTo = nullptr;
  FARPROC setVolume = nullptr;
  FARPROC pause = nullptr;
  FARPROC unPause = nullptr;
};

using SoundOutputList = std::vector<std::unique_ptr<SoundOutputPlugin>>;

// The libraries of a folder (ending in "\"); none when the folder is missing.
SoundOutputList loadSoundOutputs(const std::string& folder);
// The install folder's "SoundOutputs\".
SoundOutputList loadSoundOutputs();

// "DefaultSO", or "Wave Out" when it is empty.
std::string defaultSoundOutputName();
// The entry of that name (exact), else the first, else none.
const SoundOutputPlugin* defaultSoundOutput(const SoundOutputList& list);
void setDefaultSoundOutput(const char* displayName);

// Calls the entry's "ShowAboutOptionsPage"; false when it has none.
bool showSoundOutputOptions(const SoundOutputPlugin& plugin);

}  // namespace orvane
