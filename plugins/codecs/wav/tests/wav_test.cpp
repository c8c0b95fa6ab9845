// WAV reading checked against sox and python3-mutagen; INFO writing keeps the data chunk and
// every other chunk; the decoder turns each sample format into the PCM wave-out plays.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>

#include "plugins/codecs/wav/portable/wav_decoder.h"
#include "plugins/codecs/wav/portable/wav_tags.h"
#include "plugins/codecs/tests/codec_oracle.h"

namespace orvane::codec::wav {
namespace {

using namespace orvane::codec::testing;

std::vector<std::uint8_t> dataChunk(const std::string& path) {
  FileSource source(path);
  WavFile file;
  EXPECT_TRUE(readWav(source, file));
  return source.bytesAt(file.dataOffset, static_cast<std::size_t>(file.dataSize));
}

std::vector<InfoField> infoOf(const std::string& path) {
  FileSource source(path);
  WavFile file;
  EXPECT_TRUE(readWav(source, file));
  return file.info;
}

class WavFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!haveTool("sox")) GTEST_SKIP() << "sox missing";
  }
  TempDir dir_;
};

struct FormatCase {
  const char* what;
  const char* soxFormat;
  std::uint16_t formatTag, channels, bits;
  std::uint32_t rate;
  std::uint16_t outputBits;
};

class WavFormats : public WavFixture, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(WavFormats, ReadsLikeMutagenAndDecodesToPcm) {
  const FormatCase& c = GetParam();
  std::string path = dir_.file("f.wav");
  ASSERT_TRUE(makeSineWav(path, c.soxFormat, 0.75));
  TechnicalInfo info;
  TagElements tags;
  ASSERT_TRUE(readWavTags(path, info, tags)) << c.what;
  MutagenView m = mutagenRead(path);
  ASSERT_TRUE(m.recognised) << c.what;
  EXPECT_EQ(std::to_string(info.sampleRate), m.info["sample_rate"]) << c.what;
  EXPECT_EQ(std::to_string(info.channels), m.info["channels"]) << c.what;
  EXPECT_EQ(std::to_string(info.bitsPerSample), m.info["bits_per_sample"]) << c.what;
  EXPECT_NEAR(static_cast<double>(info.lengthMs), std::stod(m.info["length"]) * 1000, 1.0) << c.what;
  EXPECT_NEAR(static_cast<double>(info.lengthMs), 750, 1) << c.what;

  FileSource source(path);
  WavFile file;
  ASSERT_TRUE(readWav(source, file));
  EXPECT_EQ(file.format.formatTag, c.formatTag) << c.what;
  EXPECT_EQ(file.format.extensible, std::strstr(c.what, "extensible") != nullptr) << c.what;

  WavDecoder decoder;
  ASSERT_TRUE(decoder.open(path)) << c.what;
  EXPECT_EQ(decoder.format().bitsPerSample, c.outputBits) << c.what;
  EXPECT_EQ(decoder.format().channels, c.channels);
  std::vector<std::uint8_t> block(4000 * decoder.format().blockAlign() + 1);  // not a whole frame more
  std::uint64_t bytes = 0;
  double peak = 0;
  bool end = false;
  for (int guard = 0; !end && guard < 1000; ++guard) {
    std::uint32_t n = decoder.read(block.data(), static_cast<std::uint32_t>(block.size()), end);
    EXPECT_EQ(n % decoder.format().blockAlign(), 0u);
    for (std::uint32_t i = 0; c.outputBits == 16 && i + 1 < n; i += 2) {
      std::int16_t s;
      std::memcpy(&s, block.data() + i, 2);
      peak = std::max(peak, std::abs(s / 32768.0));
    }
    bytes += n;
  }
  EXPECT_TRUE(end);
  EXPECT_EQ(bytes, static_cast<std::uint64_t>(std::llround(c.rate * 0.75)) * decoder.format().blockAlign()) << c.what;
  if (c.outputBits == 16) EXPECT_NEAR(peak, 0.5, 0.02) << c.what;  // "vol 0.5" survives the conversion
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WavFormats,
    ::testing::Values(FormatCase{"16-bit stereo", "-b 16 -c 2 -r 44100", kPcm, 2, 16, 44100, 16},
                      FormatCase{"8-bit mono", "-b 8 -c 1 -r 8000", kPcm, 1, 8, 8000, 8},
                      FormatCase{"24-bit stereo (extensible)", "-b 24 -c 2 -r 48000", kPcm, 2, 24, 48000, 16},
                      FormatCase{"32-bit float", "-e floating-point -b 32 -c 2 -r 22050", kIeeeFloat, 2, 32, 22050, 16},
                      FormatCase{"32-bit integer (extensible)", "-e signed-integer -b 32 -c 1 -r 16000", kPcm, 1, 32, 16000, 16}));

TEST_F(WavFixture, InfoWrittenReadBackAndDataKept) {
  std::string path = dir_.file("t.wav");
  ASSERT_TRUE(makeSineWav(path, "-b 16 -c 2 -r 44100", 0.5));
  std::vector<std::uint8_t> data = dataChunk(path);
  std::string error;
  const std::pair<const char*, const char*> writes[] = {
      {"ARTIST", "Tallow Bay"}, {"TITLE", "Lanterns"}, {"ALBUM", "Harbour"}, {"YEAR", "2004"},
      {"GENRE", "Folk"},       {"TRACK", "3"},        {"COMMENT", "odd"},   {"ISFT", "tool"}};
  for (auto [name, value] : writes) ASSERT_TRUE(setWavElement(path, name, value, &error)) << error;
  TechnicalInfo info;
  TagElements tags;
  ASSERT_TRUE(readWavTags(path, info, tags));
  for (auto [name, value] : writes) EXPECT_EQ(tags.value(name), value) << name;
  EXPECT_EQ(tags.items().size(), std::size(writes));  // nothing the user did not set
  EXPECT_EQ(dataChunk(path), data);
  EXPECT_TRUE(run("sox " + shellQuoted(path) + " -n stat"));
  EXPECT_EQ(infoOf(path).front().value, "Tallow Bay");

  // The RIFF size says the truth after every save.
  std::vector<std::uint8_t> bytes = readBytes(path);
  EXPECT_EQ(loadLe32(bytes.data() + 4) + 8u, bytes.size());

  // Removing every element drops the LIST chunk.
  for (auto [name, value] : writes) ASSERT_TRUE(setWavElement(path, name, "", &error)) << error;
  std::vector<std::uint8_t> emptied = readBytes(path);
  std::string text(emptied.begin(), emptied.end());
  EXPECT_EQ(text.find("LIST"), std::string::npos);
  EXPECT_EQ(dataChunk(path), data);
  EXPECT_FALSE(setWavElement(path, "New Element 1", "x", &error));  // INFO ids are four letters
}

TEST_F(WavFixture, DamagedChunksAreReportedAndLeftAlone) {
  std::string path = dir_.file("cut.wav");
  ASSERT_TRUE(makeSineWav(path, "-b 16 -c 2 -r 44100", 0.5));
  std::vector<std::uint8_t> bytes = readBytes(path);
  bytes.resize(bytes.size() - 100);  // data chunk cut short
  writeBytes(path, bytes);
  TechnicalInfo info;
  TagElements tags;
  ASSERT_TRUE(readWavTags(path, info, tags));
  EXPECT_GT(info.lengthMs, 0u);  // what is there still counts
  std::string error;
  EXPECT_FALSE(setWavElement(path, "TITLE", "x", &error));
  EXPECT_EQ(readBytes(path), bytes);
}

// The bytes of the file's first "id3 " / "ID3 " chunk, header and body.
std::vector<std::uint8_t> id3ChunkOf(const std::string& path) {
  FileSource source(path);
  WavFile file;
  if (!readWav(source, file) || !file.hasId3) return {};
  const Chunk& c = file.chunks[file.id3Chunk];
  return source.bytesAt(c.offset, 8 + std::size_t{c.size});
}

// mutagen writes an ID3v2 tag into an "id3 " chunk, as many tools do, and reads it back.
std::string mutagenId3(const std::string& path, const std::string& python) {
  const std::string script =
      "import sys\nfrom mutagen.wave import WAVE\nfrom mutagen.id3 import TPE1, TIT2, TALB, TDRC\nw = WAVE(sys.argv[1])\n" + python + "\n";
  return output("/usr/bin/python3 -c " + shellQuoted(script) + " " + shellQuoted(path) + " && echo done");
}

TEST_F(WavFixture, AnId3ChunkGivesWhatTheInfoTagLacksAndIsKeptWhenWriting) {
  if (!run("/usr/bin/python3 -c 'import mutagen.wave'")) GTEST_SKIP() << "python3-mutagen missing";
  const std::string path = dir_.file("id3.wav");
  ASSERT_TRUE(makeSineWav(path, "-b 16 -c 2 -r 44100", 0.5));
  ASSERT_EQ(mutagenId3(path,
                       "w.add_tags()\nw.tags.add(TPE1(encoding=3, text='Tallow Bay'))\n"
                       "w.tags.add(TIT2(encoding=3, text='Lanterns'))\nw.tags.add(TALB(encoding=1, text='Harbour'))\n"
                       "w.tags.add(TDRC(encoding=3, text='2004'))\nw.save()"),
            "done\n");
  const std::vector<std::uint8_t> data = dataChunk(path);
  struct Case {
    const char* what;
    std::vector<std::pair<const char*, const char*>> infoWrites;  // before reading
    std::vector<std::pair<const char*, const char*>> expected;    // every element read
  };
  const Case cases[] = {
      {"the ID3 tag alone", {}, {{"ARTIST", "Tallow Bay"}, {"TITLE", "Lanterns"}, {"ALBUM", "Harbour"}, {"YEAR", "2004"}}},
      {"an INFO value wins, the ID3 tag fills in",
       {{"TITLE", "Tide"}, {"GENRE", "Folk"}},
       {{"ARTIST", "Tallow Bay"}, {"TITLE", "Tide"}, {"ALBUM", "Harbour"}, {"YEAR", "2004"}, {"GENRE", "Folk"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<std::uint8_t> chunkBefore = id3ChunkOf(path);
    ASSERT_FALSE(chunkBefore.empty());
    std::string error;
    for (auto [name, value] : c.infoWrites) ASSERT_TRUE(setWavElement(path, name, value, &error)) << error;
    TechnicalInfo info;
    TagElements tags;
    ASSERT_TRUE(readWavTags(path, info, tags));
    for (auto [name, value] : c.expected) EXPECT_EQ(tags.value(name), value) << name;
    EXPECT_EQ(tags.items().size(), c.expected.size()) << "each element once";
    EXPECT_EQ(id3ChunkOf(path), chunkBefore) << "the chunk is kept whole";
    EXPECT_EQ(dataChunk(path), data);
  }
  EXPECT_EQ(mutagenId3(path, "print(w.tags['TPE1'].text[0], w.tags['TIT2'].text[0])"), "Tallow Bay Lanterns\ndone\n")
      << "mutagen still reads the ID3 tag after our write";

  // Some tools name the chunk in capitals.
  std::vector<std::uint8_t> bytes = readBytes(path);
  const std::string text(bytes.begin(), bytes.end());
  const std::size_t at = text.find("id3 ");
  ASSERT_NE(at, std::string::npos);
  std::memcpy(bytes.data() + at, "ID3 ", 4);
  ASSERT_TRUE(writeBytes(path, bytes));
  TechnicalInfo info;
  TagElements tags;
  ASSERT_TRUE(readWavTags(path, info, tags));
  EXPECT_EQ(tags.value("ALBUM"), "Harbour");
}

std::vector<std::uint8_t> riff(std::initializer_list<std::vector<std::uint8_t>> chunks) {
  std::vector<std::uint8_t> out = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'};
  for (const auto& c : chunks) out.insert(out.end(), c.begin(), c.end());
  return out;
}
std::vector<std::uint8_t> chunk(const char* id, std::uint32_t size, std::vector<std::uint8_t> body) {
  std::vector<std::uint8_t> out(id, id + 4);
  putLe32(out, size);
  out.insert(out.end(), body.begin(), body.end());
  return out;
}

TEST(WavBadInput, ReadsNoMoreThanIsThere) {
  std::vector<std::uint8_t> fmt16 = {1, 0, 2, 0, 0x44, 0xAC, 0, 0, 0x10, 0xB1, 2, 0, 4, 0, 16, 0};
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
    bool recognised;
    bool decodable;
  };
  const Case cases[] = {
      {"empty", {}, false, false},
      {"wrong magic", {'R', 'I', 'F', 'X', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}, false, false},
      {"no chunks", riff({}), true, false},
      {"fmt of 2 bytes, data of 0", riff({chunk("fmt ", 2, {1, 0}), chunk("data", 0, {})}), true, false},
      {"chunk claims 1.2 GB", riff({chunk("fmt ", 16, fmt16), chunk("ISTt", 1224736768, {1, 2, 3})}), true, false},
      {"data claims 4 GB", riff({chunk("fmt ", 16, fmt16), chunk("data", 0xFFFFFFFF, {1, 2, 3, 4, 5, 6, 7, 8})}), true, true},
      {"INFO field claims more than its list", riff({chunk("LIST", 12, {'I', 'N', 'F', 'O', 'I', 'N', 'A', 'M', 0xFF, 0xFF, 0, 0})}), true, false},
      {"zero block align", riff({chunk("fmt ", 16, {1, 0, 2, 0, 0x44, 0xAC, 0, 0, 0, 0, 0, 0, 0, 0, 16, 0}), chunk("data", 4, {1, 2, 3, 4})}), true, false},
  };
  for (const Case& c : cases) {
    MemorySource source(c.bytes);
    TechnicalInfo info;
    TagElements tags;
    EXPECT_EQ(readWavTags(source, info, tags), c.recognised) << c.what;
    if (c.recognised) {
      WavFile file;
      readWav(source, file);
      std::vector<std::uint8_t> store;
      std::vector<FilePiece> pieces;
      std::vector<InfoField> fields = file.info;
      setInfoElement(fields, "TITLE", "x");
      EXPECT_EQ(planInfoRewrite(file, fields, store, pieces), file.chunksWhole) << c.what;
      for (const FilePiece& piece : pieces)
        EXPECT_LE(piece.offset + piece.length, c.bytes.size()) << c.what;  // never past the end
    }
    WavDecoder decoder;
    bool opened = decoder.open(std::make_unique<MemorySource>(c.bytes));
    EXPECT_EQ(opened, c.decodable) << c.what;
    if (opened) {
      std::uint8_t block[64];
      bool end = false;
      std::uint32_t total = 0;
      for (int i = 0; i < 10 && !end; ++i) total += decoder.read(block, sizeof block, end);
      EXPECT_TRUE(end) << c.what;
      EXPECT_EQ(total, 8u) << c.what;  // only the bytes that are there
    }
  }
}

TEST(WavBadInput, MillionsOfTinyChunksAreNotListed) {
  std::vector<std::uint8_t> bytes = riff({});
  for (int i = 0; i < 100000; ++i) bytes.insert(bytes.end(), {'j', 'u', 'n', 'k', 0, 0, 0, 0});
  MemorySource source(bytes);
  WavFile file;
  ASSERT_TRUE(readWav(source, file));
  EXPECT_EQ(file.chunks.size(), kMaxChunks);
  EXPECT_FALSE(file.chunksWhole);
}

TEST(WavOracle, SampleFilesReadAsExpected) {
  std::string dir = conformanceFolder();
  if (dir.empty()) GTEST_SKIP() << "no oracle folder";
  struct Expected {
    const char* file;
    std::uint32_t rate, channels, bits, lengthMs, kbps;
    const char* title;
    const char* comment;
  };
  const Expected cases[] = {
      {"taglib/empty.wav", 1000, 2, 16, 3675, 32, "", ""},
      {"taglib/duplicate_tags.wav", 1000, 2, 16, 3675, 32, "Title1", ""},
      {"taglib/uint8we.wav", 8000, 2, 8, 2937, 128, "", "kabal@CAPELLA"},
      {"mutagen/silence-2s-PCM-16000-08-ID3v23.wav", 16000, 2, 8, 2000, 256, "Silence", ""},
      {"taglib/infloop.wav", 11025, 1, 8, 0, 88, "", ""},
      {"taglib/segfault.wav", 0, 0, 0, 0, 0, "", ""},
      {"taglib/invalid-chunk.wav", 0, 0, 0, 0, 0, "", ""},
  };
  for (const Expected& e : cases) {
    TechnicalInfo info;
    TagElements tags;
    EXPECT_TRUE(readWavTags(dir + "/" + e.file, info, tags)) << e.file;
    EXPECT_EQ(info.sampleRate, e.rate) << e.file;
    EXPECT_EQ(info.channels, e.channels) << e.file;
    EXPECT_EQ(info.bitsPerSample, e.bits) << e.file;
    if (e.lengthMs) EXPECT_NEAR(static_cast<double>(info.lengthMs), e.lengthMs, 15) << e.file;
    EXPECT_EQ(info.bitrateKbps, e.kbps) << e.file;
    EXPECT_EQ(tags.value("TITLE"), e.title) << e.file;
    EXPECT_EQ(tags.value("COMMENT"), e.comment) << e.file;
  }
}

TEST(WavOracle, WritesKeepDuplicatesAndRefuseDamagedFiles) {
  std::string dir = conformanceFolder();
  if (dir.empty()) GTEST_SKIP() << "no oracle folder";
  TempDir temp;
  std::string path = temp.file("dup.wav");
  writeBytes(path, readBytes(dir + "/taglib/duplicate_tags.wav"));
  std::vector<std::uint8_t> data = dataChunk(path);
  ASSERT_TRUE(setWavElement(path, "TITLE", "Changed", nullptr));
  TechnicalInfo info;
  TagElements tags;
  ASSERT_TRUE(readWavTags(path, info, tags));
  EXPECT_EQ(tags.value("TITLE"), "Changed");
  EXPECT_EQ(tags.value("ARTIST"), "Artist1");
  std::vector<std::uint8_t> bytes = readBytes(path);
  std::string text(bytes.begin(), bytes.end());
  EXPECT_NE(text.find("Title2"), std::string::npos);  // the other chunks are not ours to drop
  EXPECT_NE(text.find("id3 "), std::string::npos);
  EXPECT_EQ(dataChunk(path), data);

  for (const char* damaged : {"taglib/invalid-chunk.wav", "taglib/infloop.wav"}) {
    std::string copy = temp.file("damaged.wav");
    std::vector<std::uint8_t> original = readBytes(dir + "/" + damaged);
    writeBytes(copy, original);
    std::string error;
    EXPECT_FALSE(setWavElement(copy, "TITLE", "x", &error)) << damaged;
    EXPECT_EQ(readBytes(copy), original) << damaged;
  }
}

}  // namespace
}  // namespace orvane::codec::wav
