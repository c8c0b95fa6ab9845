#include "editor/tools/portable/column_choices.h"

namespace orvane::tools {

std::vector<ColumnChoice> columnChoicesFrom(const std::vector<int>& shown) {
  std::vector<ColumnChoice> choices;
  bool listed[kColumnCount] = {};
  for (int id : shown) {
    if (id < 0 || id >= kColumnCount || listed[id]) continue;
    listed[id] = true;
    choices.push_back({id, true});
  }
  for (int id = 0; id < kColumnCount; ++id)
    if (!listed[id]) choices.push_back({id, false});
  return choices;
}

std::array<int, kColumnCount> storedOrderOf(const std::vector<ColumnChoice>& choices) {
  std::array<int, kColumnCount> order;
  order.fill(-1);
  std::size_t at = 0;
  bool seen[kColumnCount] = {};
  for (const ColumnChoice& choice : choices) {
    if (!choice.shown || choice.id < 0 || choice.id >= kColumnCount || seen[choice.id]) continue;
    seen[choice.id] = true;
    order[at++] = choice.id;
  }
  return order;
}

}  // namespace orvane::tools
