#pragma once
// The equalizer block "OvEqPositions" and the ".deq" file (the same 88 bytes), the EQF import,
// and the arithmetic of the Graphic Equalizer panel: knobs, slider picking, snap zones and the
// response curve. Free of Windows.
//
// ".deq": exactly the 88 bytes of EqPositions, little-endian. Reading takes the first 88 bytes
// of a longer file and refuses a shorter one.
// EQF import: the last 11 bytes of the file: ten band bytes, then the pre-amplification byte,
// each 0 (top, +20 dB) to 63 (bottom, -20 dB); 31 and 32 are 0 dB.

#include <cstddef>
#include <cstdint>
#include <span>

namespace orvane {

inline constexpr int kEqBands = 20;
inline constexpr int kEqShownBands = 10;
inline constexpr int kEqBandMin = -200;
inline constexpr int kEqBandMax = 200;
inline constexpr int kEqPreampMin = -100;
inline constexpr int kEqPreampMax = 0;

#pragma pack(push, 1)
struct EqPositions {
  std::int32_t bandMode = 0;  // low byte not 0: ten bands (bands 0..9 count); 0: twenty
  std::int32_t preamp = 0;    // -100 (bottom) .. 0 (top)
  std::int32_t bands[kEqBands] = {};  // -200 .. +200, 0 = flat
};
#pragma pack(pop)
static_assert(sizeof(EqPositions) == 88);
static_assert(offsetof(EqPositions, preamp) == 4);
static_assert(offsetof(EqPositions, bands) == 8);

inline bool isTenBand(const EqPositions& eq) { return (eq.bandMode & 0xFF) != 0; }

inline constexpr std::size_t kDeqBytes = sizeof(EqPositions);
inline constexpr std::size_t kEqfTailBytes = 11;

// False, leaving out alone, when fewer than 88 bytes are given.
bool readDeq(std::span<const std::uint8_t> bytes, EqPositions& out);
// The whole block cleared, bandMode 1, the ten bands and the pre-amplification from the tail.
// False, leaving out alone, when fewer than 11 bytes are given.
bool importEqf(std::span<const std::uint8_t> bytes, EqPositions& out);
// EQF bytes to the block's units; bytes past 63 count as 63.
int eqfBandValue(std::uint8_t c);    // 200 - c * 400 / 63: 0 -> +200, 31 -> 4, 63 -> -200
int eqfPreampValue(std::uint8_t c);  // 0..32 -> 0, then linear to 63 -> -100
// Every field but bandMode to 0.
void resetEq(EqPositions& eq);

// Panel geometry, window coordinates.
inline constexpr int kEqPreampSlider = kEqShownBands;  // the slider index of the pre-amplification
inline constexpr int kEqPreampKnobX = 383;
int eqBandKnobX(int band);         // 128 + 24 x band
int eqKnobY(int value);            // a band value; +200 at 91, -200 at 147
int eqPreampKnobY(int preamp);     // drawn like a band value of 4 x preamp + 200
// The slider a press at (x, y) picks: a band 0..9, kEqPreampSlider, or -1.
int eqSliderAt(int x, int y);
// The slider value of a pointer height: -200..+200, 0 in the snap zone around the middle.
int eqSliderValue(int y);
int eqPreampFromSliderValue(int value);  // value / 4 - 50: -100..0, -50 in the middle
// Puts the slider value into the block.
void setEqSlider(EqPositions& eq, int slider, int value);

// The response curve: 221 points between the first and the last band in use, smoothed.
inline constexpr int kEqCurvePoints = 221;
inline constexpr int kEqCurveLeft = 126;
void eqResponseCurve(const EqPositions& eq, double (&points)[kEqCurvePoints]);
int eqCurveY(double value);  // +200 at 44, -200 at 81

}  // namespace orvane
