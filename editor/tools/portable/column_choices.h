#pragma once
// The columns as the preferences dialog lists them: every column once, the shown ones first in
// their display order, then the hidden ones by id; and back into the stored order.

#include <array>
#include <vector>

#include "editor/app/portable/list_cells.h"

namespace orvane::tools {

struct ColumnChoice {
  int id = 0;
  bool shown = true;
};

std::vector<ColumnChoice> columnChoicesFrom(const ColumnLayout& layout);

// "MMC-ColumnOdr%d" for each display position: the shown ids in list order, then -1.
std::array<int, kColumnCount> storedOrderOf(const std::vector<ColumnChoice>& choices);

}  // namespace orvane::tools
