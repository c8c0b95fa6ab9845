#pragma once
// The preference and volume-boost bars: the skin's bitmaps drawn into a cell of the track list or
// an owner-drawn static of the properties dialog, and the click rules both share.
#include <windows.h>

#include "skin/masked_bitmap.h"

namespace orvane {

class TagBars {
 public:
  void load();
  // A mixed value (kMixed) shows the bar without a value: unlit stars, a boost bar without pointer.
  // The pointer marks the value the user may change (the list shows it on its focused row only).
  void drawPreference(HDC dc, const RECT& area, int preference, bool pointer = true) const;
  void drawBoost(HDC dc, const RECT& area, int volumeBoost) const;
  // The value a click x pixels from the bar's left edge sets.
  int preferenceAt(int x) const;
  int volumeBoostAt(int x) const;
  int preferenceWidth() const { return preference_.size().cx; }
  int boostBarWidth() const { return boostBar_.size().cx; }

 private:
  MaskedBitmap preference_, preferenceOff_, prefPointer_;
  MaskedBitmap boostAuto_, boostNoAuto_, boostBar_, boostPointer_;
};

}  // namespace orvane
