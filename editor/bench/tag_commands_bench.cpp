// "&Edit Tag" OK and "Rewrite ID Tag" over 1,000 selected MP3 tracks under Wine, each beside a
// plain loop that writes the same elements into the same files through the same plug-in entry.
// Each command and each loop starts from fresh copies of the fixture (the copying is not timed), so
// both write the same changes. The commands run whole: the dialog (pressed at once), the progress dialog, the
// record changes and the failure report.
//   editor_tag_bench.exe <fixture.mp3> [--files N] [--runs N]
// Prints "figure <name> <median ms per file> <fastest> <slowest>" lines for scripts/tag-bench.sh.
#include <windows.h>
#include <commctrl.h>
#include <objbase.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "editor/adding/editor_host.h"
#include "editor/collection/portable/track_collection.h"
#include "editor/tags/portable/tag_edit.h"
#include "editor/tags/tag_commands.h"
#include "editor/tags/tag_dialog_hook.h"
#include "editor/tags/tag_resource_ids.h"
#include "foundation/codec_host.h"
#include "foundation/message_box.h"
#include "foundation/portable/text.h"
#include "foundation/unique_handle.h"
#include "testing/test_support.h"

namespace orvane::bench {
namespace {

using Clock = std::chrono::steady_clock;

class AllRows : public EditorHost {
 public:
  explicit AllRows(std::size_t count) : count_(count) {}
  HWND owner() const override { return nullptr; }
  std::vector<std::size_t> selectedRows() const override {
    std::vector<std::size_t> rows(count_);
    for (std::size_t i = 0; i < count_; ++i) rows[i] = i;
    return rows;
  }
  void selectRows(std::size_t, std::size_t) override {}
  void clearSelection() override {}
  void selectRowList(const std::vector<std::size_t>&) override {}
  void bringToForeground() override {}

 private:
  std::size_t count_;
};

struct Figure {
  double median, fastest, slowest;
};

Figure figureOf(std::vector<double> perFile) {
  std::sort(perFile.begin(), perFile.end());
  return {perFile[perFile.size() / 2], perFile.front(), perFile.back()};
}

// The controls of the General page: the first page of the tab control that holds them.
HWND generalPageOf(HWND dialog) {
  HWND tab = ::GetDlgItem(dialog, IDC_PROPERTIES_TABS);
  for (HWND page = ::FindWindowExA(tab, nullptr, nullptr, nullptr); page; page = ::FindWindowExA(tab, page, nullptr, nullptr))
    if (::GetDlgItem(page, IDC_TAG_ARTIST)) return page;
  return nullptr;
}

class TagBench {
 public:
  TagBench(std::string fixture, int files) : fixture_(std::move(fixture)), files_(files) {
    for (int i = 0; i < files_; ++i) paths_.push_back(folder_.file(std::to_string(i) + ".mp3"));
    // The plug-ins load once per process, before anything is timed.
    CodecRegistry::instance().pluginForPath(paths_[0]);
  }

  bool freshCopies() const {
    for (const std::string& path : paths_)
      if (!::CopyFileA(fixture_.c_str(), path.c_str(), FALSE)) return false;
    return true;
  }

  // A collection of the copies, every record with the same genre so that OK writes it.
  void fillCollection(TrackCollection& collection) const {
    const std::uint16_t folk = collection.genres().findGenre("Folk", true);
    for (const std::string& path : paths_) {
      TrackRecord r{};
      copyBounded(r.path, path);
      copyBounded(r.artist, "Tallow Bay");
      copyBounded(r.title, "Lanterns");
      r.genreIds[0] = folk;
      r.volumeBoost = 500;
      collection.addRecord(r);
    }
  }

  // The plain loop: the elements given, file after file, through the plug-in's entry.
  double plainLoop(const std::function<std::vector<TagElement>(std::size_t)>& elementsOf) {
    const CodecPlugin* plugin = CodecRegistry::instance().pluginForPath(paths_[0]);
    if (!plugin || !plugin->setIDTagElement) return -1;
    const auto start = Clock::now();
    for (std::size_t i = 0; i < paths_.size(); ++i) {
      for (const TagElement& e : elementsOf(i))
        if (plugin->setIDTagElement(paths_[i].c_str(), e.name.c_str(), e.value.c_str()) != 1) ++failures_;
    }
    return msPerFile(start);
  }

  // What "&Edit Tag" types for a run: a new artist, album, year and track number.
  static TagEditFields typedFor(int run) {
    return {.artist = "Edit Artist " + std::to_string(run), .album = "Edit Album " + std::to_string(run),
            .year = std::to_string(1990 + run), .trackNumber = std::to_string(run + 1)};
  }
  // What its OK writes into each file (the tracks' genre stays first), for the plain loop.
  static std::vector<TagElement> editElements(int run) {
    const TagEditFields typed = typedFor(run);
    return {{kTagArtist, typed.artist}, {kTagAlbum, typed.album}, {kTagYear, typed.year},
            {kTagTrack, typed.trackNumber}, {kTagGenre, "Folk"}};
  }

  // "&Edit Tag" over every track, the fields typed and OK pressed.
  double editTag(int run) {
    TrackCollection collection;
    fillCollection(collection);
    AllRows host(collection.size());
    const TagEditFields typed = typedFor(run);
    setTagDialogHook([&](int id, HWND dialog) {
      if (id != IDD_PROPERTIES) return;
      HWND page = generalPageOf(dialog);
      ::SetDlgItemTextA(page, IDC_TAG_ARTIST, typed.artist.c_str());
      ::SetDlgItemTextA(page, IDC_TAG_ALBUM, typed.album.c_str());
      ::SetDlgItemTextA(page, IDC_TAG_YEAR, typed.year.c_str());
      ::SetDlgItemTextA(page, IDC_TAG_TRACK_NUMBER, typed.trackNumber.c_str());
      ::SendMessageA(dialog, WM_COMMAND, IDOK, 0);
    });
    const auto start = Clock::now();
    const bool pressed = editTagsOfSelection(host, collection);
    const double ms = msPerFile(start);
    setTagDialogHook(nullptr);
    return pressed ? ms : -1;
  }

  // The collection whose values "Rewrite ID Tag" writes in a run.
  void rewriteCollection(int run, TrackCollection& collection) const {
    fillCollection(collection);
    for (std::size_t i = 0; i < collection.size(); ++i) {
      TrackRecord& r = collection.record(i);
      copyBounded(r.artist, "Rewrite Artist " + std::to_string(run));
      copyBounded(r.album, "Rewrite Album " + std::to_string(run));
      r.year = static_cast<std::int16_t>(1990 + run);
      r.trackNumber = static_cast<std::uint8_t>(run + 1);
    }
  }

  // "Rewrite ID Tag" over every track, the question answered Yes.
  double rewrite(TrackCollection& collection) {
    AllRows host(collection.size());
    const auto start = Clock::now();
    rewriteIdTag(host, collection);
    return msPerFile(start);
  }

  int failures() const { return failures_; }
  void noteReport() { ++failures_; }

 private:
  double msPerFile(Clock::time_point start) const {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count() / files_;
  }

  testing::TempFolder folder_;
  std::string fixture_;
  int files_;
  std::vector<std::string> paths_;
  int failures_ = 0;
};

int run(const std::string& fixture, int files, int runs) {
  if (::GetFileAttributesA(fixture.c_str()) == INVALID_FILE_ATTRIBUTES) {
    std::printf("editor_tag_bench: no fixture %s\n", fixture.c_str());
    return 2;
  }
  if (!testing::skinnedInstallReady()) {
    std::printf("editor_tag_bench: the install folder with the plug-ins could not be copied\n");
    return 1;
  }
  testing::CleanSettings clean(testing::skinnedInstall().path());
  TagBench bench(fixture, files);
  // The question is answered Yes; any other box is a failure report.
  setMessageBoxHook([&](HWND, const char* text, const char*, UINT) {
    if (std::string(text) == kRewriteQuestion) return IDYES;
    std::printf("editor_tag_bench: %s\n", text);
    bench.noteReport();
    return IDOK;
  });

  std::vector<double> edit, editPlain, rewrite, rewritePlain;
  // Each measure starts from fresh copies; command and loop take turns at going first, so that
  // neither always meets the disk the other has just left busy.
  const auto measure = [&](std::vector<double>& into, const std::function<double()>& step) {
    if (!bench.freshCopies()) return false;
    into.push_back(step());
    return true;
  };
  for (int r = 0; r < runs; ++r) {
    TrackCollection collection;
    bench.rewriteCollection(r, collection);
    const auto rewriteElements = [&](std::size_t i) { return recordTagElements(collection.record(i), collection.genres()); };
    const std::vector<TagElement> typedElements = TagBench::editElements(r);
    const std::function<double()> steps[][2] = {
        {[&] { return bench.editTag(r); }, [&] { return bench.plainLoop([&](std::size_t) { return typedElements; }); }},
        {[&] { return bench.rewrite(collection); }, [&] { return bench.plainLoop(rewriteElements); }}};
    std::vector<double>* into[][2] = {{&edit, &editPlain}, {&rewrite, &rewritePlain}};
    for (int kind = 0; kind < 2; ++kind) {
      const int first = r % 2;
      if (!measure(*into[kind][first], steps[kind][first]) || !measure(*into[kind][1 - first], steps[kind][1 - first]))
        return 1;
    }
  }
  setMessageBoxHook(nullptr);

  for (const auto* times : {&edit, &editPlain, &rewrite, &rewritePlain})
    if (std::find(times->begin(), times->end(), -1.0) != times->end()) {
      std::printf("editor_tag_bench: a run did not complete\n");
      return 1;
    }
  std::printf("Tag commands under Wine over %d MP3 files, %d runs (ms per file: median, fastest, slowest)\n", files,
              runs);
  const std::pair<const char*, const std::vector<double>*> lines[] = {
      {"edit_tag_ok", &edit}, {"edit_tag_plain", &editPlain}, {"rewrite_id_tag", &rewrite}, {"rewrite_plain", &rewritePlain}};
  for (const auto& [name, times] : lines) {
    const Figure f = figureOf(*times);
    std::printf("figure %s %.4f %.4f %.4f\n", name, f.median, f.fastest, f.slowest);
  }
  if (bench.failures() != 0) {
    std::printf("editor_tag_bench: %d writes failed\n", bench.failures());
    return 1;
  }
  return 0;
}

}  // namespace
}  // namespace orvane::bench

int main(int argc, char** argv) {
  if (argc < 2) {
    std::printf("usage: editor_tag_bench <fixture.mp3> [--files N] [--runs N]\n");
    return 2;
  }
  int files = 1000, runs = 5;
  for (int i = 2; i + 1 < argc; i += 2) {
    const std::string option = argv[i];
    if (option == "--files") files = std::max(1, std::atoi(argv[i + 1]));
    if (option == "--runs") runs = std::max(1, std::atoi(argv[i + 1]));
  }
  const orvane::ScopedComInit com;
  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES | ICC_TAB_CLASSES | ICC_PROGRESS_CLASS};
  ::InitCommonControlsEx(&controls);
  return orvane::bench::run(argv[1], files, runs);
}
