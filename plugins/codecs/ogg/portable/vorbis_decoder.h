#pragma once
// Ogg Vorbis decoded by libvorbisfile into 16-bit PCM, rounded as the library's own 16-bit output
// is, more than two channels mixed down to two. A damaged page is skipped (the library reports a
// hole and goes on); a stream whose headers are missing or broken does not open.

#include <memory>
#include <string>

#include "plugins/codecs/common/portable/byte_source.h"
#include "plugins/codecs/common/portable/sample_decoder.h"

namespace orvane::codec::ogg {

// Null when the source holds no Vorbis stream that the library can decode.
std::unique_ptr<SampleDecoder> openVorbisDecoder(std::unique_ptr<ByteSource> source);
std::unique_ptr<SampleDecoder> openVorbisDecoder(const std::string& path);

}  // namespace orvane::codec::ogg
