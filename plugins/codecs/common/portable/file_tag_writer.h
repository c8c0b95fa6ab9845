#pragma once
// Setting one tag element in a file, the same for every format that rewrites its tag: the file is
// opened once, the format reads what it needs and sets the element in what it read, then says how
// the file must change; the change goes through rewriteFile or patchFile, so a failure at any step
// leaves the file as it was.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "plugins/codecs/common/portable/byte_source.h"
#include "plugins/codecs/common/portable/file_rewrite.h"
#include "plugins/codecs/common/portable/tag_elements.h"

namespace orvane::codec {

// How the file must change to hold the new tag.
struct TagWritePlan {
  // The new bytes; pieces and the patch point into it.
  std::vector<std::uint8_t> store;
  // Rewrite: the whole new file, in order.
  std::vector<FilePiece> pieces;
  // In place: store replaces the file's bytes from this offset, and the file keeps its size.
  std::optional<std::uint64_t> patchOffset;
};

// One format's part. Both steps see the same open file and may share what they capture.
struct TagWriteFormat {
  // Reads the file and sets the element in what it read; nothing when the file is not of the format.
  std::function<std::optional<ElementChange>(ByteSource& source)> readAndSet;
  // Fills the plan for what readAndSet made; false when the file cannot be changed safely.
  std::function<bool(ByteSource& source, TagWritePlan& plan)> plan;
  std::string_view notThisFormat;  // "The file is not a FLAC file"
  std::string_view badName;        // the format holds no element of that name
  std::string_view cannotPlan;     // the plan failed; the file was left as it was
};

// True when the file now holds the value (also when it already did and nothing was written).
bool setElementOfFile(const std::string& path, const TagWriteFormat& format, std::string* error);

}  // namespace orvane::codec
