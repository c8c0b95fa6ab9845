// Writing the six tag elements that "Rewrite ID Tag" writes into 1,000 MP3 files, natively:
// through the MP3 plug-in's own writer one element at a time (as the plug-in entry is called),
// and through TagLib, the yardstick, used here only. Each run writes values the files do not
// hold yet, on fresh copies of the fixture; the copying is not timed.
//   codec_tag_write_bench <fixture.mp3> [--files N] [--runs N]
// Prints "figure <name> <median ms per file> <fastest> <slowest>" lines for scripts/tag-bench.sh.
#include <mpegfile.h>
#include <id3v2tag.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <unistd.h>
#include <string>
#include <vector>

#include "plugins/codecs/mp3/portable/mp3_file.h"

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

struct Values {
  std::string artist, title, album, year, genre, track;
};

Values valuesOf(const std::string& who, int run) {
  const std::string n = std::to_string(run);
  return {who + " Artist " + n, who + " Title " + n, who + " Album " + n, std::to_string(1990 + run), "Folk",
          std::to_string(run + 1)};
}

bool writeWithPlugin(const std::string& path, const Values& v) {
  namespace codec = orvane::codec;
  const std::pair<std::string_view, const std::string*> elements[] = {
      {codec::kElementArtist, &v.artist}, {codec::kElementTitle, &v.title}, {codec::kElementAlbum, &v.album},
      {codec::kElementYear, &v.year},     {codec::kElementGenre, &v.genre}, {codec::kElementTrack, &v.track}};
  for (const auto& [name, value] : elements)
    if (!codec::mp3::setMp3Element(path, name, *value, nullptr)) return false;
  return true;
}

bool writeWithTagLib(const std::string& path, const Values& v) {
  TagLib::MPEG::File file(path.c_str());
  if (!file.isValid()) return false;
  TagLib::ID3v2::Tag* tag = file.ID3v2Tag(true);
  tag->setArtist(TagLib::String(v.artist, TagLib::String::Latin1));
  tag->setTitle(TagLib::String(v.title, TagLib::String::Latin1));
  tag->setAlbum(TagLib::String(v.album, TagLib::String::Latin1));
  tag->setYear(static_cast<unsigned>(std::stoul(v.year)));
  tag->setGenre(TagLib::String(v.genre, TagLib::String::Latin1));
  tag->setTrack(static_cast<unsigned>(std::stoul(v.track)));
  // The fixture's own version, so that both writers produce the same kind of tag.
  return file.save(TagLib::MPEG::File::ID3v2, TagLib::File::StripNone, TagLib::ID3v2::v3);
}

struct Figure {
  double median, fastest, slowest;
};

Figure figureOf(std::vector<double> perFile) {
  std::sort(perFile.begin(), perFile.end());
  return {perFile[perFile.size() / 2], perFile.front(), perFile.back()};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: codec_tag_write_bench <fixture.mp3> [--files N] [--runs N]\n");
    return 2;
  }
  const std::string fixture = argv[1];
  int files = 1000, runs = 5;
  for (int i = 2; i + 1 < argc; i += 2) {
    const std::string option = argv[i];
    if (option == "--files") files = std::max(1, std::atoi(argv[i + 1]));
    if (option == "--runs") runs = std::max(1, std::atoi(argv[i + 1]));
  }
  if (!fs::exists(fixture)) {
    std::fprintf(stderr, "codec_tag_write_bench: no fixture %s\n", fixture.c_str());
    return 2;
  }
  const fs::path folder = fs::temp_directory_path() / ("orvane-tag-bench-" + std::to_string(::getpid()));
  fs::create_directories(folder);

  struct Writer {
    const char* name;
    std::function<bool(const std::string&, const Values&)> write;
    std::vector<double> perFile;
  } writers[] = {{"native_plugin", writeWithPlugin, {}}, {"taglib", writeWithTagLib, {}}};

  std::vector<std::string> paths;
  for (int i = 0; i < files; ++i) paths.push_back((folder / (std::to_string(i) + ".mp3")).string());
  int failures = 0;
  for (int run = 0; run < runs; ++run) {
    // The writers take turns within a run, so that a slower stretch of the machine hits both.
    for (Writer& writer : writers) {
      for (const std::string& path : paths) fs::copy_file(fixture, path, fs::copy_options::overwrite_existing);
      const Values values = valuesOf(writer.name, run);
      const auto start = Clock::now();
      for (const std::string& path : paths) failures += writer.write(path, values) ? 0 : 1;
      const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
      writer.perFile.push_back(ms / files);
    }
  }
  fs::remove_all(folder);

  std::printf("Six tag elements into %d MP3 files, %d runs (ms per file: median, fastest, slowest)\n", files, runs);
  for (const Writer& writer : writers) {
    const Figure f = figureOf(writer.perFile);
    std::printf("figure %s %.4f %.4f %.4f\n", writer.name, f.median, f.fastest, f.slowest);
  }
  if (failures != 0) {
    std::fprintf(stderr, "codec_tag_write_bench: %d files were not written\n", failures);
    return 1;
  }
  return 0;
}
