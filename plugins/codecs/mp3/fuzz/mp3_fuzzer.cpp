// Reads an arbitrary byte string as an MPEG audio file with its tags, then writes a title into
// it on disk: neither may crash, overrun or loop, and the write must leave the audio as it was.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "plugins/codecs/common/portable/byte_source.h"
#include "plugins/codecs/mp3/portable/id3v2.h"
#include "plugins/codecs/mp3/portable/mp3_file.h"

namespace {

std::vector<std::uint8_t> audioOf(const std::vector<std::uint8_t>& bytes, const orvane::codec::mp3::Mp3File& file) {
  if (!file.layout.firstFrame) return {};
  return {bytes.begin() + static_cast<long>(*file.layout.firstFrame), bytes.begin() + static_cast<long>(file.layout.audioEnd)};
}

std::vector<std::uint8_t> readBack(const std::string& path) {
  std::vector<std::uint8_t> bytes;
  if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
    std::uint8_t buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) bytes.insert(bytes.end(), buffer, buffer + n);
    std::fclose(f);
  }
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace orvane::codec;
  std::vector<std::uint8_t> input(data, data + size);
  MemorySource source(input);
  auto file = mp3::readMp3(source);
  if (file.id3) {
    mp3::Id3Tag tag = *file.id3;
    mp3::setId3Element(tag, "TITLE", "x\x80y");
    mp3::setId3Element(tag, "COMMENT", "");
    auto bytes = mp3::serializeId3Tag(tag, 0);
    if (auto header = mp3::parseId3Header(bytes)) {
      mp3::parseId3Tag(*header, std::span<const std::uint8_t>(bytes).subspan(10));
    }
  }

  // One scratch file per fuzzing process, removed when it ends.
  static const struct Scratch {
    std::string path = "/tmp/orvane_fuzz_mp3_" + std::to_string(getpid()) + ".mp3";
    ~Scratch() { std::remove(path.c_str()); }
  } scratch;
  const std::string& path = scratch.path;
  if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
    std::fwrite(data, 1, size, f);
    std::fclose(f);
    std::string error;
    if (mp3::setMp3Element(path, "TITLE", "Written", &error)) {
      auto after = readBack(path);
      MemorySource again(after);
      auto reread = mp3::readMp3(again);
      // A tag found behind junk is a guess; elsewhere the title must read back.
      if (file.layout.frontOffset == 0 && reread.tags.value("TITLE") != "Written") __builtin_trap();
      // The write may reveal frames a junk-filled head hid, but never alter the audio found before.
      auto oldAudio = audioOf(input, file);
      auto newAudio = audioOf(after, reread);
      if (!oldAudio.empty() && (newAudio.size() < oldAudio.size() ||
                                !std::equal(oldAudio.begin(), oldAudio.end(), newAudio.end() - static_cast<long>(oldAudio.size())))) {
        __builtin_trap();
      }
    }
  }
  return 0;
}
