#include "foundation/portable/genre_names.h"

#include <gtest/gtest.h>

#include <string>

namespace orvane {
namespace {

TEST(GenreNames, StandardIndexesAndSpellings) {
  struct Case {
    std::size_t index;
    const char* name;
  } cases[] = {
      {0, "Blues"},       {17, "Rock"},       {40, "AlternRock"}, {67, "Psychadelic"},
      {79, "Hard Rock"},  {80, "Folk"},       {85, "Bebob"},      {100, "Humour"},
      {125, "Dance Hall"}, {126, "Undefined"}, {127, "Undefined"},
  };
  for (const Case& c : cases) EXPECT_STREQ(kGenreNames[c.index], c.name) << c.index;
}

TEST(GenreNames, EveryEntryIsNamedAndOutsideIsNull) {
  for (std::size_t i = 0; i < kGenreNameCount; ++i) {
    ASSERT_NE(kGenreNames[i], nullptr) << i;
    EXPECT_FALSE(std::string(kGenreNames[i]).empty()) << i;
  }
  EXPECT_EQ(genreName(kGenreNameCount), nullptr);
  EXPECT_STREQ(genreName(13), "Pop");
}

}  // namespace
}  // namespace orvane
