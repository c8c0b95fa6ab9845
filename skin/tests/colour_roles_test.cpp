#include "skin/portable/colour_roles.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

struct Look {
  ColourValue text = makeColour(1, 2, 3);
  ColourValue highlight = makeColour(4, 5, 6);
  ColourValue shadow = makeColour(7, 8, 9);
};
// Not the members' order, so that a table read in declaration order shows.
inline constexpr ColourValue Look::*kLookRoles[] = {&Look::shadow, &Look::text, &Look::highlight};

TEST(ColourRoles, ValuesGoToTheRolesInTheTablesOrderAndMissingOnesKeepTheDefaults) {
  struct Case {
    const char* what;
    std::vector<ColourValue> values;
    ColourValue text, highlight, shadow;
  };
  const Case cases[] = {
      {"every role given", {10, 20, 30}, 20, 30, 10},
      {"a short file: the last role keeps its default", {10, 20}, 20, makeColour(4, 5, 6), 10},
      {"no values: all defaults", {}, makeColour(1, 2, 3), makeColour(4, 5, 6), makeColour(7, 8, 9)},
      {"values past the roles are ignored", {10, 20, 30, 40}, 20, 30, 10},
  };
  for (const Case& c : cases) {
    const Look look = coloursByRole(c.values, kLookRoles);
    EXPECT_EQ(look.text, c.text) << c.what;
    EXPECT_EQ(look.highlight, c.highlight) << c.what;
    EXPECT_EQ(look.shadow, c.shadow) << c.what;
  }
}

TEST(ColourRoles, TheDefaultsListedInTheTablesOrderReadBackUnchanged) {
  const std::vector<ColourValue> defaults = colourList(Look{}, kLookRoles);
  EXPECT_EQ(defaults, (std::vector<ColourValue>{makeColour(7, 8, 9), makeColour(1, 2, 3), makeColour(4, 5, 6)}));
  const Look back = coloursByRole(defaults, kLookRoles, Look{0, 0, 0});
  EXPECT_EQ(back.text, Look{}.text);
  EXPECT_EQ(back.highlight, Look{}.highlight);
  EXPECT_EQ(back.shadow, Look{}.shadow);
}

}  // namespace
}  // namespace orvane
