#pragma once
// Skin pictures and window layouts are drawn up for a 96-DPI screen and scaled by the window's
// DPI, rounded to the nearest pixel (half away from zero, as the system's MulDiv rounds).

namespace orvane {

inline constexpr int kDesignDpi = 96;

namespace dpi_detail {
inline long long roundedQuotient(long long n, long long d) { return n >= 0 ? (n + d / 2) / d : (n - d / 2) / d; }
inline int effectiveDpi(int dpi) { return dpi > 0 ? dpi : kDesignDpi; }  // none known: 96
}  // namespace dpi_detail

// A 96-DPI length at dpi.
inline int scaleToDpi(int length, int dpi) {
  return static_cast<int>(dpi_detail::roundedQuotient(static_cast<long long>(length) * dpi_detail::effectiveDpi(dpi), kDesignDpi));
}
// A coordinate at dpi back to its 96-DPI equivalent (scaleToDpi's inverse).
inline int unscaleFromDpi(int length, int dpi) {
  return static_cast<int>(dpi_detail::roundedQuotient(static_cast<long long>(length) * kDesignDpi, dpi_detail::effectiveDpi(dpi)));
}

}  // namespace orvane
