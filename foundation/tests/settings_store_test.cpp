#include "foundation/settings_store.h"

#include <gtest/gtest.h>

#include <cstring>

#include "testing/test_support.h"

namespace orvane::settings {
namespace {

TEST(SettingsStore, MissingValuesReadAsZeroOrEmpty) {
  testing::CleanSettings clean;
  EXPECT_EQ(readNumber("NoSuchNumber"), 0u);
  char text[8] = "junk";
  readText(text, sizeof(text), "NoSuchText");
  EXPECT_STREQ(text, "");
  EXPECT_FALSE(valueExists("NoSuchNumber"));
  EXPECT_EQ(readFloat("NoSuchFloat"), 0.0f);
  std::uint32_t size = 99;
  EXPECT_FALSE(readBinarySize("NoSuchBlob", &size));
}

TEST(SettingsStore, ValuesRoundTripWithTheirRegistryTypes) {
  testing::CleanSettings clean;
  writeNumber(0xFFFFFFFFu, "MMCRandomSel");
  writeText("C:\\Music\\", "LastAccessedFolder");
  writeFloat(2.5f, "Gain");
  const unsigned char blob[5] = {1, 2, 3, 4, 5};
  writeBinary("Blob", blob, sizeof(blob));

  EXPECT_EQ(readNumber("MMCRandomSel"), 0xFFFFFFFFu);
  EXPECT_EQ(readText("LastAccessedFolder"), "C:\\Music\\");
  EXPECT_EQ(readFloat("Gain"), 2.5f);
  std::uint32_t size = 0;
  ASSERT_TRUE(readBinarySize("Blob", &size));
  EXPECT_EQ(size, 5u);
  unsigned char back[5] = {};
  ASSERT_TRUE(readBinary("Blob", back, sizeof(back)));
  EXPECT_EQ(0, std::memcmp(back, blob, sizeof(blob)));

  std::vector<std::string> names;
  std::vector<std::uint32_t> types;
  ASSERT_TRUE(listValues(kSettingsKey, HKEY_CURRENT_USER, names, &types));
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i] == "MMCRandomSel") {
      EXPECT_EQ(types[i], static_cast<std::uint32_t>(REG_DWORD));
    } else if (names[i] == "LastAccessedFolder") {
      EXPECT_EQ(types[i], static_cast<std::uint32_t>(REG_SZ));
    } else if (names[i] == "Gain") {
      EXPECT_EQ(types[i], static_cast<std::uint32_t>(REG_BINARY));
    }
  }

  deleteValue("Gain");
  EXPECT_FALSE(valueExists("Gain"));
}

TEST(SettingsStore, LongTextIsCutToTheBuffer) {
  testing::CleanSettings clean;
  std::string longText(600, 'x');
  writeText(longText.c_str(), "Long");
  char small[10];
  readText(small, sizeof(small), "Long");
  EXPECT_EQ(std::string(small), std::string(9, 'x'));
}

TEST(SettingsStore, DefaultsRedirectHelpersGivenNoKey) {
  testing::CleanSettings clean;
  const std::string sub = subKeyPath("TestArea");
  EXPECT_EQ(sub, "Software\\kelmora\\orvane\\TestArea");
  setDefaults(HKEY_CURRENT_USER, sub.c_str());
  writeNumber(7, "Seven");
  setDefaults(HKEY_CURRENT_USER, kSettingsKey);
  EXPECT_EQ(readNumber("Seven"), 0u);
  EXPECT_EQ(readNumber("Seven", HKEY_CURRENT_USER, sub.c_str()), 7u);

  writeNumber(1, "x", HKEY_CURRENT_USER, subKeyPath("TestArea\\Child").c_str());
  std::vector<std::string> children;
  ASSERT_TRUE(listSubKeys(sub.c_str(), HKEY_CURRENT_USER, children));
  EXPECT_EQ(children, std::vector<std::string>{"Child"});
  deleteKey(HKEY_CURRENT_USER, sub.c_str(), "Child");
  EXPECT_FALSE(keyExists(HKEY_CURRENT_USER, subKeyPath("TestArea\\Child").c_str()));
  std::vector<std::string> none{"stale"};
  EXPECT_FALSE(listSubKeys("Software\\kelmora\\orvane\\Missing", HKEY_CURRENT_USER, none));
  EXPECT_TRUE(none.empty());
}

}  // namespace
}  // namespace orvane::settings
