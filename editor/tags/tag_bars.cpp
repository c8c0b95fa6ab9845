#include "editor/tags/tag_bars.h"

#include <algorithm>

#include "editor/tags/portable/bar_clicks.h"
#include "editor/tags/portable/tag_edit.h"
#include "foundation/portable/track_record.h"

namespace orvane {
namespace {

// The bitmaps sit this far in from a cell's edges.
constexpr int kInset = 2;

}  // namespace

void TagBars::load() {
  preference_.load("Editor\\Preferrence.bmp");
  preferenceOff_.load("Editor\\PreferrenceOff.bmp");
  prefPointer_.load("Editor\\PrefPointer.bmp");
  boostAuto_.load("Editor\\VolBoostAuto.bmp");
  boostNoAuto_.load("Editor\\VolBoostNoAuto.bmp");
  boostBar_.load("Editor\\VolBoostBar.bmp");
  boostPointer_.load("Editor\\VolBoostPointer.bmp");
}

void TagBars::drawPreference(HDC dc, const RECT& area, int preference, bool pointer) const {
  const int x = area.left + kInset;
  const int y = area.top + kInset;
  const int room = area.right - x;
  preferenceOff_.draw(dc, x, y, room);
  if (preference == kMixed) return;
  const int filled = (preference + 1) * preference_.size().cx / 10;
  preference_.draw(dc, x, y, std::min(filled, room));
  if (!pointer) return;
  const int pointerX = x + filled - prefPointer_.size().cx / 2;
  prefPointer_.draw(dc, pointerX, y, area.right - pointerX);
}

void TagBars::drawBoost(HDC dc, const RECT& area, int volumeBoost) const {
  const int x = area.left + kInset;
  const int y = area.top + kInset;
  if (volumeBoost == kVolumeBoostAuto) {
    boostAuto_.draw(dc, x, y, area.right - x);
    return;
  }
  boostNoAuto_.draw(dc, x, y, area.right - x);
  boostBar_.draw(dc, area.left + kBoostBarLeft, y, area.right - area.left - kBoostBarLeft);
  if (volumeBoost == kMixed) return;
  const int at = area.left + kBoostPointerLeft + volumeBoost * boostBar_.size().cx / 1000 - boostPointer_.size().cx / 2;
  if (at >= area.left) boostPointer_.draw(dc, at, y, area.right - at);
}

int TagBars::preferenceAt(int x) const { return preferenceFromClick(x, preferenceWidth()); }

int TagBars::volumeBoostAt(int x) const { return volumeBoostFromClick(x, boostBarWidth()); }

}  // namespace orvane
