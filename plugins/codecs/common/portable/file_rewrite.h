#pragma once
// Changing a user's music file without risking it: either a patch that stays within bytes the
// file already has, or a complete new file written beside it that replaces it in one rename.
// A failure leaves the original as it was and says why.

#include <cstdint>
#include <span>
#include <string>

namespace orvane::codec {

class FileSource;

struct FilePiece {
  // Bytes given by the caller, or (when bytes is empty and length is non-zero) a range of the
  // original file.
  std::span<const std::uint8_t> bytes;
  std::uint64_t offset = 0;
  std::uint64_t length = 0;

  static FilePiece of(std::span<const std::uint8_t> data) { return {data, 0, 0}; }
  static FilePiece range(std::uint64_t from, std::uint64_t count) { return {{}, from, count}; }
};

// Writes the pieces in order to a new file in the target's folder, flushes it, and renames it
// over the target. The original's ranges must lie inside it.
bool rewriteFile(const std::string& path, std::span<const FilePiece> pieces, std::string* error);
// The same with the original already open as original (it names path): its ranges are read from
// there, and it is closed before the rename.
bool rewriteFile(FileSource& original, const std::string& path, std::span<const FilePiece> pieces,
                 std::string* error);

// Bytes that overwrite the file's own at offset.
struct FilePatch {
  std::uint64_t offset = 0;
  std::span<const std::uint8_t> bytes;
};

// Overwrites bytes at offset; the range must lie inside the existing file (it never grows).
bool patchFile(const std::string& path, std::uint64_t offset, std::span<const std::uint8_t> bytes,
               std::string* error);
// Every patch through one opening of the file, and none unless all lie inside it: a file with two
// tags gets both or, when one cannot fit, neither.
bool patchFile(const std::string& path, std::span<const FilePatch> patches, std::string* error);

}  // namespace orvane::codec
