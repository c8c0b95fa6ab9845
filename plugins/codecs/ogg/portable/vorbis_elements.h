#pragma once
// How Vorbis comment fields (UTF-8, free names) appear as the suite's tag elements (ANSI,
// common names first), and how an element set by the user goes back into the fields.

#include <string>
#include <string_view>

#include "plugins/codecs/common/portable/tag_elements.h"
#include "plugins/codecs/ogg/portable/vorbis_comment.h"

namespace orvane::codec {

// Common elements first, then every other text field under its own name. A name the file
// repeats becomes one element whose values are joined by "; ".
TagElements vorbisElements(const VorbisComment& comment);


// Sets one element. Setting the value the element already shows changes nothing, so writing
// back what was read never merges repeated fields or drops a track total.
ElementChange setVorbisElement(VorbisComment& comment, std::string_view name, std::string_view ansiValue);

}  // namespace orvane::codec
