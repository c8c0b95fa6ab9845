#pragma once
// The columns as the preferences dialog lists them: every column once, the shown ones first in
// their display order, then the hidden ones by id; and back into the stored order.

#include <array>
#include <vector>

#include "editor/collection/portable/track_sort.h"

namespace orvane::tools {

struct ColumnChoice {
  int id = 0;
  bool shown = true;
};

// shown: column ids in display order; ids out of range and repeats are left out.
std::vector<ColumnChoice> columnChoicesFrom(const std::vector<int>& shown);

// "MMC-ColumnOdr%d" for each display position: the shown ids in list order, then -1.
std::array<int, kColumnCount> storedOrderOf(const std::vector<ColumnChoice>& choices);

}  // namespace orvane::tools
