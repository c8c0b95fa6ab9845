#pragma once
// Starting the suite's programs from the install folder and handing them work: tracks for the
// Editor through ".AddToEditor", a play recorded in the active collection for the Editor to show.

#include <cstdint>

namespace orvane {

// Hands a file to the Editor; with start set, wakes the Editor or starts it and waits for it.
bool addToEditor(const char* path, bool start);
bool startEditor();
bool startHistview();
// Raises the play count (count set) and sets the volume boost (unless kVolumeBoostAuto) of the first
// record of the active collection with this path, then tells the Editor through "OvAMPLiveUpdate".
// True when a record was changed.
bool recordPlay(const char* path, bool count, std::int16_t boost);

}  // namespace orvane
