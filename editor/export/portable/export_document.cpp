#include "editor/export/portable/export_document.h"

#include "foundation/portable/text.h"

namespace orvane {

ExportTotals exportTotals(const std::vector<const TrackRecord*>& tracks, std::string collectionName,
                          const GenreTable* genres) {
  std::uint64_t seconds = 0, bytes = 0;
  for (const TrackRecord* track : tracks) {
    seconds += track->lengthMs / 1000;
    bytes += track->fileSize;
  }
  ExportTotals totals;
  totals.lengthText = totalLengthText(seconds);
  totals.sizeText = sizeText(bytes);
  totals.trackCount = tracks.size();
  totals.collectionName = std::move(collectionName);
  totals.genres = genres;
  return totals;
}

std::string exportText(const ExportSettings& s, const ExportTotals& totals,
                       const std::vector<const TrackRecord*>& tracks) {
  const auto expanded = [&](const std::string& text) {
    std::string out;
    expandTemplate(out, nullptr, text, s.html, totals);
    return out;
  };
  const std::string beforeArtist = expanded(s.beforeArtist), afterArtist = expanded(s.afterArtist);
  const std::string beforeAlbum = expanded(s.beforeAlbum), afterAlbum = expanded(s.afterAlbum);
  const std::string lineEnd = s.html ? "<br>\r\n" : "\r\n";

  std::string out = expanded(s.top);
  out.reserve(out.size() + tracks.size() * (s.layout.size() + 48));
  std::string lastArtist, lastAlbum;
  for (const TrackRecord* track : tracks) {
    const std::string_view artist = fieldText(track->artist);
    const std::string_view album = fieldText(track->album);
    if (s.artistTitles && !equalsNoCase(artist, lastArtist)) {
      out.append(beforeArtist).append(artist).append(afterArtist).append(lineEnd);
      lastArtist.assign(artist);
      lastAlbum.clear();
    }
    if (s.albumTitles && !equalsNoCase(album, lastAlbum)) {
      out.append(beforeAlbum).append(album).append(afterAlbum).append(lineEnd);
      lastAlbum.assign(album);
    }
    const std::size_t lineStart = out.size();
    expandTemplate(out, track, s.layout, s.html, totals);
    if (out.size() != lineStart) out.append(lineEnd);
  }
  out.append(expanded(s.bottom));
  return out;
}

}  // namespace orvane
