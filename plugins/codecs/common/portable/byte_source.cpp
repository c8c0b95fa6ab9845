#include "plugins/codecs/common/portable/byte_source.h"

#include <algorithm>
#include <cstring>

namespace orvane::codec {

namespace {
constexpr std::size_t kCacheBytes = 16 * 1024;
}

std::vector<std::uint8_t> ByteSource::bytesAt(std::uint64_t offset, std::size_t count) {
  std::uint64_t total = size();
  if (offset >= total) return {};
  // Sized by what is really there, not by the caller's (possibly hostile) count.
  std::size_t available = static_cast<std::size_t>(std::min<std::uint64_t>(count, total - offset));
  std::vector<std::uint8_t> bytes(available);
  bytes.resize(readAt(offset, bytes.data(), available));
  return bytes;
}

std::size_t MemorySource::readAt(std::uint64_t offset, void* dest, std::size_t count) {
  if (offset >= bytes_.size() || count == 0) return 0;
  std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(count, bytes_.size() - offset));
  std::memcpy(dest, bytes_.data() + offset, n);
  bytesRead_ += n;
  return n;
}

FileSource::FileSource(const std::string& path) {
  file_ = std::fopen(path.c_str(), "rb");
  if (file_ == nullptr) return;
  if (std::fseek(file_, 0, SEEK_END) == 0) {
#if defined(_WIN32)
    long long end = _ftelli64(file_);
#else
    long long end = ftello(file_);
#endif
    size_ = end > 0 ? static_cast<std::uint64_t>(end) : 0;
  }
}

FileSource::~FileSource() { close(); }

void FileSource::close() {
  if (file_ != nullptr) std::fclose(file_);
  file_ = nullptr;
  cache_.clear();
}

std::size_t FileSource::readAt(std::uint64_t offset, void* dest, std::size_t count) {
  if (file_ == nullptr || offset >= size_ || count == 0) return 0;
  count = static_cast<std::size_t>(std::min<std::uint64_t>(count, size_ - offset));
  auto* out = static_cast<std::uint8_t*>(dest);
  if (offset >= cacheOffset_ && offset + count <= cacheOffset_ + cache_.size()) {
    std::memcpy(out, cache_.data() + (offset - cacheOffset_), count);
    return count;
  }
  auto seekTo = [this](std::uint64_t where) {
#if defined(_WIN32)
    return _fseeki64(file_, static_cast<long long>(where), SEEK_SET) == 0;
#else
    return fseeko(file_, static_cast<off_t>(where), SEEK_SET) == 0;
#endif
  };
  if (count >= kCacheBytes) {
    if (!seekTo(offset)) return 0;
    std::size_t n = std::fread(out, 1, count, file_);
    bytesRead_ += n;
    return n;
  }
  cache_.resize(static_cast<std::size_t>(std::min<std::uint64_t>(kCacheBytes, size_ - offset)));
  cacheOffset_ = offset;
  if (!seekTo(offset)) {
    cache_.clear();
    return 0;
  }
  cache_.resize(std::fread(cache_.data(), 1, cache_.size(), file_));
  bytesRead_ += cache_.size();
  std::size_t n = std::min(count, cache_.size());
  std::memcpy(out, cache_.data(), n);
  return n;
}

std::uint8_t ByteCursor::u8() {
  if (pos_ >= bytes_.size()) {
    ok_ = false;
    return 0;
  }
  return bytes_[pos_++];
}

std::uint16_t ByteCursor::be16() {
  std::uint16_t hi = u8();
  return static_cast<std::uint16_t>(hi << 8 | u8());
}
std::uint32_t ByteCursor::be24() {
  std::uint32_t v = 0;
  for (int i = 0; i < 3; ++i) v = v << 8 | u8();
  return v;
}
std::uint32_t ByteCursor::be32() {
  std::uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v = v << 8 | u8();
  return v;
}
std::uint16_t ByteCursor::le16() {
  std::uint16_t lo = u8();
  return static_cast<std::uint16_t>(lo | u8() << 8);
}
std::uint32_t ByteCursor::le32() {
  std::uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(u8()) << (8 * i);
  return v;
}
std::uint64_t ByteCursor::le64() {
  std::uint64_t lo = le32();
  return lo | static_cast<std::uint64_t>(le32()) << 32;
}
std::uint32_t ByteCursor::syncSafe32() {
  std::uint32_t v = 0;
  for (int i = 0; i < 4; ++i) {
    std::uint8_t b = u8();
    if (b & 0x80) ok_ = false;
    v = v << 7 | (b & 0x7F);
  }
  return v;
}

std::span<const std::uint8_t> ByteCursor::take(std::size_t count) {
  std::size_t n = std::min(count, remaining());
  if (n < count) ok_ = false;
  auto part = bytes_.subspan(std::min(pos_, bytes_.size()), n);
  pos_ += n;
  return part;
}

void ByteCursor::seek(std::size_t position) {
  if (position > bytes_.size()) {
    ok_ = false;
    position = bytes_.size();
  }
  pos_ = position;
}

}  // namespace orvane::codec
