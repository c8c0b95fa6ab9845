#pragma once
// What the FLAC plug-in reads from and writes to a file: technical data, tag elements, and
// the new VORBIS_COMMENT written within the file's padding or by rewriting the file.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "plugins/codecs/common/portable/byte_source.h"
#include "plugins/codecs/common/portable/tag_elements.h"
#include "plugins/codecs/common/portable/technical_info.h"
#include "plugins/codecs/flac/portable/flac_file.h"

namespace orvane::codec::flac {

// False (and info.recognised false) when the file is not FLAC.
bool readFlacTags(ByteSource& source, TechnicalInfo& info, TagElements& tags);
bool readFlacTags(const std::string& path, TechnicalInfo& info, TagElements& tags);

// Padding given to a file whose metadata had to be rewritten, so that the next edits fit.
inline constexpr std::uint32_t kRewritePadding = 4096;

// How a new comment gets into the file.
struct CommentWritePlan {
  bool inPlace = false;
  // In place: these bytes replace the file's bytes at patchOffset (the comment block and the
  // padding after it, or the padding alone), and the file keeps its size.
  std::uint64_t patchOffset = 0;
  // Rewrite: the new metadata blocks, from just after "fLaC" up to the first frame.
  std::vector<std::uint8_t> bytes;
};

// False when the file's metadata is not whole (nothing would be safe to write).
bool planCommentWrite(ByteSource& source, const FlacFile& file, const VorbisComment& comment,
                      CommentWritePlan& plan);

// Sets one element ("GetIDTagElement" names); true when the file now holds the value.
bool setFlacElement(const std::string& path, std::string_view name, std::string_view value, std::string* error);

}  // namespace orvane::codec::flac
