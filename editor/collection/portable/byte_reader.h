#pragma once
// Where the collection's files are read from, in order from the start, and written to. The
// portable core sees only these; the Windows layer backs them with File (file_reader.h), tests
// and benchmarks with memory or stdio.

#include <cstddef>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <vector>

namespace orvane {

class ByteReader {
 public:
  virtual ~ByteReader() = default;
  // Returns the bytes read; fewer than count only at the end (or on a failure, which ends reading).
  virtual std::size_t read(void* buffer, std::size_t count) = 0;
  // How many bytes reading from here is expected to give, 0 when not known: a guide for sizing
  // what the bytes go into, never a promise.
  virtual std::size_t expectedSize() { return 0; }
};

class ByteSink {
 public:
  virtual ~ByteSink() = default;
  virtual bool write(const void* data, std::size_t count) = 0;
};

class MemoryReader final : public ByteReader {
 public:
  MemoryReader(const void* data, std::size_t size) : data_(static_cast<const std::uint8_t*>(data)), size_(size) {}
  std::size_t read(void* buffer, std::size_t count) override {
    std::size_t n = count < size_ - offset_ ? count : size_ - offset_;
    if (n != 0) std::memcpy(buffer, data_ + offset_, n);
    offset_ += n;
    return n;
  }
  std::size_t expectedSize() override { return size_ - offset_; }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t offset_ = 0;
};

// Reads an open stdio file from where it stands; the file stays the caller's.
class StdioReader final : public ByteReader {
 public:
  explicit StdioReader(std::FILE* file) : file_(file) {}
  std::size_t read(void* buffer, std::size_t count) override { return std::fread(buffer, 1, count, file_); }
  std::size_t expectedSize() override {
    const long here = std::ftell(file_);
    if (here < 0 || std::fseek(file_, 0, SEEK_END) != 0) return 0;
    const long end = std::ftell(file_);
    if (std::fseek(file_, here, SEEK_SET) != 0 || end < here) return 0;
    return static_cast<std::size_t>(end - here);
  }

 private:
  std::FILE* file_;  // not owned
};

class VectorSink final : public ByteSink {
 public:
  bool write(const void* data, std::size_t count) override {
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    bytes_.insert(bytes_.end(), bytes, bytes + count);
    return true;
  }
  void reserve(std::size_t size) { bytes_.reserve(size); }
  std::vector<std::uint8_t>& bytes() { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
};

// Reads whole fixed-size blocks until a read comes up short; a short last block is dropped.
// Blocks are fetched in batches, so a file is read in large sequential pieces.
template <typename OnBlock>
std::size_t readBlocks(ByteReader& source, std::size_t blockSize, OnBlock&& onBlock) {
  constexpr std::size_t kBatchBytes = 1u << 18;
  std::size_t perBatch = blockSize >= kBatchBytes ? 1 : kBatchBytes / blockSize;
  std::vector<std::uint8_t> batch(perBatch * blockSize);
  std::size_t blocks = 0;
  for (;;) {
    std::size_t got = source.read(batch.data(), batch.size());
    std::size_t whole = got / blockSize;
    for (std::size_t i = 0; i < whole; ++i, ++blocks) onBlock(batch.data() + i * blockSize);
    if (got < batch.size()) return blocks;
  }
}

}  // namespace orvane
