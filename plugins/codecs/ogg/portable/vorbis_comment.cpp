#include "plugins/codecs/ogg/portable/vorbis_comment.h"

#include "foundation/portable/text.h"
#include "plugins/codecs/common/portable/byte_source.h"

namespace orvane::codec {

std::vector<std::string> VorbisComment::values(std::string_view name) const {
  std::vector<std::string> result;
  for (const Field& field : fields)
    if (equalsNoCase(field.name, name)) result.push_back(field.value);
  return result;
}

bool VorbisComment::has(std::string_view name) const {
  for (const Field& field : fields)
    if (equalsNoCase(field.name, name)) return true;
  return false;
}

bool VorbisComment::set(std::string_view name, std::string_view value) {
  std::vector<std::string> old = values(name);
  if (value.empty() ? old.empty() : (old.size() == 1 && old[0] == value)) return false;
  std::vector<Field> kept;
  bool placed = false;
  for (Field& field : fields) {
    if (!equalsNoCase(field.name, name)) {
      kept.push_back(std::move(field));
    } else if (!placed && !value.empty()) {
      // Keep the spelling the file used for the name.
      kept.push_back({std::move(field.name), std::string(value)});
      placed = true;
    }
  }
  if (!placed && !value.empty()) kept.push_back({std::string(name), std::string(value)});
  fields = std::move(kept);
  return true;
}

bool parseVorbisComment(std::span<const std::uint8_t> bytes, VorbisComment& out, bool* complete) {
  out = {};
  if (complete != nullptr) *complete = false;
  std::size_t pos = 0;
  auto readLength = [&](std::uint32_t& length) {
    if (bytes.size() - pos < 4) return false;
    length = loadLe32(bytes.data() + pos);
    pos += 4;
    return length <= bytes.size() - pos;
  };
  std::uint32_t length = 0;
  if (!readLength(length)) return false;
  out.vendor.assign(reinterpret_cast<const char*>(bytes.data() + pos), length);
  pos += length;
  std::uint32_t count = 0;
  if (bytes.size() - pos < 4) return true;
  count = loadLe32(bytes.data() + pos);
  pos += 4;
  // The count comes from the file: never trust it for an allocation, stop when bytes run out.
  for (std::uint32_t i = 0; i < count; ++i) {
    if (!readLength(length)) return true;
    std::string_view text(reinterpret_cast<const char*>(bytes.data() + pos), length);
    pos += length;
    std::size_t equals = text.find('=');
    if (equals == std::string_view::npos || equals == 0) continue;  // not a field
    out.fields.push_back({std::string(text.substr(0, equals)), std::string(text.substr(equals + 1))});
  }
  if (complete != nullptr) *complete = true;
  return true;
}

std::vector<std::uint8_t> serializeVorbisComment(const VorbisComment& comment) {
  std::vector<std::uint8_t> out;
  putLe32(out, static_cast<std::uint32_t>(comment.vendor.size()));
  out.insert(out.end(), comment.vendor.begin(), comment.vendor.end());
  putLe32(out, static_cast<std::uint32_t>(comment.fields.size()));
  for (const VorbisComment::Field& field : comment.fields) {
    putLe32(out, static_cast<std::uint32_t>(field.name.size() + 1 + field.value.size()));
    out.insert(out.end(), field.name.begin(), field.name.end());
    out.push_back('=');
    out.insert(out.end(), field.value.begin(), field.value.end());
  }
  return out;
}

}  // namespace orvane::codec
