#include "playlist/portable/playlist_sort.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <numeric>
#include <random>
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
  std::vector<SortKey> keys(n);
  for (std::size_t i = 0; i < n; ++i) keys[i] = keyOf(playlist.at(i));
  std::vector<std::size_t> order(n);
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    const SortKey& x = keys[a];
    const SortKey& y = keys[b];
    if (x.hasKey != y.hasKey) return !x.hasKey;
    return x.hasKey && compareNoCase(x.text, y.text) < 0;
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
