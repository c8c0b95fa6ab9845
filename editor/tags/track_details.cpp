#include "editor/tags/track_details.h"

#include <windows.h>

#include "editor/tags/portable/details_text.h"
#include "foundation/codec_host.h"
#include "foundation/portable/text.h"

namespace orvane {
namespace {

constexpr int kCodecTextChars = 2048;

std::string codecText(const char* path) {
  const CodecPlugin* plugin = CodecRegistry::instance().pluginForPath(path);
  if (!plugin || !plugin->getStringInfo) return {};
  char text[kCodecTextChars] = "";
  if (plugin->getStringInfo(path, text, kCodecTextChars) != 1) return {};
  text[kCodecTextChars - 1] = '\0';
  return text;
}

}  // namespace

std::string dateAddedText(std::uint64_t fileTime) {
  if (fileTime == 0) return {};
  FILETIME ft{static_cast<DWORD>(fileTime & 0xFFFFFFFF), static_cast<DWORD>(fileTime >> 32)};
  SYSTEMTIME st{};
  if (!::FileTimeToSystemTime(&ft, &st)) return {};
  char text[128];
  if (::GetDateFormatA(LOCALE_USER_DEFAULT, DATE_LONGDATE, &st, nullptr, text, sizeof(text)) == 0) return {};
  return text;
}

std::string trackDetailsText(const TrackRecord& record, std::string_view typeText, bool collectionTrack) {
  if (record.path[0] == '\0') return detailsText({});
  char path[kPathChars];
  copyBounded(path, fieldText(record.path));
  const std::string date = collectionTrack ? dateAddedText(record.dateAdded) : std::string();
  const std::string codec = codecText(path);
  return detailsText({&record, typeText, date, collectionTrack, codec});
}

}  // namespace orvane
