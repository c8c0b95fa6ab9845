#include <gtest/gtest.h>

#include "editor/commands/portable/collection_naming.h"

namespace orvane {
namespace {

TEST(CollectionNaming, ExtensionIsMadeSure) {
  const struct {
    const char* chosen;
    const char* result;
  } cases[] = {
      {"C:\\Music\\Party", "C:\\Music\\Party.mcc"},
      {"C:\\Music\\Party.mcc", "C:\\Music\\Party.mcc"},
      {"C:\\Music\\Party.txt", "C:\\Music\\Party.txt"},    // any other extension is kept
      {"C:\\My.Music\\Party", "C:\\My.Music\\Party.mcc"},  // a dot in a folder is no extension
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(withCollectionExtension(c.chosen), c.result) << c.chosen;
}

}  // namespace
}  // namespace orvane
