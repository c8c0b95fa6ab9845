#pragma once
// Reading a format's tags from a file by name, the same for every format.

#include <string>

#include "plugins/codecs/common/portable/byte_source.h"
#include "plugins/codecs/common/portable/tag_elements.h"
#include "plugins/codecs/common/portable/technical_info.h"

namespace orvane::codec {

using SourceTagReader = bool (*)(ByteSource& source, TechnicalInfo& info, TagElements& tags);

// A file that does not open reads as nothing: empty info and tags, false.
bool readTagsOfFile(const std::string& path, SourceTagReader read, TechnicalInfo& info, TagElements& tags);

}  // namespace orvane::codec
