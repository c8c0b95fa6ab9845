#include "plugins/codecs/common/portable/file_tag_reader.h"

namespace orvane::codec {

bool readTagsOfFile(const std::string& path, SourceTagReader read, TechnicalInfo& info, TagElements& tags) {
  FileSource source(path);
  if (!source.isOpen()) {
    info = {};
    tags = {};
    return false;
  }
  return read(source, info, tags);
}

}  // namespace orvane::codec
