// Tag text conversion and the bounded reader over arbitrary bytes.
#include <cstddef>
#include <cstdint>

#include "plugins/codecs/common/portable/byte_source.h"
#include "plugins/codecs/common/portable/text_convert.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace orvane::codec;
  std::span<const std::uint8_t> bytes(data, size);
  auto ansi = utf8ToAnsi(bytes);
  utf16ToAnsi(bytes, false);
  utf16ToAnsi(bytes, true);
  latin1ToAnsi(bytes);
  // What we write must read back as it was.
  auto utf8 = ansiToUtf8(ansi);
  if (utf8ToAnsi({reinterpret_cast<const std::uint8_t*>(utf8.data()), utf8.size()}) != ansi) __builtin_trap();
  ByteCursor reader(bytes);
  while (reader.ok() && !reader.atEnd()) {
    std::uint8_t op = reader.u8();
    if (op & 1) reader.take(reader.be16());
    if (op & 2) reader.syncSafe32();
    if (op & 4) reader.le64();
  }
  return 0;
}
