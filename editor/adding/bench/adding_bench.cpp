// Adding a folder of generated tracks through the whole way of adding (search, plug-in fill, defaults,
// duplicate rule, sort, save) beside the codec plug-ins' own reading of the same files, and the
// longest stretch without a message pump (what Cancel waits for at most).
//   adding_bench [count]   (run under Wine from the build folder, after installing)
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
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

}  // namespace

int main(int argc, char** argv) {
  using namespace orvane;
  const int count = argc > 1 ? std::atoi(argv[1]) : 10000;
  testing::CleanSettings settings(testing::installDir());
  testing::TempFolder temp;
  std::string folder = temp.file("music\\");
  CreateDirectoryA(folder.c_str(), nullptr);
  std::vector<std::string> files;
  for (int i = 0; i < count; ++i) {
    char name[64];
    std::snprintf(name, sizeof name, "%02d\\track%05d.wav", i % 50, i);
    if (i < 50) CreateDirectoryA((folder + std::string(name, 2)).c_str(), nullptr);
    files.push_back(folder + name);
    testing::writeTaggedWav(files.back(), "Artist " + std::to_string(i % 300), "Title " + std::to_string(i), "Rock");
  }
  paths::setActiveCollection(temp.file("bench.mcc").c_str());
  commonSet().evtOvPlay.set();  // keeps the player from being started

  CodecRegistry& codecs = CodecRegistry::instance();
  auto start = Clock::now();
  for (const auto& path : files) {
    TrackRecord record{};
    copyBounded(record.path, path);
    codecs.fillTrackInfo(record);
  }
  double readSeconds = secondsSince(start);

  TrackCollection collection;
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

  std::printf("files: %d, added: %zu\n", count, added);
  std::printf("plug-in reading: %.0f files/s\n", count / readSeconds);
  std::printf("whole adding:    %.0f files/s (%.2fx the reading time)\n", count / wholeSeconds,
              wholeSeconds / readSeconds);
  std::printf("longest stretch without pumping: %.1f ms\n", longestMs);
  return added == static_cast<std::size_t>(count) ? 0 : 1;
}
