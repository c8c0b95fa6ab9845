#pragma once
// FLAC decoded by libFLAC into 16-bit PCM: sources of more than 16 bits give their top 16 bits,
// more than two channels are mixed down to two. A frame that fails its check is skipped and
// decoding goes on with the next one; a stream that keeps failing ends.

#include <memory>
#include <string>

#include "plugins/codecs/common/portable/byte_source.h"
#include "plugins/codecs/common/portable/sample_decoder.h"

namespace orvane::codec::flac {

// Null when the source holds no FLAC stream that the library can decode.
std::unique_ptr<SampleDecoder> openFlacDecoder(std::unique_ptr<ByteSource> source);
std::unique_ptr<SampleDecoder> openFlacDecoder(const std::string& path);

}  // namespace orvane::codec::flac
