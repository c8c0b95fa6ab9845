#include "plugins/codecs/common/portable/file_rewrite.h"

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

#if defined(_WIN32)
#include <io.h>
#else
#include <unistd.h>
#endif

#include "plugins/codecs/common/portable/byte_source.h"

namespace orvane::codec {

namespace {

void say(std::string* error, std::string text) {
  if (error != nullptr) *error = std::move(text);
}

bool flushToDisk(std::FILE* file) {
  if (std::fflush(file) != 0) return false;
#if defined(_WIN32)
  return _commit(_fileno(file)) == 0;
#else
  return fsync(fileno(file)) == 0;
#endif
}

std::string tempNameBeside(const std::string& path) {
  static std::atomic<unsigned> counter{0};
  for (;;) {
    std::string name = path + ".ovtmp" + std::to_string(counter++);
    std::error_code ec;
    if (!std::filesystem::exists(name, ec)) return name;
  }
}

class OutFile {
 public:
  explicit OutFile(const std::string& path) : file_(std::fopen(path.c_str(), "wb")) {}
  ~OutFile() {
    if (file_ != nullptr) std::fclose(file_);
  }
  OutFile(const OutFile&) = delete;
  OutFile& operator=(const OutFile&) = delete;
  std::FILE* get() const { return file_; }
  bool close() {
    int rc = std::fclose(file_);
    file_ = nullptr;
    return rc == 0;
  }

 private:
  std::FILE* file_;
};

}  // namespace

bool rewriteFile(const std::string& path, std::span<const FilePiece> pieces, std::string* error) {
  FileSource original(path);
  return rewriteFile(original, path, pieces, error);
}

bool rewriteFile(FileSource& original, const std::string& path, std::span<const FilePiece> pieces,
                 std::string* error) {
  if (!original.isOpen()) {
    say(error, "The file could not be opened");
    return false;
  }
  for (const auto& piece : pieces) {
    if (piece.bytes.empty() && (piece.offset > original.size() || piece.length > original.size() - piece.offset)) {
      say(error, "The file changed while it was being written");
      return false;
    }
  }
  std::string temp = tempNameBeside(path);
  bool written = false;
  {
    OutFile out(temp);
    if (out.get() == nullptr) {
      say(error, "No new file could be made in the file's folder");
      return false;
    }
    written = true;
    std::vector<std::uint8_t> buffer(64 * 1024);
    for (const auto& piece : pieces) {
      if (!written) break;
      if (!piece.bytes.empty()) {
        written = std::fwrite(piece.bytes.data(), 1, piece.bytes.size(), out.get()) == piece.bytes.size();
        continue;
      }
      for (std::uint64_t done = 0; written && done < piece.length;) {
        std::size_t chunk = static_cast<std::size_t>(std::min<std::uint64_t>(buffer.size(), piece.length - done));
        written = original.readExact(piece.offset + done, buffer.data(), chunk) &&
                  std::fwrite(buffer.data(), 1, chunk, out.get()) == chunk;
        done += chunk;
      }
    }
    written = written && flushToDisk(out.get());
    written = out.close() && written;
  }
  original.close();
  std::error_code ec;
  if (!written) {
    std::filesystem::remove(temp, ec);
    say(error, "The new file could not be written (is the disk full?)");
    return false;
  }
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    std::filesystem::remove(temp, ec);
    say(error, "The file could not be replaced (is it in use?)");
    return false;
  }
  return true;
}

bool patchFile(const std::string& path, std::uint64_t offset, std::span<const std::uint8_t> bytes,
               std::string* error) {
  const FilePatch patch{offset, bytes};
  return patchFile(path, std::span<const FilePatch>(&patch, 1), error);
}

bool patchFile(const std::string& path, std::span<const FilePatch> patches, std::string* error) {
  std::error_code ec;
  auto size = std::filesystem::file_size(path, ec);
  for (const FilePatch& patch : patches) {
    if (ec || patch.offset > size || patch.bytes.size() > size - patch.offset) {
      say(error, "The tag no longer fits where it was");
      return false;
    }
  }
  std::FILE* file = std::fopen(path.c_str(), "r+b");
  if (file == nullptr) {
    say(error, "The file could not be opened for writing");
    return false;
  }
  bool ok = true;
  for (const FilePatch& patch : patches) {
#if defined(_WIN32)
    ok = ok && _fseeki64(file, static_cast<long long>(patch.offset), SEEK_SET) == 0;
#else
    ok = ok && fseeko(file, static_cast<off_t>(patch.offset), SEEK_SET) == 0;
#endif
    ok = ok && std::fwrite(patch.bytes.data(), 1, patch.bytes.size(), file) == patch.bytes.size();
  }
  ok = ok && flushToDisk(file);
  ok = std::fclose(file) == 0 && ok;
  if (!ok) say(error, "The file could not be written");
  return ok;
}

}  // namespace orvane::codec
