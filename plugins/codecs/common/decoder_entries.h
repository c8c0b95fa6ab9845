#pragma once
// The decoder entries of the codec plug-ins that decode through a library ("CreateANewDecoderObject",
// "OutputWantsABlockOfData", "SkipTo", "SetVolume", "Pause", "UnPause", "DeleteADecoderObject"),
// written once in decoder_entries.cpp. A file that the tag reader knows but the library cannot
// decode plays silently on a clock for its tagged length.

#include <memory>
#include <string>

#include "plugins/codecs/common/portable/sample_decoder.h"

namespace orvane::codec {

// Defined by each DLL: its library's decoder for the file, or null.
std::unique_ptr<SampleDecoder> openSampleDecoder(const std::string& path);

}  // namespace orvane::codec
