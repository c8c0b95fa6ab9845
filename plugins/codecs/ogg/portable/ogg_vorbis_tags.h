#pragma once
// What the Ogg Vorbis plug-in reads from and writes to a file: technical data, tag elements,
// and a new comment header, for which the header pages are laid out anew and the later pages
// of the stream renumbered; the audio packets stay byte for byte as they were.

#include <string>
#include <string_view>

#include "plugins/codecs/common/portable/byte_source.h"
#include "plugins/codecs/common/portable/file_rewrite.h"
#include "plugins/codecs/common/portable/tag_elements.h"
#include "plugins/codecs/common/portable/technical_info.h"
#include "plugins/codecs/ogg/portable/ogg_vorbis_file.h"

namespace orvane::codec::ogg {

bool readOggVorbisTags(ByteSource& source, TechnicalInfo& info, TagElements& tags);
bool readOggVorbisTags(const std::string& path, TechnicalInfo& info, TagElements& tags);

// The pieces of the new file with the comment replaced; store holds the bytes they point
// into and must outlive them. False when the header pages are laid out in a way this writer
// does not rewrite (another stream among them, audio sharing the setup header's page).
bool planCommentRewrite(ByteSource& source, const OggVorbisFile& file, const VorbisComment& comment,
                        std::vector<std::uint8_t>& store, std::vector<FilePiece>& pieces);

bool setOggVorbisElement(const std::string& path, std::string_view name, std::string_view value,
                         std::string* error);

}  // namespace orvane::codec::ogg
