#include <gtest/gtest.h>

#include "plugins/codecs/ogg/portable/vorbis_comment.h"
#include "plugins/codecs/ogg/portable/vorbis_elements.h"

namespace orvane::codec {
namespace {

TEST(VorbisComment, SetKeepsPlaceAndSpellingAndRemovesRepeats) {
  VorbisComment c{"v", {{"artist", "a"}, {"TITLE", "t"}, {"Artist", "b"}}};
  EXPECT_TRUE(c.set("ARTIST", "z"));
  ASSERT_EQ(c.fields.size(), 2u);
  EXPECT_EQ(c.fields[0].name, "artist");
  EXPECT_EQ(c.fields[0].value, "z");
  EXPECT_FALSE(c.set("ARTIST", "z"));
  EXPECT_TRUE(c.set("artist", ""));
  EXPECT_EQ(c.fields.size(), 1u);
  std::vector<std::uint8_t> bytes = serializeVorbisComment(c);
  VorbisComment back;
  bool complete = false;
  ASSERT_TRUE(parseVorbisComment(bytes, back, &complete));
  EXPECT_TRUE(complete);
  EXPECT_EQ(back.vendor, "v");
  EXPECT_EQ(back.fields[0].value, "t");
}

TEST(VorbisElements, NamesAndTextsAsTheSuiteWantsThem) {
  VorbisComment c{"v", {{"DATE", "2004-05-06"}, {"tracknumber", "07/12"}, {"ARTIST", "\xc3\xa9t\xc3\xa9"},
                        {"X", "\xe6\x97\xa5"}, {"METADATA_BLOCK_PICTURE", "AAAA"}}};
  TagElements e = vorbisElements(c);
  EXPECT_EQ(e.value("YEAR"), "2004-05-06");
  EXPECT_EQ(e.value("TRACK"), "7");
  EXPECT_EQ(e.value("ARTIST"), "\xe9t\xe9");
  EXPECT_EQ(e.value("X"), "?");  // not in Windows-1252
  EXPECT_FALSE(e.has("METADATA_BLOCK_PICTURE"));
  EXPECT_EQ(setVorbisElement(c, "ARTIST", "\xe9t\xe9"), ElementChange::kUnchanged);
  EXPECT_EQ(setVorbisElement(c, "A=B", "x"), ElementChange::kBadName);
  EXPECT_EQ(setVorbisElement(c, "METADATA_BLOCK_PICTURE", ""), ElementChange::kBadName);
  EXPECT_EQ(setVorbisElement(c, "ARTIST", "\xe8"), ElementChange::kChanged);
  EXPECT_EQ(c.values("ARTIST").at(0), "\xc3\xa8");
}

}  // namespace
}  // namespace orvane::codec
