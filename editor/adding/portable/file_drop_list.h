#pragma once
// The clipboard's file list (the Windows file-drop format): a 20-byte header, then ANSI paths,
// each ended by a NUL, the list by a second NUL.

#include <cstdint>
#include <string>
#include <vector>

#include "editor/adding/portable/path_list.h"

namespace orvane {

inline constexpr std::uint32_t kFileDropHeaderSize = 20;

std::vector<std::uint8_t> fileDropList(const PathList& paths);

// The paths of an ANSI or wide list (wide paths are taken when all their characters are ASCII,
// others are left out: the Windows layer reads those through the system). Damaged lists give
// what can be read up to the damage.
PathList fileDropPaths(const std::uint8_t* data, std::size_t size);

}  // namespace orvane
