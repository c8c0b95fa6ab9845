#pragma once
// Where the collection's files are read from, in order from the start, and written to. The
// portable core sees only these; the Windows layer backs them with File (file_reader.h), tests
// and benchmarks with memory or stdio.

#include <cstddef>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#if !defined(_WIN32)
#include <unistd.h>
#endif

namespace orvane {

class ByteReader {
 public:
  virtual ~ByteReader() = default;
  // Returns the bytes read; fewer than count only at the end (or on a failure, which ends reading).
  virtual std::size_t read(void* buffer, std::size_t count) = 0;
  // How many bytes reading from here is expected to give, 0 when not known: a guide for sizing
  // what the bytes go into, never a promise.
  virtual std::size_t expectedSize() { return 0; }
  // Whether readAt works: a source that several threads may read at once, each at its own place.
  virtual bool positional() const { return false; }
  // Reads at offset bytes past where this reader stood when it was made, without moving it;
  // fewer than count only at the end (or on a failure). Safe from several threads at once. A
  // source read this way is not read in order afterwards.
  virtual std::size_t readAt(std::uint64_t offset, void* buffer, std::size_t count) {
    (void)offset, (void)buffer, (void)count;
    return 0;
  }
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
  bool positional() const override { return true; }
  std::size_t readAt(std::uint64_t offset, void* buffer, std::size_t count) override {
    if (offset >= size_) return 0;
    const std::size_t n = count < size_ - offset ? count : size_ - static_cast<std::size_t>(offset);
    if (n != 0) std::memcpy(buffer, data_ + offset, n);
    return n;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t offset_ = 0;
};

// Reads an open stdio file from where it stands; the file stays the caller's. Where the system
// reads a file at an offset, so does readAt.
class StdioReader final : public ByteReader {
 public:
  explicit StdioReader(std::FILE* file) : file_(file), start_(std::ftell(file)) {}
  std::size_t read(void* buffer, std::size_t count) override { return std::fread(buffer, 1, count, file_); }
  std::size_t expectedSize() override {
    const long here = std::ftell(file_);
    if (here < 0 || std::fseek(file_, 0, SEEK_END) != 0) return 0;
    const long end = std::ftell(file_);
    if (std::fseek(file_, here, SEEK_SET) != 0 || end < here) return 0;
    return static_cast<std::size_t>(end - here);
  }
#if !defined(_WIN32)
  bool positional() const override { return start_ >= 0; }
  std::size_t readAt(std::uint64_t offset, void* buffer, std::size_t count) override {
    auto* bytes = static_cast<std::uint8_t*>(buffer);
    std::size_t done = 0;
    while (done < count) {
      const ssize_t got = ::pread(fileno(file_), bytes + done, count - done,
                                  static_cast<off_t>(static_cast<std::uint64_t>(start_) + offset + done));
      if (got <= 0) break;
      done += static_cast<std::size_t>(got);
    }
    return done;
  }
#endif

 private:
  std::FILE* file_;  // not owned
  long start_;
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
  const std::size_t batchBytes = perBatch * blockSize;
  // Not cleared: only what a read gave is looked at, and a source with nothing left costs no
  // touch of the batch.
  std::unique_ptr<std::uint8_t[]> batch(new std::uint8_t[batchBytes]);
  std::size_t blocks = 0;
  for (;;) {
    std::size_t got = source.read(batch.get(), batchBytes);
    std::size_t whole = got / blockSize;
    for (std::size_t i = 0; i < whole; ++i, ++blocks) onBlock(batch.get() + i * blockSize);
    if (got < batchBytes) return blocks;
  }
}

}  // namespace orvane
