#pragma once
// The whole export: the top text, then per track the artist and album title lines where they
// change (ignoring case) and the track's line, then the bottom text.

#include <cstddef>
#include <string>
#include <vector>

#include "editor/collection/portable/genre_table.h"
#include "foundation/portable/track_record.h"
#include "editor/export/portable/export_settings.h"
#include "editor/export/portable/export_template.h"

namespace orvane {

// The totals over the tracks: the length (whole seconds per track) and size texts and the count.
ExportTotals exportTotals(const std::vector<const TrackRecord*>& tracks, std::string collectionName,
                          const GenreTable* genres);

// The export's text, for tracks in the order given.
std::string exportText(const ExportSettings& settings, const ExportTotals& totals,
                       const std::vector<const TrackRecord*>& tracks);

}  // namespace orvane
