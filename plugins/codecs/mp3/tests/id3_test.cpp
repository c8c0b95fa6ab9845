#include "plugins/codecs/mp3/portable/id3v1.h"
#include "plugins/codecs/mp3/portable/id3v2.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "plugins/codecs/common/portable/byte_source.h"
#include "plugins/codecs/mp3/portable/mp3_file.h"

namespace orvane::codec::mp3 {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes bytes(std::string_view s) { return Bytes(s.begin(), s.end()); }

// A frame of ID3v2.3 (plain size) or 2.4 (sync-safe size, unless plainSize).
Bytes frame(int major, std::string_view id, const Bytes& body, std::uint16_t flags = 0, bool plainSize = false) {
  Bytes out = bytes(id);
  auto n = static_cast<std::uint32_t>(body.size());
  if (major == 2) {
    out.push_back(static_cast<std::uint8_t>(n >> 16));
    out.push_back(static_cast<std::uint8_t>(n >> 8));
    out.push_back(static_cast<std::uint8_t>(n));
  } else {
    if (major == 4 && !plainSize) {
      putSyncSafe32(out, n);
    } else {
      putBe32(out, n);
    }
    out.push_back(static_cast<std::uint8_t>(flags >> 8));
    out.push_back(static_cast<std::uint8_t>(flags));
  }
  out.insert(out.end(), body.begin(), body.end());
  return out;
}

Bytes text(std::uint8_t encoding, std::string_view raw) {
  Bytes out(raw.size() + 1);
  out[0] = encoding;
  std::copy(raw.begin(), raw.end(), out.begin() + 1);
  return out;
}

Bytes tag(int major, const Bytes& body, std::uint8_t flags = 0, std::size_t padding = 0) {
  Bytes out = {'I', 'D', '3', static_cast<std::uint8_t>(major), 0, flags};
  putSyncSafe32(out, static_cast<std::uint32_t>(body.size() + padding));
  out.insert(out.end(), body.begin(), body.end());
  out.resize(out.size() + padding, 0);
  return out;
}

TagElements elementsOf(const Bytes& file) {
  MemorySource source(file);
  return readMp3(source).tags;
}

Bytes operator+(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(Id3v2, TextEncodingsOfEveryVersion) {
  struct Case {
    const char* shows;
    Bytes file;
    std::string title;
  } cases[] = {
      {"v2.2 Latin-1", tag(2, frame(2, "TT2", text(0, "Caf\xE9"))), "Caf\xE9"},
      {"v2.3 UTF-16 with BOM", tag(3, frame(3, "TIT2", text(1, std::string_view("\xFF\xFE" "C\0\xE9\0", 6)))), "C\xE9"},
      {"v2.4 UTF-16BE", tag(4, frame(4, "TIT2", text(2, std::string_view("\0C\0\xE9", 4)))), "C\xE9"},
      {"v2.4 UTF-8 euro", tag(4, frame(4, "TIT2", text(3, "5\xE2\x82\xAC"))), "5\x80"},
      {"v2.4 several values", tag(4, frame(4, "TIT2", text(3, std::string_view("A\0B", 3)))), "A/B"},
      {"v2.4 plain (iTunes) frame sizes", tag(4, frame(4, "TIT2", text(0, std::string(200, 'x')), 0, true) + frame(4, "TALB", text(0, "Al"), 0, true)), std::string(200, 'x')},
  };
  for (const auto& c : cases) EXPECT_EQ(elementsOf(c.file).value("TITLE"), c.title) << c.shows;
}

TEST(Id3v2, UnsynchronisationExtendedHeaderAndFooter) {
  // Tag-level unsynchronisation (v2.3): every FF 00 in the body stands for FF.
  Bytes unsyncBody = frame(3, "TIT2", text(1, std::string_view("\xFF\x00\xFE" "A\0", 6)));
  EXPECT_EQ(elementsOf(tag(3, unsyncBody, 0x80)).value("TITLE"), "A");

  // Frame-level unsynchronisation (v2.4 flag 0x02).
  Bytes v24 = frame(4, "TIT2", text(1, std::string_view("\xFF\x00\xFE" "H\0i\0", 8)), 0x0002);
  EXPECT_EQ(elementsOf(tag(4, v24)).value("TITLE"), "Hi");

  // Tag-level flag of v2.4: the frames are unsynchronised even without their own flag.
  Bytes v24Tag = frame(4, "TIT2", text(1, std::string_view("\xFF\x00\xFE" "J\0", 6)));
  EXPECT_EQ(elementsOf(tag(4, v24Tag, 0x80)).value("TITLE"), "J");

  // Extended header present (v2.3, 6-byte size field + 6 bytes) and claimed but absent (v2.4).
  Bytes ext = {0, 0, 0, 6, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(elementsOf(tag(3, ext + frame(3, "TIT2", text(0, "E")), 0x40)).value("TITLE"), "E");
  EXPECT_EQ(elementsOf(tag(4, frame(4, "TIT2", text(0, "F")), 0x40)).value("TITLE"), "F");

  // An ID3v2.4 tag appended with a footer after an ID3v1 tag: the bytes at EOF-128 are not ID3v1.
  Bytes appended = tag(4, frame(4, "TIT2", text(0, "Back")), 0x10);
  Bytes footer(appended.begin(), appended.begin() + 10);
  footer[0] = '3', footer[1] = 'D', footer[2] = 'I';
  Bytes v1(128, 0);
  std::memcpy(v1.data(), "TAGv1 title", 11);
  Bytes file = Bytes(3000, 0x11) + v1 + appended + footer;
  auto tags = elementsOf(file);
  EXPECT_EQ(tags.value("TITLE"), "Back");
}

TEST(Id3v2, GenreForms) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"(17)", "Rock"}, {"17", "Rock"}, {"(17)Rock & Roll", "Rock & Roll"}, {"Trip-Hop", "Trip-Hop"},
      {"(255)", ""},    {"(RX)", "Remix"}, {"(CR)(17)", "Rock"}, {"(", "("}, {"999", "999"},
  };
  for (auto [stored, name] : cases) EXPECT_EQ(genreText(stored), name) << stored;
}

TEST(Id3v2, ElementsNamesAndOrder) {
  Bytes body = frame(3, "TPUB", text(0, "Label")) + frame(3, "TRCK", text(0, "02/10")) +
               frame(3, "TXXX", text(0, std::string_view("MOOD\0calm", 9))) + frame(3, "TPE1", text(0, "Art")) +
               frame(3, "COMM", text(0, std::string_view("eng\0Nice", 8))) + frame(3, "APIC", bytes("binary"));
  auto tags = elementsOf(tag(3, body));
  std::vector<std::string> names;
  for (const auto& e : tags.items()) names.push_back(e.name + "=" + e.value);
  EXPECT_EQ(names, (std::vector<std::string>{"ARTIST=Art", "TRACK=2", "COMMENT=Nice", "TPUB=Label", "MOOD=calm"}));
}

TEST(Id3v1, FieldsAndV11Track) {
  Bytes v1(128, 0);
  std::memcpy(v1.data(), "TAG", 3);
  std::memcpy(v1.data() + 3, "Silence", 7);
  std::memcpy(v1.data() + 33, "piman   ", 8);
  std::memcpy(v1.data() + 93, "2004", 4);
  v1[126] = 2;
  v1[127] = 50;
  auto tags = *parseId3v1(v1);
  EXPECT_EQ(tags.value("TITLE"), "Silence");
  EXPECT_EQ(tags.value("ARTIST"), "piman");
  EXPECT_EQ(tags.value("YEAR"), "2004");
  EXPECT_EQ(tags.value("TRACK"), "2");
  EXPECT_EQ(tags.value("GENRE"), "Darkwave");
  v1[127] = 255;
  EXPECT_FALSE(parseId3v1(v1)->has("GENRE"));
  // Texts longer than a field are cut to it.
  EXPECT_TRUE(setId3v1Element(v1, "ALBUM", std::string(40, 'a')));
  EXPECT_EQ(parseId3v1(v1)->value("ALBUM"), std::string(30, 'a'));
  EXPECT_EQ(v1[93], '2');
}

TEST(Id3v2, SetElementKeepsUnknownFramesAndVersion) {
  Bytes body = frame(3, "APIC", bytes("\x00image/png\x00\x03\x00PNGDATA")) + frame(3, "TIT2", text(0, "Old")) +
               frame(3, "PRIV", bytes("owner\0secret"));
  Bytes file = tag(3, body, 0, 100);
  auto header = *parseId3Header(file);
  Id3Tag t = parseId3Tag(header, std::span<const std::uint8_t>(file).subspan(10));
  ASSERT_TRUE(setId3Element(t, "TITLE", "New \x80"));
  ASSERT_TRUE(setId3Element(t, "ALBUM", "Alb"));
  ASSERT_TRUE(setId3Element(t, "My Note", "n"));
  EXPECT_FALSE(setId3Element(t, "APIC", "x"));  // not a text element
  auto out = serializeId3Tag(t, 0);
  EXPECT_EQ(out[3], 3);  // still ID3v2.3
  auto again = parseId3Tag(*parseId3Header(out), std::span<const std::uint8_t>(out).subspan(10));
  ASSERT_EQ(again.frames.size(), 5u);
  EXPECT_EQ(again.frames[0].id, "APIC");
  EXPECT_EQ(again.frames[0].raw, t.frames[0].raw);
  EXPECT_EQ(again.frames[1].id, "TIT2");  // replaced where it was
  EXPECT_EQ(again.frames[2].id, "PRIV");
  auto tags = id3Elements(again);
  EXPECT_EQ(tags.value("TITLE"), "New \x80");
  EXPECT_EQ(tags.value("My Note"), "n");
  ASSERT_TRUE(setId3Element(again, "TITLE", ""));
  EXPECT_FALSE(id3Elements(again).has("TITLE"));
}

}  // namespace
}  // namespace orvane::codec::mp3
