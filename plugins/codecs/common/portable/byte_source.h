#pragma once
// Bounded access to the bytes of a music file at any offset, from memory (tests, fuzzing) or from disk.
// Every read is cut at the real end, so a size field in a file can never make a parser read,
// or allocate, past what is there.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "foundation/portable/byte_order.h"

namespace orvane::codec {

class ByteSource {
 public:
  virtual ~ByteSource() = default;
  virtual std::uint64_t size() const = 0;
  // Copies up to count bytes from offset; returns how many were there.
  virtual std::size_t readAt(std::uint64_t offset, void* dest, std::size_t count) = 0;

  bool readExact(std::uint64_t offset, void* dest, std::size_t count) {
    return readAt(offset, dest, count) == count;
  }
  // Up to count bytes from offset, cut at the end of the source; never more than the source holds.
  std::vector<std::uint8_t> bytesAt(std::uint64_t offset, std::size_t count);
  // How many bytes were asked of the source so far (for checks that a reader stays near the head).
  std::uint64_t bytesRead() const { return bytesRead_; }

 protected:
  std::uint64_t bytesRead_ = 0;
};

class MemorySource final : public ByteSource {
 public:
  explicit MemorySource(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  std::uint64_t size() const override { return bytes_.size(); }
  std::size_t readAt(std::uint64_t offset, void* dest, std::size_t count) override;

 private:
  std::span<const std::uint8_t> bytes_;
};

// Reads through a small cache so that parsers may ask for a few bytes at a time.
class FileSource final : public ByteSource {
 public:
  explicit FileSource(const std::string& path);
  ~FileSource() override;
  FileSource(const FileSource&) = delete;
  FileSource& operator=(const FileSource&) = delete;

  bool isOpen() const { return file_ != nullptr; }
  std::uint64_t size() const override { return size_; }
  std::size_t readAt(std::uint64_t offset, void* dest, std::size_t count) override;
  // Lets a writer release the file before it replaces it.
  void close();

 private:
  std::FILE* file_ = nullptr;
  std::uint64_t size_ = 0;
  std::vector<std::uint8_t> cache_;
  std::uint64_t cacheOffset_ = 0;
};

// A cursor over a buffer already in memory. Reads past the end yield zeros and clear ok(), so
// a parser checks once after a group of reads instead of before each one.
class ByteCursor {
 public:
  explicit ByteCursor(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::size_t position() const { return pos_; }
  std::size_t remaining() const { return pos_ < bytes_.size() ? bytes_.size() - pos_ : 0; }
  bool ok() const { return ok_; }
  bool atEnd() const { return remaining() == 0; }

  std::uint8_t u8();
  std::uint16_t be16();
  std::uint32_t be24();
  std::uint32_t be32();
  std::uint16_t le16();
  std::uint32_t le32();
  std::uint64_t le64();
  // 4 bytes of 7 bits each; a byte with its top bit set clears ok().
  std::uint32_t syncSafe32();
  // The next count bytes, or fewer (and !ok()) when the buffer ends first.
  std::span<const std::uint8_t> take(std::size_t count);
  void skip(std::size_t count) { take(count); }
  void seek(std::size_t position);

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t pos_ = 0;
  bool ok_ = true;
};

inline void putBe32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}
inline void putLe32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}
inline void putSyncSafe32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int shift = 21; shift >= 0; shift -= 7) out.push_back(static_cast<std::uint8_t>((v >> shift) & 0x7F));
}

}  // namespace orvane::codec
