#include "playlist/portable/playlist_sort.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/portable/text.h"

namespace orvane {
namespace {

struct SortKey {
  bool hasKey = false;  // false sorts ahead of every true, all such entries equal
  std::string_view text;
};

template <typename KeyOf>
void sortStably(PlaylistModel& playlist, KeyOf keyOf) {
  const std::size_t n = playlist.size();
  if (n < 2) return;
  // Each key folded to lower case once: comparing the folded bytes gives compareNoCase's order.
  std::vector<bool> hasKey(n);
  std::vector<std::string> folded(n);
  for (std::size_t i = 0; i < n; ++i) {
    const SortKey key = keyOf(playlist.at(i));
    hasKey[i] = key.hasKey;
    folded[i].resize(key.text.size());
    for (std::size_t c = 0; c < key.text.size(); ++c) folded[i][c] = lowerAscii(key.text[c]);
  }
  std::vector<std::size_t> order(n);
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    if (hasKey[a] != hasKey[b]) return !hasKey[a];
    return hasKey[a] && std::string_view(folded[a]) < std::string_view(folded[b]);
  });
  playlist.reorder(order);
}

}  // namespace

void sortByArtist(PlaylistModel& playlist) {
  sortStably(playlist, [](const PlaylistEntry& e) { return SortKey{true, e.titleText()}; });
}

void sortByTrack(PlaylistModel& playlist) {
  sortStably(playlist, [](const PlaylistEntry& e) {
    const std::string_view title = e.titleText();
    const std::size_t dash = title.find('-');
    return dash == std::string_view::npos ? SortKey{} : SortKey{true, title.substr(dash)};
  });
}

PlaylistRandom clockSeededRandom() {
  static auto engine = std::make_shared<std::mt19937>(
      static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  return [engine = engine](std::uint32_t bound) {
    return std::uniform_int_distribution<std::uint32_t>(0, bound - 1)(*engine);
  };
}

void shufflePlaylist(PlaylistModel& playlist, const PlaylistRandom& random) {
  const std::size_t n = playlist.size();
  if (n < 2) return;
  std::vector<std::size_t> order(n);
  std::iota(order.begin(), order.end(), std::size_t{0});
  for (std::size_t i = n; i > 1; --i) std::swap(order[i - 1], order[random(static_cast<std::uint32_t>(i))]);
  playlist.reorder(order);
}

}  // namespace orvane
