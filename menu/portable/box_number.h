#pragma once
// The number an edit box's text starts with: optional spaces, an optional sign, then digits; any
// other text reads as 0. Digits beyond the 32-bit range hold at its ends, so a long run of digits
// never overflows.

#include <cstdint>
#include <string_view>

namespace orvane {

std::int32_t leadingNumber(std::string_view text);

// The leading number, or fallback when that is 0.
inline std::int32_t leadingNumberOr(std::string_view text, std::int32_t fallback) {
  const std::int32_t n = leadingNumber(text);
  return n == 0 ? fallback : n;
}

}  // namespace orvane
