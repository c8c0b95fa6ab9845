// Adds a music folder to the active collection through the Editor's own adding procedure (the
// installed codec plug-ins, the new-track defaults, the genre table), with no window, so the demo
// and the benchmarks start from a filled collection.
//   make_collection MUSIC_FOLDER
#include <windows.h>

#include <cstdio>
#include <string>

#include "editor/adding/ways_of_adding.h"
#include "editor/collection/collection_files.h"
#include "editor/selective_play/active_list.h"
#include "foundation/codec_host.h"
#include "suite/player_link.h"
#include "foundation/settings_store.h"

namespace {

using namespace orvane;

// Nobody watches: nothing to show, nothing selected, never cancelled.
class Headless final : public EditorHost, public ProgressView {
 public:
  HWND owner() const override { return nullptr; }
  std::vector<std::size_t> selectedRows() const override { return {}; }
  void selectRows(std::size_t, std::size_t) override {}
  void clearSelection() override {}
  void selectRowList(const std::vector<std::size_t>&) override {}
  void bringToForeground() override {}
  void setPhase(const std::string&) override {}
  void setDetail(const std::string&) override {}
  void setProgress(int) override {}
  void showBar() override {}
  bool cancelled() const override { return false; }
  void clearCancelled() override {}
  void pump() override {}
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_collection MUSIC_FOLDER\n");
    return 2;
  }
  settings::setDefaults(HKEY_CURRENT_USER, settings::kSettingsKey);
  openCommonSet();
  std::string folder = argv[1];
  if (!folder.empty() && folder.back() != '\\') folder += '\\';

  TrackCollection collection;
  collection.view().saved = [] { buildActiveList(); };
  loadCollection(collection);
  Headless headless;
  PathList paths = searchFolder(folder, true, CodecRegistry::instance(), headless);
  addTracks(headless, collection, paths, headless);
  std::printf("make_collection: %zu files found, %zu tracks in the collection\n", paths.size(), collection.size());
  return 0;
}
