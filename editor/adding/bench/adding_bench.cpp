// Adding a folder of generated tracks through the whole way of adding (search, plug-in fill with
// the genre, defaults, duplicate rule, sort, save) into a collection with a genre table, as the
// Editor always has, beside a plain open + 16 KB read + close loop over the same files, the
// plug-ins' reading in one pass and element by element; and the longest stretch without a
// message pump (what Cancel waits for at most). With --mix, the files are MP3, FLAC and Ogg Vorbis
// copies, in turn, of the folder's seed.mp3, seed.flac and seed.ogg (scripts/adding-bench.sh makes
// them with Debian's encoders) instead of generated WAV files.
//   adding_bench [count] [--mix seed-folder]   (under Wine from the build folder, after installing)
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "editor/adding/ways_of_adding.h"
#include "editor/adding/adding_services.h"
#include "editor/adding/progress_dialog.h"
#include "editor/adding/tests/win32_test_host.h"
#include "editor/collection/collection_files.h"
#include "editor/selective_play/active_list.h"
#include "foundation/codec_host.h"
#include "suite/player_link.h"
#include "foundation/standard_paths.h"

namespace {

using Clock = std::chrono::steady_clock;

// Forwards to the dialog and keeps the longest time between two pumps.
class TimedProgress : public orvane::ProgressView {
 public:
  explicit TimedProgress(orvane::ProgressDialog& dialog) : dialog_(dialog), last_(Clock::now()) {}
  void setPhase(const std::string& t) override { dialog_.setPhase(t); }
  void setDetail(const std::string& t) override { dialog_.setDetail(t); }
  void setProgress(int p) override { dialog_.setProgress(p); }
  void showBar() override { dialog_.showBar(); }
  bool cancelled() const override { return dialog_.cancelled(); }
  void clearCancelled() override { dialog_.clearCancelled(); }
  void pump() override {
    auto now = Clock::now();
    longest_ = std::max(longest_, now - last_);
    dialog_.pump();
    last_ = Clock::now();
  }
  double longestMs() const { return std::chrono::duration<double, std::milli>(longest_).count(); }

 private:
  orvane::ProgressDialog& dialog_;
  Clock::time_point last_;
  Clock::duration longest_{};
};

double secondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// The floor of reading a file at all: open, the first 16 KB, close.
double plainReadSeconds(const std::vector<std::string>& files) {
  std::vector<char> buffer(16 * 1024);
  const auto start = Clock::now();
  for (const auto& path : files) {
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) continue;
    DWORD got = 0;
    ReadFile(file, buffer.data(), static_cast<DWORD>(buffer.size()), &got, nullptr);
    CloseHandle(file);
  }
  return secondsSince(start);
}

// What the genre cost before the plug-ins read it with the track information: "GetTrackInfo",
// then "GetIDTagElement" index by index up to "GENRE", each call a reading of the file.
double elementByElementSeconds(orvane::CodecRegistry& codecs, const std::vector<std::string>& files) {
  const auto start = Clock::now();
  for (const auto& path : files) {
    const orvane::CodecPlugin* plugin = codecs.pluginForPath(path);
    if (plugin == nullptr || plugin->getTrackInfo == nullptr || plugin->getIDTagElement == nullptr) continue;
    std::int16_t bitrate;
    std::uint32_t rate, length, size, yearAndTrack;
    std::uint8_t channels, preference;
    char artist[kCodecTagChars], title[kCodecTagChars], album[kCodecTagChars], error[kCodecErrorChars];
    plugin->getTrackInfo(path.c_str(), &bitrate, &rate, &channels, &length, &size, artist, title, album, &yearAndTrack,
                         &preference, error);
    char name[kCodecElementNameChars], value[kCodecElementValueChars];
    for (int i = 0; plugin->getIDTagElement(path.c_str(), i, name, value) && std::strcmp(name, "GENRE") != 0; ++i) {
    }
  }
  return secondsSince(start);
}

}  // namespace

int main(int argc, char** argv) {
  using namespace orvane;
  const int count = argc > 1 ? std::atoi(argv[1]) : 5000;
  const std::string seeds = argc > 3 && std::strcmp(argv[2], "--mix") == 0 ? argv[3] : "";
  testing::CleanSettings settings(testing::installDir());
  testing::TempFolder temp;
  std::string folder = temp.file("music\\");
  CreateDirectoryA(folder.c_str(), nullptr);
  std::vector<std::string> files;
  constexpr const char* kMixTypes[] = {"mp3", "flac", "ogg"};
  for (int i = 0; i < count; ++i) {
    const char* type = seeds.empty() ? "wav" : kMixTypes[i % 3];
    char name[64];
    std::snprintf(name, sizeof name, "%02d\\track%05d.%s", i % 50, i, type);
    if (i < 50) CreateDirectoryA((folder + std::string(name, 2)).c_str(), nullptr);
    files.push_back(folder + name);
    if (seeds.empty()) {
      testing::writeTaggedWav(files.back(), "Artist " + std::to_string(i % 300), "Title " + std::to_string(i), "Rock");
    } else if (!CopyFileA((seeds + "\\seed." + type).c_str(), files.back().c_str(), FALSE)) {
      std::printf("no seed.%s in %s\n", type, seeds.c_str());
      return 1;
    }
  }
  paths::setActiveCollection(temp.file("bench.mcc").c_str());
  commonSet().evtOvPlay.set();  // keeps the player from being started

  CodecRegistry& codecs = CodecRegistry::instance();
  codecs.ensureLoaded();
  const double plainSeconds = plainReadSeconds(files);
  const double byElementsSeconds = elementByElementSeconds(codecs, files);
  auto start = Clock::now();
  std::size_t genres = 0;
  for (const auto& path : files) {
    TrackRecord record{};
    copyBounded(record.path, path);
    std::string genre;
    codecs.fillTrackInfo(record, nullptr, &genre);
    genres += !genre.empty();
  }
  double readSeconds = secondsSince(start);

  TrackCollection collection;
  collection.genres().findGenre("Jazz", true);  // the Editor always has a genre table
  collection.view().saved = [] { buildActiveList(); };
  testing::TestHost host;
  start = Clock::now();
  double longestMs = 0;
  std::size_t added = 0;
  {
    ProgressDialog dialog(nullptr);
    TimedProgress progress(dialog);
    PathList found = searchFolder(folder, true, codecs, progress);
    std::printf("search alone:    %.0f files/s\n", count / secondsSince(start));
    addTracks(host, collection, found, progress);
    longestMs = progress.longestMs();
    added = collection.size();
  }
  double wholeSeconds = secondsSince(start);
  start = Clock::now();
  saveCollection(collection, false);
  std::printf("one save:        %.3f s\n", secondsSince(start));
  commonSet().evtOvPlay.reset();

  // The loop's own cost: the same paths with a reader that reads nothing.
  struct NoReading : SystemAddingServices {
    using SystemAddingServices::SystemAddingServices;
    void readTrackInfo(TrackRecord&, std::string*) override {}
  };
  TrackCollection empty;
  {
    ProgressDialog dialog(nullptr);
    NoReading services(codecs, &dialog);
    start = Clock::now();
    addPathsToCollection(empty, files, AddingOptions{}, services, dialog);
    std::printf("loop without reading: %.3f s\n", secondsSince(start));
  }

  std::size_t tagged = 0;
  for (const auto& entry : collection.entries()) tagged += entry->record.genreIds[0] != 0;
  const double plainAfterSeconds = plainReadSeconds(files);  // the floor again, after the work
  const double floorSeconds = (plainSeconds + plainAfterSeconds) / 2;

  std::printf("files: %d %s, added: %zu, with the tag's genre: %zu (read in one pass: %zu)\n", count,
              seeds.empty() ? "WAV" : "MP3, FLAC and Ogg Vorbis in turn", added, tagged, genres);
  std::printf("plain open + 16 KB read + close:  %6.0f files/s (%.0f before, %.0f after)\n", count / floorSeconds,
              count / plainSeconds, count / plainAfterSeconds);
  std::printf("plug-ins, info and genre element by element: %6.0f files/s\n", count / byElementsSeconds);
  std::printf("plug-ins, info and genre in one pass:        %6.0f files/s\n", count / readSeconds);
  std::printf("whole adding, with a genre table: %6.0f files/s (%.2fx the plain loop's time)\n", count / wholeSeconds,
              wholeSeconds / floorSeconds);
  std::printf("longest stretch without pumping: %.1f ms\n", longestMs);
  return added == static_cast<std::size_t>(count) && tagged == added ? 0 : 1;
}
