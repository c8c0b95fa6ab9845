// Every include of the tree points down the layers that docs/ARCHITECTURE.md draws, and portable
// code includes only portable code and no Windows header. The scan reads the source tree itself,
// so an include that points up fails this test in the build that adds it.
//
// A file belongs to the area with the longest matching folder prefix in kAreas. It may include
// its own area and any area of a lower layer; an area of the same layer or above is refused, so
// two areas can never include each other. Tests, benchmarks and fuzz targets may also include the
// shared test helpers under testing/.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {
namespace {

namespace fs = std::filesystem;

struct Area {
  std::string_view prefix;  // a folder with its trailing '/', or the start of a file name
  int layer;                // higher layers include lower ones, never the other way
  std::string_view name;    // rows of one name are one area; "" names the area by its prefix
};

// The layer table; docs/ARCHITECTURE.md draws the same. A new area gets its row here.
constexpr Area kAreas[] = {
    {"foundation/", 0},
    {"playlist/portable/", 1},
    {"suite/", 2},
    {"skin/", 3},
    {"playlist/", 4},  // the playlist files through File
    {"playlist/app/", 12},
    {"editor/collection/", 5},
    {"editor/selective_play/", 6},
    {"editor/arrange/", 6},  // the pattern language, its settings and the safe move the adding code uses
    {"editor/search/", 6},
    {"editor/adding/", 7},
    {"editor/commands/", 8},
    {"editor/tool_dialogs/", 9},  // the dialog resources and ids the tools share
    {"editor/", 10},              // each folder below it an Editor tool of its own
    // The "Arrange Files" dialog and its worker stand above the adding code they use.
    {"editor/arrange/arrange_files", 10, "the Arrange Files dialog"},
    {"editor/arrange/arrange_worker", 10, "the Arrange Files dialog"},
    {"editor/arrange/file_naming_dialog", 10, "the Arrange Files dialog"},
    {"editor/arrange/tests/arrange_files_test", 10, "the Arrange Files dialog"},
    {"editor/tools/", 11},  // hands the menu commands to every tool
    {"editor/tools/tests/", 12, "editor/app/"},  // drives the whole Editor dialog
    {"editor/app/", 12},
    {"editor/bench/", 13},
    {"playlist/bench/", 13},
    {"histview/", 12},
    {"menu/", 12},
    {"player/", 12},
    {"testing/", 14},
};

// The catch-all row whose every sub-folder is an area of its own.
constexpr std::string_view kToolFolders = "editor/";

// Plug-in libraries see the plug-in interfaces, the portable foundation, the window base their
// windows and dialogs are built on with the handle owners they draw with, and nothing of the
// programs that load them.
constexpr std::string_view kPlugins = "plugins/";
constexpr std::string_view kPluginsMayInclude = "foundation/portable/";
constexpr std::string_view kPluginWindowHeaders[] = {"foundation/window_base.h", "foundation/dialog_template.h",
                                                     "foundation/unique_handle.h"};

constexpr std::string_view kWindowsHeaders[] = {"windows.h", "windowsx.h", "commctrl.h", "commdlg.h",
                                                "shellapi.h", "shlobj.h",  "objbase.h",  "ole2.h",
                                                "mmsystem.h", "winbase.h", "wingdi.h",   "winuser.h"};

struct Place {
  const Area* area = nullptr;
  std::string name;  // which area: two places of one name may include each other
};

bool startsWith(std::string_view text, std::string_view prefix);

Place placeOf(std::string_view path) {
  const Area* best = nullptr;
  for (const Area& area : kAreas)
    if (startsWith(path, area.prefix) && (!best || area.prefix.size() > best->prefix.size())) best = &area;
  if (!best) return {};
  if (!best->name.empty()) return {best, std::string(best->name)};
  if (best->prefix != kToolFolders) return {best, std::string(best->prefix)};
  const std::size_t slash = path.find('/', kToolFolders.size());
  return {best, std::string(path.substr(0, slash == std::string_view::npos ? path.size() : slash + 1))};
}

bool startsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

bool isPortable(std::string_view path) {
  return startsWith(path, "testing/portable/") || path.find("/portable/") != std::string_view::npos;
}

bool isTestCode(std::string_view path) {
  return path.find("/tests/") != std::string_view::npos || path.find("/bench/") != std::string_view::npos ||
         path.find("/fuzz/") != std::string_view::npos;
}

// Why file may not include target (both relative to the source root); nothing when it may.
std::optional<std::string> refusal(std::string_view file, std::string_view target) {
  if (isPortable(file) && !isPortable(target)) return "portable code includes code that is not portable";
  if (startsWith(target, kPlugins) && !startsWith(file, kPlugins)) return "only plug-ins include plug-in code";
  if (startsWith(file, kPlugins)) {
    if (startsWith(target, kPlugins) || startsWith(target, kPluginsMayInclude)) return std::nullopt;
    for (std::string_view header : kPluginWindowHeaders)
      if (target == header && !isPortable(file)) return std::nullopt;
    // A plug-in's tests load it as a program would, through the foundation.
    if (isTestCode(file) && (startsWith(target, "testing/") || startsWith(target, "foundation/"))) return std::nullopt;
    return "a plug-in includes more than the portable foundation";
  }
  const Place from = placeOf(file);
  const Place to = placeOf(target);
  if (!from.area || !to.area) return std::nullopt;  // top-level tools and generated files
  if (from.name == to.name) return std::nullopt;
  if (isTestCode(file) && startsWith(target, "testing/")) return std::nullopt;
  if (to.area->layer < from.area->layer) return std::nullopt;
  return "points up or across from " + from.name + " (layer " + std::to_string(from.area->layer) + ") to " +
         to.name + " (layer " + std::to_string(to.area->layer) + ")";
}

TEST(IncludeLayers, RulesRefuseWhatPointsUpOrAcross) {
  const struct {
    const char* file;
    const char* target;
    bool allowed;
    const char* why;
  } cases[] = {
      {"suite/play_queue.cpp", "foundation/file.h", true, "down a layer"},
      {"foundation/file.h", "suite/play_queue.h", false, "up a layer"},
      {"foundation/portable/queue_list.cpp", "editor/collection/portable/track_text.h", false, "foundation reaches up"},
      {"editor/adding/ways_of_adding.cpp", "editor/commands/portable/collection_naming.h", false, "adding below commands"},
      {"editor/commands/collection_commands.cpp", "editor/adding/file_dialogs.h", true, "commands above adding"},
      {"editor/collection/collection_files.cpp", "editor/selective_play/active_list.h", false, "collection below"},
      {"editor/arrange/x.cpp", "editor/search/y.h", false, "two tools of one layer"},
      {"editor/export/export.cpp", "editor/commands/collection_commands.h", true, "an unlisted tool above commands"},
      {"editor/export/export.cpp", "editor/missing/missing_commands.h", false, "two unlisted tools"},
      {"editor/export/export.cpp", "editor/export/portable/export_text.h", true, "a tool's own portable part"},
      {"editor/arrange/arrange_files.cpp", "editor/adding/adding_services.h", true, "the Arrange Files dialog above adding"},
      {"editor/arrange/arrange_settings.cpp", "editor/adding/adding_services.h", false, "the arrange settings below it"},
      {"editor/tools/tool_commands.cpp", "editor/arrange/arrange_files.h", true, "the tools' commands above the tools"},
      {"editor/app/editor_dialog.cpp", "editor/export/export.h", true, "the program wires every tool"},
      {"foundation/portable/text.cpp", "foundation/file.h", false, "portable includes Win32"},
      {"foundation/codec_host.h", "foundation/portable/codec_plugin.h", true, "the host sees the interface"},
      {"plugins/codecs/mp3/mp3_plugin.cpp", "foundation/portable/codec_plugin.h", true, "a plug-in sees it too"},
      {"plugins/codecs/mp3/mp3_plugin.cpp", "foundation/file.h", false, "a plug-in reaches the Win32 foundation"},
      {"plugins/codecs/common/about_dialog.cpp", "foundation/window_base.h", true,
       "a plug-in's dialog stands on the window base"},
      {"plugins/visual_outputs/level_meter/level_meter_plugin.cpp", "foundation/unique_handle.h", true,
       "a plug-in's window owns its handles as the programs do"},
      {"plugins/visual_outputs/tests/level_meter_plugin_test.cpp", "foundation/plugin_library.h", true,
       "a plug-in's test loads it through the foundation"},
      {"foundation/codec_host.h", "plugins/codecs/common/portable/byte_source.h", false, "the host reaches a plug-in"},
      {"foundation/tests/file_test.cpp", "testing/test_support.h", true, "tests see the test helpers"},
      {"foundation/file.cpp", "testing/test_support.h", false, "program code does not"},
      {"histview/histview_app.cpp", "editor/app/editor_dialog.h", false, "one program reaches another"},
      {"playlist/playlist_files.cpp", "suite/play_queue.h", true, "the playlist files steer the player"},
      {"playlist/portable/playlist_format.cpp", "suite/portable/queue_block.h", false, "the format stays below"},
  };
  for (const auto& c : cases) EXPECT_EQ(!refusal(c.file, c.target), c.allowed) << c.file << " -> " << c.target << ": " << c.why;
}

struct Include {
  std::string target;
  bool quoted;
  int line;
};

std::vector<Include> includesOf(const fs::path& file) {
  std::vector<Include> found;
  std::ifstream in(file);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    std::string_view text = line;
    const std::size_t start = text.find_first_not_of(" \t");
    if (start == std::string_view::npos || text[start] != '#') continue;
    text.remove_prefix(start + 1);
    text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));
    if (!startsWith(text, "include")) continue;
    text.remove_prefix(7);
    text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));
    if (text.empty() || (text[0] != '"' && text[0] != '<')) continue;
    const char close = text[0] == '"' ? '"' : '>';
    const std::size_t end = text.find(close, 1);
    if (end == std::string_view::npos) continue;
    found.push_back({std::string(text.substr(1, end - 1)), close == '"', number});
  }
  return found;
}

bool isSourceFile(const fs::path& path) {
  const std::string extension = path.extension().string();
  return extension == ".h" || extension == ".hpp" || extension == ".c" || extension == ".cpp" || extension == ".rc";
}

TEST(IncludeLayers, NoIncludeOfTheTreePointsUp) {
  const fs::path root = ORVANE_SOURCE_ROOT;
  std::vector<std::string> faults;
  std::size_t scanned = 0;
  for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
    const std::string name = it->path().filename().string();
    if (it->is_directory() && (name == "build" || name.front() == '.')) {
      it.disable_recursion_pending();
      continue;
    }
    if (!it->is_regular_file() || !isSourceFile(it->path())) continue;
    const std::string file = fs::relative(it->path(), root).generic_string();
    ++scanned;
    for (const Include& include : includesOf(it->path())) {
      std::string target = include.target;
      if (!include.quoted) {
        const bool windowsHeader = std::find(std::begin(kWindowsHeaders), std::end(kWindowsHeaders), target) !=
                                   std::end(kWindowsHeaders);
        if (windowsHeader && isPortable(file))
          faults.push_back(file + ":" + std::to_string(include.line) + " includes <" + target + ">: portable code");
        continue;
      }
      // Project headers are named from the root; one named beside the file is resolved there.
      if (!fs::exists(root / target)) {
        const fs::path beside = it->path().parent_path() / target;
        if (!fs::exists(beside)) continue;  // generated at build time
        target = fs::relative(beside, root).lexically_normal().generic_string();
      }
      if (auto why = refusal(file, target))
        faults.push_back(file + ":" + std::to_string(include.line) + " includes " + target + ": " + *why);
    }
  }
  ASSERT_GT(scanned, 0u) << "no source found under " << root;
  std::string report;
  for (const std::string& fault : faults) report += "\n  " + fault;
  EXPECT_TRUE(faults.empty()) << faults.size() << " includes break the layers:" << report;
}

}  // namespace
}  // namespace orvane
