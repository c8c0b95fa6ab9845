#include "editor/arrange/arrange_settings.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <string>

#include "editor/arrange/char_replace_settings.h"
#include "editor/arrange/portable/arrangement_pattern.h"
#include "foundation/portable/text.h"
#include "foundation/settings_store.h"
#include "testing/test_support.h"

namespace orvane::arrange {
namespace {

using settings::kCharReplaceKey;

TEST(CharReplaceSettings, EveryTextValueOfTheKeyIsAReplacement) {
  testing::CleanSettings clean;
  settings::writeText("and", "&", HKEY_CURRENT_USER, kCharReplaceKey);
  settings::writeText("", "?", HKEY_CURRENT_USER, kCharReplaceKey);
  settings::writeText("ignored", "", HKEY_CURRENT_USER, kCharReplaceKey);  // the unnamed value
  settings::writeNumber(7, "Count", HKEY_CURRENT_USER, kCharReplaceKey);

  CharReplacements replacements = readCharReplacements();
  ASSERT_EQ(replacements.size(), 2u);
  bool sawAnd = false, sawQuestion = false;
  for (const CharReplacement& r : replacements) {
    if (r.from == "&") sawAnd = r.to == "and";
    if (r.from == "?") sawQuestion = r.to.empty();
  }
  EXPECT_TRUE(sawAnd);
  EXPECT_TRUE(sawQuestion);
}

TEST(CharReplaceSettings, AMissingKeyGivesNoReplacements) {
  testing::CleanSettings clean;
  EXPECT_TRUE(readCharReplacements().empty());
}

TEST(ArrangeSettings, DefaultsWhenEmptyAndStoredValuesOtherwise) {
  testing::CleanSettings clean;
  EXPECT_EQ(readArrangeRoot(), "C:\\OvMusic");
  EXPECT_EQ(readArrangement(), "%a\\%a - %t");
  writeArrangeRoot("D:\\Music");
  writeArrangement(codeFormOf("[genre]\\[track]"));
  EXPECT_EQ(readArrangeRoot(), "D:\\Music");
  EXPECT_EQ(settings::readText("Arrangement"), "%g\\%t");
  EXPECT_EQ(readArrangement(), "%g\\%t");
}

TEST(ArrangeSettings, EachUniqueNumberIsStored) {
  testing::CleanSettings clean;
  EXPECT_EQ(nextUniqueNumber(), 1u);
  EXPECT_EQ(nextUniqueNumber(), 2u);
  EXPECT_EQ(settings::readNumber("Unique"), 2u);
  settings::writeNumber(41, "Unique");
  EXPECT_EQ(nextUniqueNumber(), 42u);
}

// The whole road on a real disk: the key from the registry, the counter in the settings store
// and a target that is already taken.
TEST(ArrangeSettings, ExpansionWithTheStoredKeyCounterAndDisk) {
  testing::CleanSettings clean;
  testing::TempFolder folder;
  settings::writeText("and", "&", HKEY_CURRENT_USER, kCharReplaceKey);
  ASSERT_TRUE(::CreateDirectoryA(folder.file("Salt and Pepper").c_str(), nullptr));
  ASSERT_TRUE(testing::writeFileBytes(folder.file("Salt and Pepper\\Lanterns 00000001.mp3"), "x", 1));

  TrackRecord r;
  std::memset(&r, 0, sizeof(r));
  copyBounded(r.artist, "Salt & Pepper");
  copyBounded(r.title, "Lanterns");
  copyBounded(r.path, "D:\\Incoming\\one.mp3");

  CharReplacements replacements = readCharReplacements();
  ExpansionContext context;
  context.replacements = &replacements;
  context.nextUnique = nextUniqueNumber;
  context.pathExists = [](const std::string& p) { return ::GetFileAttributesA(p.c_str()) != INVALID_FILE_ATTRIBUTES; };

  std::string target;
  ASSERT_TRUE(arrangedTarget(folder.path(), "%a\\%t %u", r, {}, context, target));
  EXPECT_EQ(target, folder.path() + "Salt and Pepper\\Lanterns 00000002.mp3");
  EXPECT_EQ(settings::readNumber("Unique"), 2u);
}

}  // namespace
}  // namespace orvane::arrange
