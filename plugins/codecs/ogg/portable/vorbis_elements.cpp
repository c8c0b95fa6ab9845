#include "plugins/codecs/ogg/portable/vorbis_elements.h"

#include <span>

#include "foundation/portable/text.h"
#include "plugins/codecs/common/portable/text_convert.h"

namespace orvane::codec {

namespace {

struct CommonName {
  std::string_view element;
  std::string_view field;
};
constexpr CommonName kCommonNames[] = {
    {kElementArtist, "ARTIST"}, {kElementTitle, "TITLE"},        {kElementAlbum, "ALBUM"},
    {kElementYear, "DATE"},     {kElementGenre, "GENRE"},        {kElementTrack, "TRACKNUMBER"},
    {kElementComment, "COMMENT"},
};

// Binary fields that are not text for the user to edit.
bool isHiddenField(std::string_view name) {
  return equalsNoCase(name, "METADATA_BLOCK_PICTURE") || equalsNoCase(name, "COVERART");
}

std::string_view fieldForElement(std::string_view element) {
  for (const CommonName& common : kCommonNames)
    if (equalsNoCase(common.element, element)) return common.field;
  return element;
}

bool isCommonField(std::string_view field) {
  for (const CommonName& common : kCommonNames)
    if (equalsNoCase(common.field, field)) return true;
  return false;
}

std::string toAnsi(std::string_view utf8) {
  return utf8ToAnsi(std::span(reinterpret_cast<const std::uint8_t*>(utf8.data()), utf8.size()));
}

std::string joinedAnsi(const VorbisComment& comment, std::string_view field) {
  std::string joined;
  for (const std::string& value : comment.values(field)) {
    if (!joined.empty()) joined += "; ";
    joined += toAnsi(value);
  }
  return joined;
}

// The element's value as shown: the track number alone for the track field.
std::string shownValue(const VorbisComment& comment, std::string_view field) {
  std::string value = joinedAnsi(comment, field);
  if (equalsNoCase(field, "TRACKNUMBER") && !value.empty()) {
    int number = trackNumberOf(value);
    return number > 0 ? std::to_string(number) : value;
  }
  return value;
}

bool isValidFieldName(std::string_view name) {
  if (name.empty()) return false;
  for (char c : name)
    if (c < 0x20 || c > 0x7D || c == '=') return false;
  return true;
}

}  // namespace

TagElements vorbisElements(const VorbisComment& comment) {
  TagElements elements;
  for (const CommonName& common : kCommonNames) {
    std::string value = shownValue(comment, common.field);
    if (!value.empty()) elements.add(std::string(common.element), std::move(value));
  }
  for (const VorbisComment::Field& field : comment.fields) {
    if (isCommonField(field.name) || isHiddenField(field.name) || elements.has(field.name)) continue;
    std::string value = joinedAnsi(comment, field.name);
    if (!value.empty()) elements.add(field.name, std::move(value));
  }
  return elements;
}

ElementChange setVorbisElement(VorbisComment& comment, std::string_view name, std::string_view ansiValue) {
  std::string_view field = fieldForElement(name);
  if (!isValidFieldName(field) || isHiddenField(field)) return ElementChange::kBadName;
  if (shownValue(comment, field) == ansiValue) return ElementChange::kUnchanged;
  std::string value = ansiToUtf8(ansiValue);
  if (equalsNoCase(field, "TRACKNUMBER") && !value.empty()) {
    // Keep a total ("3/12") that the element does not show.
    std::vector<std::string> old = comment.values(field);
    std::size_t slash = old.size() == 1 ? old[0].find('/') : std::string::npos;
    if (slash != std::string::npos && value.find('/') == std::string::npos) value += old[0].substr(slash);
  }
  return comment.set(field, value) ? ElementChange::kChanged : ElementChange::kUnchanged;
}

}  // namespace orvane::codec
