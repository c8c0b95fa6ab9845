#include "editor/app/portable/editor_layout.h"

#include <algorithm>

namespace orvane {

namespace {

constexpr int kQueueListHeight96 = 60;

}  // namespace

EditorLayout editorLayout(int clientWidth, int clientHeight, int dpi) {
  const auto px = [dpi](int length) { return scaleToDpi(length, dpi); };
  EditorLayout layout;
  layout.bandHeight = px(kBandHeight);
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
