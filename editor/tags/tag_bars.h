#pragma once
// The preference and volume-boost bars of the properties dialog: the track list's bitmaps drawn
// into an owner-drawn static as the list draws its cells, and the list's click rules.
#include <windows.h>

#include "skin/masked_bitmap.h"

namespace orvane {

class TagBars {
 public:
  void load();
  // A mixed value (kMixed) shows the bar without a value: unlit stars, a boost bar without pointer.
  void drawPreference(HDC dc, const RECT& area, int preference) const;
  void drawBoost(HDC dc, const RECT& area, int volumeBoost) const;
  // The value a click x pixels from the bar's left edge sets.
  int preferenceAt(int x) const;
  int volumeBoostAt(int x) const;

 private:
  MaskedBitmap preference_, preferenceOff_, prefPointer_;
  MaskedBitmap boostAuto_, boostNoAuto_, boostBar_, boostPointer_;
};

}  // namespace orvane
