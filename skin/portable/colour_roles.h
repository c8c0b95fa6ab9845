#pragma once
// A window's colours by role: a struct of ColourValue members, its own defaults in the members'
// initialisers, and a table of those members in the order of the skin's colour file.
//
//   struct Look { ColourValue text = makeColour(255, 255, 255); ColourValue shadow = 0; };
//   inline constexpr ColourValue Look::*kLookRoles[] = {&Look::text, &Look::shadow};
//   const Look look = coloursByRole(coloursFromFile, kLookRoles);

#include <cstddef>
#include <vector>

#include "skin/portable/colour_file.h"

namespace orvane {

template <class Colours, std::size_t kCount>
using ColourRoles = ColourValue Colours::* const (&)[kCount];

// The colours in role order, as a colour file's defaults.
template <class Colours, std::size_t kCount>
std::vector<ColourValue> colourList(const Colours& colours, ColourRoles<Colours, kCount> roles) {
  std::vector<ColourValue> list;
  list.reserve(kCount);
  for (const auto role : roles) list.push_back(colours.*role);
  return list;
}

// The values given to the roles in order; roles past the end of values keep the given colours'.
template <class Colours, std::size_t kCount>
Colours coloursByRole(const std::vector<ColourValue>& values, ColourRoles<Colours, kCount> roles,
                      Colours colours = {}) {
  for (std::size_t i = 0; i < kCount && i < values.size(); ++i) colours.*roles[i] = values[i];
  return colours;
}

}  // namespace orvane
