#include "editor/app/list_tips.h"

#include <algorithm>

#include "editor/app/portable/list_cells.h"
#include "editor/tags/track_details.h"
#include "foundation/portable/text.h"
#include "foundation/unique_handle.h"

namespace orvane {

std::string trackListTip(const TrackCollection& collection, const std::vector<std::size_t>& selected, int row) {
  ScopedBusyCursor busy;
  if (selected.size() > 1) {
    std::uint64_t seconds = 0, bytes = 0;
    for (std::size_t r : selected) {
      seconds += collection.record(r).lengthMs / 1000;
      bytes += collection.record(r).fileSize;
    }
    return selectionSummary(selected.size(), seconds, bytes);
  }
  const std::size_t r = row >= 0 ? static_cast<std::size_t>(row) : (selected.empty() ? collection.size() : selected[0]);
  if (r >= collection.size()) return {};
  return trackDetailsText(collection.record(r), collection.typeText(r));
}

std::string playingTrackTip(const TrackCollection& collection, const TrackRecord& playing) {
  const long long row = collection.findPath(fieldText(playing.path));
  const std::string type = row >= 0 ? collection.typeText(static_cast<std::size_t>(row)) : std::string();
  return trackDetailsText(playing, type);
}

void answerInfoTip(NMHDR* request, const std::string& text) {
  if (request->code == LVN_GETINFOTIPA) {
    auto* info = reinterpret_cast<NMLVGETINFOTIPA*>(request);
    if (info->pszText && info->cchTextMax > 0) copyBounded(info->pszText, static_cast<std::size_t>(info->cchTextMax), text);
    return;
  }
  auto* info = reinterpret_cast<NMLVGETINFOTIPW*>(request);
  if (!info->pszText || info->cchTextMax <= 0) return;
  const int written = ::MultiByteToWideChar(CP_ACP, 0, text.c_str(), static_cast<int>(text.size()), info->pszText,
                                            info->cchTextMax - 1);
  info->pszText[std::max(written, 0)] = L'\0';
}

}  // namespace orvane
