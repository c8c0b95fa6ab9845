#pragma once
// The active-track list: the user's ".dpc" file, a plain array of u32 indexes into the active
// collection, in ascending order, of the tracks that pass the selective play rules.

namespace orvane {

// Rebuilds the ".dpc" file from the user's ".dps" rules and the active collection file on disk.
// The file is left empty when there are no rules and deleted when every track passes.
// False when the ".dpc" file could not be written.
bool buildActiveList();

}  // namespace orvane
