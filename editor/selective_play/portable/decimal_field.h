#pragma once
// The number typed in a dialog's decimal field: optional blanks, an optional sign, then digits;
// reading stops at the first other character. Text that is not a number reads as 0, and a number
// beyond the 32-bit range reads as the nearest end of it, so no field can overflow its reader.

#include <cstdint>
#include <string_view>

namespace orvane {

std::int32_t decimalFieldValue(std::string_view text);

}  // namespace orvane
