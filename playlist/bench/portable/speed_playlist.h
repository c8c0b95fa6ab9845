#pragma once
// What the Playlist program's speed runs share: the same generated playlist under Wine and
// natively, and one way of printing a figure.

#include <cstddef>
#include <string>
#include <vector>

namespace orvane::bench {

// An M3U of count entries with "#EXTINF" lines, in no sorted order: artists, albums and titles
// from small pools, paths relative to the playlist's folder.
std::string speedPlaylistM3u(std::size_t count);

// "figure <name> <median> <min> <max>" in milliseconds, one line, for the table of both runs.
void printFigure(const char* name, std::vector<double> runsMs);

}  // namespace orvane::bench
