// The collection tools' speed under Wine over the 200,000 tracks of the Editor's speed run: the
// Random Selector through the play queue's own next-track choice (500 tracks; 2,000 minutes),
// Export of the whole collection to an HTML file with artist and album titles beside writing the
// same bytes in a plain loop, and the "Selective Play" dialog opening on 20,000 artists.
// Prints each run; run by hand (scripts/selection-export-bench.sh), never by CI.
#include <windows.h>

#include <chrono>
#include <memory>
#include <cstdio>
#include <string>
#include <vector>

#include "editor/bench/portable/speed_collection.h"
#include "editor/collection/portable/byte_reader.h"
#include "editor/collection/portable/track_sort.h"
#include "editor/export/portable/export_document.h"
#include "editor/random_selector/portable/random_selection.h"
#include "editor/selective_dialog/selective_play_dialog.h"
#include "foundation/portable/text.h"
#include "foundation/replacing_file.h"
#include "foundation/standard_paths.h"
#include "suite/play_queue.h"
#include "testing/test_support.h"

namespace orvane::bench {
namespace {

using Clock = std::chrono::steady_clock;
double msSince(Clock::time_point start) { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); }

constexpr int kRuns = 3;

void loadInto(TrackCollection& collection, const std::vector<TrackRecord>& records) {
  collection.clear();
  MemoryReader source(reinterpret_cast<const std::uint8_t*>(records.data()), records.size() * sizeof(TrackRecord));
  collection.loadRecords(source);
}

// The longest run the rules allow: every track marked early, then 32,002 turns of ten draws.
void randomSelectorLongest(const std::vector<TrackRecord>& records) {
  std::vector<TrackRecord> few(records.begin(), records.begin() + 20);
  paths::PathBuffer path;
  paths::collectionFile(path);
  testing::writeFileBytes(path, few.data(), few.size() * sizeof(TrackRecord));
  TrackCollection collection;
  loadInto(collection, few);
  for (int run = 0; run < kRuns; ++run) {
    NextTrackChooser chooser;
    const Clock::time_point start = Clock::now();
    const RandomSelectorResult result = selectRandomTracks(collection, {.minutes = 100000000},
                                                           [&chooser](TrackRecord& out) { return chooser.next(out); });
    std::printf("random selector, 20 tracks, no length reached  %9.1f ms  (%zu marked, %lld turns)\n", msSince(start),
                result.marked, static_cast<long long>(result.turns));
  }
  testing::writeFileBytes(path, records.data(), records.size() * sizeof(TrackRecord));
}

void randomSelector(const std::vector<TrackRecord>& records) {
  TrackCollection collection;
  loadInto(collection, records);
  // A chooser per run, as the dialog makes one for each OK.
  std::unique_ptr<NextTrackChooser> chooser;
  const NextTrack next = [&chooser](TrackRecord& out) { return chooser->next(out); };
  // Where the time goes: the path index alone, and one draw of the play queue's choice.
  for (int run = 0; run < kRuns; ++run) {
    chooser = std::make_unique<NextTrackChooser>();
    Clock::time_point start = Clock::now();
    const FirstPathIndex index(collection);
    const double indexMs = msSince(start);
    start = Clock::now();
    TrackRecord drawn{};
    for (int i = 0; i < 100; ++i) next(drawn);
    std::printf("random selector parts: path index %6.1f ms, one next-track draw %6.3f ms\n", indexMs,
                msSince(start) / 100);
  }
  struct Mode {
    const char* name;
    RandomSelectorRequest request;
  };
  for (const Mode& mode : {Mode{"count 500", {.countMode = true, .tracks = 500}},
                           Mode{"length 2000 min", {.minutes = 2000}}}) {
    for (int run = 0; run < kRuns; ++run) {
      const Clock::time_point start = Clock::now();
      chooser = std::make_unique<NextTrackChooser>();
      const RandomSelectorResult result = selectRandomTracks(collection, mode.request, next);
      std::printf("random selector %-16s %9.1f ms  (%zu marked, %lld turns)\n", mode.name, msSince(start), result.marked,
                  static_cast<long long>(result.turns));
    }
  }
}

bool writeInPieces(const std::string& path, const std::string& text, std::size_t piece) {
  ReplacingFile file(path.c_str());
  for (std::size_t at = 0; at < text.size(); at += piece)
    if (!file.write(text.data() + at, std::min(piece, text.size() - at))) return false;
  return file.commit();
}

void exportHtml(const std::vector<TrackRecord>& records, const std::string& folder) {
  TrackCollection collection;
  loadInto(collection, records);
  ExportSettings s;
  s.fillDefaultsWhenEmpty();
  s.html = true;
  const std::string path = folder + "export.html";
  for (int run = 0; run < kRuns; ++run) {
    const Clock::time_point start = Clock::now();
    collection.sortState() = SortState{.sortColumn = kColumnArtist, .secondarySortColumn = kColumnAlbum};
    collection.sortCollection(-1, -1, false, false);
    std::vector<const TrackRecord*> tracks;
    tracks.reserve(collection.size());
    for (std::size_t row = 0; row < collection.size(); ++row) tracks.push_back(&collection.record(row));
    const std::string text = exportText(s, exportTotals(tracks, "Speed", &collection.genres()), tracks);
    const bool wrote = writeInPieces(path, text, text.size());
    const double exportMs = msSince(start);
    // The same bytes a line at a time, as the plainest writer would put them.
    const Clock::time_point plainStart = Clock::now();
    ReplacingFile plain((folder + "plain.html").c_str());
    for (std::size_t at = 0; at < text.size();) {
      std::size_t end = text.find('\n', at);
      end = end == std::string::npos ? text.size() : end + 1;
      plain.write(text.data() + at, end - at);
      at = end;
    }
    const bool plainWrote = plain.commit();
    const double plainMs = msSince(plainStart);
    std::printf("export html %zu bytes  %9.1f ms  plain loop %9.1f ms  ratio %.2f%s\n", text.size(), exportMs, plainMs,
                exportMs / plainMs, wrote && plainWrote ? "" : "  (a write failed)");
  }
}

void selectiveDialog(std::vector<TrackRecord> records) {
  records.resize(20000);
  for (std::size_t i = 0; i < records.size(); ++i) {
    char artist[32];
    std::snprintf(artist, sizeof artist, "Artist %05zu", i);
    copyBounded(records[i].artist, artist);
  }
  TrackCollection collection;
  loadInto(collection, records);
  for (int run = 0; run < kRuns; ++run) {
    SelectivePlayDialog dialog(collection);
    const Clock::time_point start = Clock::now();
    const bool opened = dialog.open(nullptr);
    ::UpdateWindow(dialog.hwnd());
    const double ms = msSince(start);
    std::printf("selective play dialog on %zu artists  %9.1f ms%s\n", collection.artistNames().size(), ms,
                opened ? "" : "  (did not open)");
    dialog.destroyWindow();
  }
}

}  // namespace
}  // namespace orvane::bench

int main() {
  using namespace orvane;
  testing::CleanSettings clean(testing::skinnedInstall().path());
  testing::TempFolder folder;
  const std::vector<TrackRecord> records = bench::makeSpeedCollection();
  paths::PathBuffer path;
  paths::collectionFile(path);
  if (!testing::writeFileBytes(path, records.data(), records.size() * sizeof(TrackRecord))) return 1;
  for (auto file : {paths::queueFile, paths::priorityQueueFile, paths::previouslyPlayedFile, paths::selectivePlayFile,
                    paths::selectivePlayCache})
    ::DeleteFileA(paths::pathFrom(file).c_str());
  bench::randomSelector(records);
  bench::randomSelectorLongest(records);
  bench::exportHtml(records, folder.path());
  bench::selectiveDialog(records);
  return 0;
}
