#include "plugins/codecs/common/portable/byte_source.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace orvane::codec {
namespace {

TEST(ByteSource, ReadsAreCutAtTheEnd) {
  const std::uint8_t data[] = {1, 2, 3, 4, 5};
  MemorySource source(data);
  std::uint8_t out[8] = {};
  EXPECT_EQ(source.readAt(3, out, 8), 2u);
  EXPECT_EQ(out[0], 4);
  EXPECT_EQ(source.readAt(5, out, 1), 0u);
  EXPECT_EQ(source.readAt(UINT64_MAX, out, 1), 0u);
  EXPECT_FALSE(source.readExact(4, out, 2));
  // A hostile count allocates only what is there.
  EXPECT_EQ(source.bytesAt(1, SIZE_MAX).size(), 4u);
  EXPECT_TRUE(source.bytesAt(9, 4).empty());
}

TEST(ByteSource, FileSourceMatchesTheFileAcrossItsCache) {
  auto path = std::filesystem::temp_directory_path() / "orvane_byte_source_test.bin";
  std::vector<std::uint8_t> data(70000);
  for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<std::uint8_t>(i * 7 + i / 256);
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data.data()), data.size());
  {
    FileSource source(path.string());
    ASSERT_TRUE(source.isOpen());
    EXPECT_EQ(source.size(), data.size());
    const std::pair<std::uint64_t, std::size_t> reads[] = {
        {0, 10}, {16380, 10}, {5, 20000}, {69990, 100}, {40000, 4}, {39990, 20}};
    for (auto [offset, count] : reads) {
      auto got = source.bytesAt(offset, count);
      std::size_t expected = std::min<std::size_t>(count, data.size() - offset);
      ASSERT_EQ(got.size(), expected) << offset;
      EXPECT_TRUE(std::equal(got.begin(), got.end(), data.begin() + offset)) << offset;
    }
  }
  std::filesystem::remove(path);
  FileSource missing((path.string() + ".none"));
  EXPECT_FALSE(missing.isOpen());
  std::uint8_t b;
  EXPECT_EQ(missing.readAt(0, &b, 1), 0u);
}

TEST(ByteCursor, NumbersAndOverrun) {
  const std::uint8_t data[] = {0x12, 0x34, 0x56, 0x78, 0x00, 0x00, 0x02, 0x01, 0x9A};
  ByteCursor r(data);
  EXPECT_EQ(r.be16(), 0x1234);
  r.seek(0);
  EXPECT_EQ(r.le32(), 0x78563412u);
  EXPECT_EQ(r.syncSafe32(), 0x101u);  // 00 00 02 01
  EXPECT_TRUE(r.ok());
  EXPECT_EQ(r.be32(), 0x9A000000u);  // runs off the end: zeros and not ok
  EXPECT_FALSE(r.ok());

  ByteCursor s(data);
  s.seek(5);
  EXPECT_EQ(s.take(100).size(), 4u);
  EXPECT_FALSE(s.ok());

  const std::uint8_t notSyncSafe[] = {0x00, 0x80, 0x00, 0x00};
  ByteCursor t(notSyncSafe);
  t.syncSafe32();
  EXPECT_FALSE(t.ok());
}

}  // namespace
}  // namespace orvane::codec
