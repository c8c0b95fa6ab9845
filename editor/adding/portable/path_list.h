#pragma once
// The paths one way of adding gathers, in the order it found them.

#include <string>
#include <vector>

namespace orvane {

using PathList = std::vector<std::string>;

}  // namespace orvane
