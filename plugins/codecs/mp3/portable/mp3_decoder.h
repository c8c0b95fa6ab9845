#pragma once
// MPEG audio (layers I, II and III) decoded by libmpg123 into 16-bit PCM. The library sees only
// the audio between the file's leading and trailing tags; it skips damaged frames and junk
// between frames on its own (up to a bounded distance), and removes the encoder delay and
// padding where the LAME header gives them.

#include <memory>
#include <string>

#include "plugins/codecs/common/portable/byte_source.h"
#include "plugins/codecs/common/portable/sample_decoder.h"

namespace orvane::codec::mp3 {

// Null when the source holds no MPEG audio that the library can decode.
std::unique_ptr<SampleDecoder> openMp3Decoder(std::unique_ptr<ByteSource> source);
std::unique_ptr<SampleDecoder> openMp3Decoder(const std::string& path);

}  // namespace orvane::codec::mp3
