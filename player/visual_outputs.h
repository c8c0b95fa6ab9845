#pragma once
// The visual-output plug-ins of "Visual Outputs\", run by the player: each library's window is
// open while a track plays, shown unless its "Hide" setting is not 0, and fed the sound as it
// goes to the device. Used from the player's thread, which dispatches the windows' messages.

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/portable/visual_output_plugin.h"
#include "foundation/unique_handle.h"

namespace orvane {

class VisualOutputs {
 public:
  VisualOutputs() = default;
  ~VisualOutputs() { trackEnded(); }
  VisualOutputs(const VisualOutputs&) = delete;
  VisualOutputs& operator=(const VisualOutputs&) = delete;

  // Loads the libraries of the folder; one without the window entries is left out.
  void load();
  // Opens the windows and shows those not hidden.
  void trackStarted();
  void trackEnded();
  // Reads each library's "Hide" setting again and shows or hides its window to match.
  void followHideSettings();
  void waveData(const void* data, std::uint32_t bytes, const CodecWaveFormat& format);

 private:
  struct Library {
    std::string fileName;  // "Level Meter.dll"
    UniqueModule module;
    VisOpenVisualOutput open = nullptr;
    VisShowVisualOutput show = nullptr;
    VisVisualOutputWaveData waveData = nullptr;
    VisCloseVisualOutput close = nullptr;
    bool opened = false;
  };
  std::vector<Library> libraries_;
};

}  // namespace orvane
