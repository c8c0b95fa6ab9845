#include "editor/bench/portable/speed_table.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace orvane::bench {

double median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t half = values.size() / 2;
  return values.size() % 2 ? values[half] : (values[half - 1] + values[half]) / 2;
}

std::string figureLine(const SpeedFigure& figure) {
  char text[160];
  std::snprintf(text, sizeof(text), "figure %s %.4f\n", figure.key.c_str(), figure.ms);
  return text;
}

std::vector<SpeedFigure> parseFigures(std::string_view text) {
  std::vector<SpeedFigure> figures;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string line(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    constexpr std::string_view kPrefix = "figure ";
    if (line.compare(0, kPrefix.size(), kPrefix) != 0) continue;
    const std::size_t space = line.find(' ', kPrefix.size());
    if (space == std::string::npos || space == kPrefix.size()) continue;
    const char* number = line.c_str() + space + 1;
    char* after = nullptr;
    const double ms = std::strtod(number, &after);
    if (after == number || *after != '\0' || !(ms >= 0)) continue;
    figures.push_back({line.substr(kPrefix.size(), space - kPrefix.size()), ms});
  }
  return figures;
}

const std::vector<SpeedAction>& speedActions() {
  static const std::vector<SpeedAction> actions = {
      {"start_inprocess", "Start to first painted list (in-process)", "start", "", 600},
      {"start_program", "Start to first painted list (Editor.exe)", "start", "start_trivial", 600},
      {"start_program_empty", "The same, empty collection", "", "start_trivial", 400},
      {"sort_artist", "Header click sort: Artist", "sort_artist", "", 300},
      {"sort_album", "Header click sort: Album", "sort_album", "", 300},
      // A keystroke counts until the page it scrolled to has painted.
      {"search_late_painted", "Search keystroke, match far down", "search_late", "search_scan", 12},
      {"search_none_painted", "Search keystroke, no match (full scan)", "search_none", "search_scan", 20},
      {"paint_page", "Painting a full page of rows", "paint_page", "", 16},
      {"select_added", "Selecting 5,000 added rows", "", "", 30},
      {"deselect_added", "Deselecting them", "", "", 30},
      // Where the time goes; no targets of their own.
      {"start_trivial", "  floor: a trivial window program", "", "", 0},
      {"start_dialog_made", "  step: the dialog made from its template", "", "", 0},
      {"start_list_columns", "  step: list font, columns, menu marks", "", "", 0},
      {"start_band_pictures", "  step: band, row and panel pictures (rest)", "", "", 0},
      {"start_band_buttons", "  step: the band's buttons", "", "", 0},
      {"start_play_panel", "  step: the play panel", "", "", 0},
      {"start_place_and_layout", "  step: list look, window place and layout", "", "", 0},
      {"start_load", "  step: the collection (read meanwhile)", "", "load_plain_read", 0},
      {"start_first_redraw", "  step: the first redraw", "", "", 0},
      {"start_painted_after", "  step: painting left after opening", "", "", 0},
      {"load_only", "  part: loading the collection file", "start", "load_plain_read", 0},
      {"load_plain_read", "  floor: a plain read of the same file", "", "", 0},
      {"load_no_type_names", "  part: the same without type names", "start", "load_plain_read", 0},
      {"deselect_all", "  part: clearing a one-row selection", "", "", 0},
      {"select_added_unpainted", "  part: selecting them, before painting", "", "", 0},
      {"deselect_added_unpainted", "  part: deselecting them, before painting", "", "", 0},
      {"select_row_by_row", "  part: 5,000 rows one at a time", "", "", 0},
      {"ensure_visible", "  part: scrolling a far row into view", "", "", 0},
      {"search_scan", "  floor: the search's scan alone", "search_none", "", 0},
      {"search_box_only", "  part: a keystroke with no field searched", "", "", 0},
      {"search_late", "  part: far match, keystroke alone", "search_late", "search_scan", 0},
      {"search_late_all_painted", "  part: far match until the whole window painted", "search_late", "search_scan", 0},
      {"search_late_settled", "  part: far match until its scroll bar drawn too", "search_late", "search_scan", 0},
      {"search_none", "  part: no match, keystroke alone", "search_none", "search_scan", 0},
      {"search_none_scattered", "  part: no match, after a sort by title", "search_none_scattered", "search_scan", 0},
      {"paint_with_header", "  part: the page with the list's header", "paint_page", "paint_page", 0},
      {"measures_page", "  part: a page's text measures", "paint_page", "", 0},
  };
  return actions;
}

namespace {

std::optional<double> find(const std::vector<SpeedFigure>& figures, std::string_view key) {
  for (const SpeedFigure& f : figures) {
    if (f.key == key) return f.ms;
  }
  return std::nullopt;
}

std::string milliseconds(std::optional<double> ms) {
  if (!ms) return "-";
  char text[32];
  std::snprintf(text, sizeof(text), *ms < 10 ? "%.3f" : "%.1f", *ms);
  return text;
}

}  // namespace

std::string speedTable(const std::vector<SpeedFigure>& wine, const std::vector<SpeedFigure>& native) {
  std::string table;
  char line[256];
  std::snprintf(line, sizeof(line), "%-42s %12s %12s %9s %12s %10s\n", "Action", "Wine (ms)", "Native (ms)", "Ratio",
                "Floor (ms)", "Target");
  table += line;
  table += std::string(102, '-') + "\n";
  for (const SpeedAction& action : speedActions()) {
    const std::optional<double> w = find(wine, action.key);
    if (!w) continue;
    const std::optional<double> n = find(native, action.nativeKey);
    std::string ratio = "-";
    if (n && *n > 0) {
      char text[32];
      std::snprintf(text, sizeof(text), "%.1fx", *w / *n);
      ratio = text;
    }
    char target[32] = "-";
    if (action.targetMs > 0) {
      std::snprintf(target, sizeof(target), "%.0f%s", action.targetMs, *w <= action.targetMs ? "" : " OVER");
    }
    const std::optional<double> floor = find(wine, action.baselineKey);
    std::snprintf(line, sizeof(line), "%-42s %12s %12s %9s %12s %10s\n", action.action, milliseconds(w).c_str(),
                  milliseconds(n).c_str(), ratio.c_str(), milliseconds(floor).c_str(), target);
    table += line;
  }
  return table;
}

}  // namespace orvane::bench
