#pragma once
// What the WAV plug-in reads from and writes to a file: technical data and the LIST/INFO tag.
// An element that the INFO tag lacks is read from an "id3 " chunk; writing keeps that chunk as it
// is and writes the INFO tag only.

#include <string>
#include <string_view>
#include <vector>

#include "plugins/codecs/common/portable/byte_source.h"
#include "plugins/codecs/common/portable/file_rewrite.h"
#include "plugins/codecs/common/portable/tag_elements.h"
#include "plugins/codecs/common/portable/technical_info.h"
#include "plugins/codecs/wav/portable/wav_file.h"

namespace orvane::codec::wav {

TagElements infoElements(const std::vector<InfoField>& info);
// The elements of the file's "id3 " chunk; none when it has none or it holds no ID3v2 tag.
TagElements id3ChunkElements(ByteSource& source, const WavFile& file);
bool readWavTags(ByteSource& source, TechnicalInfo& info, TagElements& tags);
bool readWavTags(const std::string& path, TechnicalInfo& info, TagElements& tags);

// Sets one element in the INFO fields; the same rules as the other plug-ins: setting what is
// shown changes nothing.
ElementChange setInfoElement(std::vector<InfoField>& info, std::string_view name, std::string_view value);

// The pieces of the new file: every chunk as it was, the first LIST/INFO replaced by the new
// fields (dropped when they are empty, added at the end when the file had none). store holds
// the new bytes. False when the chunks do not all lie inside the file.
bool planInfoRewrite(const WavFile& file, const std::vector<InfoField>& info, std::vector<std::uint8_t>& store,
                     std::vector<FilePiece>& pieces);

bool setWavElement(const std::string& path, std::string_view name, std::string_view value, std::string* error);

}  // namespace orvane::codec::wav
