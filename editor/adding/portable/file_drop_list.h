#pragma once
// The clipboard's file list (the Windows file-drop format): a 20-byte header, then ANSI paths,
// each ended by a NUL, the list by a second NUL.

#include <cstdint>
#include <vector>

#include "editor/adding/portable/path_list.h"

namespace orvane {

inline constexpr std::uint32_t kFileDropHeaderSize = 20;

std::vector<std::uint8_t> fileDropList(const PathList& paths);

}  // namespace orvane
