#include "foundation/portable/path_identity.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

TEST(PathIdentity, SpellingsOfOneFileShareIt) {
  struct Case {
    const char* path;
    const char* identity;
    const char* shows;
  } cases[] = {
      {"C:\\x\\a.mp3", "C:\\X\\A.MP3", "plain: only the case is folded"},
      {"C:\\x\\..\\x\\a.mp3", "C:\\X\\A.MP3", "a part and its \"..\""},
      {"\\\\?\\C:\\x\\a.mp3", "C:\\X\\A.MP3", "the long-path prefix"},
      {"c:/x//a.mp3", "C:\\X\\A.MP3", "forward and doubled separators"},
      {"C:\\Lists\\.\\song.mp3", "C:\\LISTS\\SONG.MP3", "a \".\" part"},
      {"C:\\Lists\\.\\..\\.\\..\\x\\good.ogg", "C:\\X\\GOOD.OGG", "\"..\" stops at the drive's root"},
      {"C:\\x\\", "C:\\X", "a trailing separator"},
      {"C:\\", "C:\\", "the root alone"},
      {"C:a.mp3", "C:A.MP3", "drive-relative stays apart from the root"},
      {"\\\\srv\\share\\m\\a.mp3", "\\\\SRV\\SHARE\\M\\A.MP3", "network path"},
      {"\\\\?\\UNC\\srv\\share\\m\\a.mp3", "\\\\SRV\\SHARE\\M\\A.MP3", "network path behind the long-path prefix"},
      {"\\\\srv\\share\\..\\..\\a.mp3", "\\\\SRV\\SHARE\\A.MP3", "\"..\" never climbs above the share"},
      {"\\x\\..\\a.mp3", "\\A.MP3", "rooted without a drive"},
      {"a\\..\\..\\b.mp3", "..\\B.MP3", "a relative path keeps the \"..\" it cannot apply"},
      {"..\\.\\a.mp3", "..\\A.MP3", "leading \"..\" of a relative path"},
      {"", "", "nothing"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(pathIdentity(c.path), c.identity) << c.shows;
    EXPECT_EQ(pathIdentity(pathIdentity(c.path)), c.identity) << c.shows << ": applied twice";
  }
}

TEST(PathIdentity, DifferentFilesStayApart) {
  const char* different[][2] = {
      {"C:\\x\\a.mp3", "D:\\x\\a.mp3"},
      {"C:\\x\\a.mp3", "C:\\y\\a.mp3"},
      {"C:a.mp3", "C:\\a.mp3"},
      {"\\\\srv\\one\\a.mp3", "\\\\srv\\two\\a.mp3"},
      {"\\\\srv\\share\\a.mp3", "\\\\srv\\share\\a.mp3.mp3"},
      {"..\\a.mp3", "a.mp3"},
  };
  for (const auto& pair : different) EXPECT_NE(pathIdentity(pair[0]), pathIdentity(pair[1])) << pair[0];
}

}  // namespace
}  // namespace orvane
