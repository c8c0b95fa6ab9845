#include "editor/tags/portable/details_text.h"

#include <cstdio>

#include "foundation/portable/track_text.h"
#include "foundation/portable/text.h"

namespace orvane {
namespace {

std::string format(const char* pattern, auto... values) {
  char text[1024];
  std::snprintf(text, sizeof(text), pattern, values...);
  return text;
}

}  // namespace

std::string detailsText(const DetailsInput& input) {
  if (!input.record || input.record->path[0] == '\0') return "Not Playing";
  const TrackRecord& r = *input.record;
  const std::string path(fieldText(r.path));
  const std::size_t slash = path.find_last_of('\\');
  const std::string fileName = slash == std::string::npos ? path : path.substr(slash + 1);
  const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash);
  const std::string extension(extensionOf(path));
  const unsigned minutes = r.lengthMs / 60000;
  const unsigned seconds = (r.lengthMs - minutes * 60000) / 1000;
  const unsigned long long fileKb = r.fileSize == 0 ? 0 : (static_cast<unsigned long long>(r.fileSize) >> 10) + 1;

  const std::string type(input.typeText);
  std::string text = format("File :\t\t%s\r\nLocation :\t\t%s\r\nType :\t\t%s\r\nExtension : \t%s\r\nLength (m:ss) :\t%u:%02u\r\nSize :\t\t%lluKB",
                            fileName.c_str(), folder.c_str(), type.c_str(), extension.c_str(), minutes, seconds, fileKb);

  if (r.sampleRate != 0 && r.channels != 0 && r.lengthMs != 0) {
    const unsigned long long rawKb =
        static_cast<unsigned long long>(r.sampleRate) * r.channels * r.lengthMs * 2 / 1000 / 1024;
    text += format("\r\nOriginal Size :\t%lluKB\r\n", rawKb);
    // A file of 0 KB or an uncompressed size of 0 has no ratio to speak of.
    if (fileKb != 0 && rawKb != 0) {
      std::string ratio;
      if (rawKb == fileKb) {
        ratio = "1";
      } else if (rawKb * 10 / fileKb < 31) {
        ratio = format("%llu.%llu", rawKb / fileKb, rawKb * 10 / fileKb % 10);
      } else {
        ratio = std::to_string(rawKb / fileKb);
      }
      text += format("Compression Ratio :\t%s to 1   (%llu %%)\r\n", ratio.c_str(), fileKb * 100 / rawKb);
    }
  }

  if (input.collectionTrack) {
    const std::string dateText(input.dateAddedText);
    text += format("\r\nPreferrence :\t%s\r\nYear :\t\t%d\r\nTimes Played :\t%u\r\nDate Added :\t%s\r\nVolume Boost :\t%s",
                   preferenceText(r.preference).c_str(), static_cast<int>(r.year), r.timesPlayed, dateText.c_str(),
                   volumeBoostText(r.volumeBoost).c_str());
  }
  if (!input.codecText.empty()) {
    text += "\r\n\r\n";
    text += input.codecText;
  }
  return text;
}

}  // namespace orvane
