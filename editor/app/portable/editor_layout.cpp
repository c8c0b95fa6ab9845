#include "editor/app/portable/editor_layout.h"

#include <algorithm>

namespace orvane {

namespace {

constexpr int kBandHeight96 = 64;
constexpr int kQueueListHeight96 = 60;

int effectiveDpi(int dpi) { return dpi > 0 ? dpi : kDesignDpi; }

}  // namespace

int scaleToDpi(int length, int dpi) {
  const long long scaled = static_cast<long long>(length) * effectiveDpi(dpi);
  // Rounded half away from zero, as MulDiv does.
  return static_cast<int>(scaled >= 0 ? (scaled + kDesignDpi / 2) / kDesignDpi : (scaled - kDesignDpi / 2) / kDesignDpi);
}

int unscaleFromDpi(int length, int dpi) {
  const int d = effectiveDpi(dpi);
  const long long unscaled = static_cast<long long>(length) * kDesignDpi;
  return static_cast<int>(unscaled >= 0 ? (unscaled + d / 2) / d : (unscaled - d / 2) / d);
}

EditorLayout editorLayout(int clientWidth, int clientHeight, int dpi) {
  const auto px = [dpi](int length) { return scaleToDpi(length, dpi); };
  EditorLayout layout;
  layout.bandHeight = px(kBandHeight96);
  const int queueHeight = px(kQueueListHeight96);
  const int margin = px(2);
  // The list keeps a few rows of room however small the window is made.
  const int listBottom = std::max(layout.bandHeight + px(20), clientHeight - queueHeight - px(8));
  const int innerWidth = std::max(clientWidth - 2 * margin, px(10));
  layout.searchBox = {px(52), px(39), px(200), px(200)};
  layout.list = {margin, layout.bandHeight, innerWidth, listBottom - layout.bandHeight};
  layout.separator = {0, listBottom + margin, clientWidth, margin};
  layout.queueList = {margin, listBottom + px(6), innerWidth, queueHeight};
  layout.lockButton = {clientWidth - px(30), px(10)};
  return layout;
}

}  // namespace orvane
