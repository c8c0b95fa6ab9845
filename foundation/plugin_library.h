#pragma once
// The libraries of a plug-in folder: the "*.dll" files in the order the folder search returns
// them, loaded without the system's error boxes, and their entries looked up by name.

#include <windows.h>

#include <string>
#include <vector>

#include "foundation/unique_handle.h"

namespace orvane {

// Full paths of the "*.dll" files of folder (ending in "\" or not); none when it is missing.
// Paths that would not fit 260 characters are left out.
std::vector<std::string> pluginLibraryFiles(std::string folder);

// A broken library gives none; it never brings up a system error box.
UniqueModule loadPluginLibrary(const std::string& path);

template <typename Entry>
void lookUpEntry(HMODULE module, const char* name, Entry& entry) {
  entry = reinterpret_cast<Entry>(reinterpret_cast<void*>(::GetProcAddress(module, name)));
}

}  // namespace orvane
