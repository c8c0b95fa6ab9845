// Builds a collection file from a music folder through the installed codec plug-ins, with the
// new-track defaults, so the demo and the benchmarks start from a filled collection.
//   make_collection MUSIC_FOLDER [COLLECTION_FILE]
// Without a collection file the user's collection file of the install folder is written.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "foundation/codec_host.h"
#include "foundation/file.h"
#include "foundation/portable/text.h"
#include "foundation/settings_store.h"
#include "foundation/standard_paths.h"

namespace {

using namespace orvane;

void gather(const std::string& folder, CodecRegistry& codecs, std::vector<std::string>& found, int depth = 0) {
  if (depth > 32) return;  // links that loop end here
  WIN32_FIND_DATAA entry;
  UniqueFindFile find(::FindFirstFileA((folder + "*").c_str(), &entry));
  if (!find) return;
  do {
    const std::string name = entry.cFileName;
    if (name == "." || name == "..") continue;
    const std::string path = folder + name;
    if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
      gather(path + "\\", codecs, found, depth + 1);
    } else if (codecs.isSupportedPath(path) && path.size() < kPathChars) {
      found.push_back(path);
    }
  } while (::FindNextFileA(find.get(), &entry));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: make_collection MUSIC_FOLDER [COLLECTION_FILE]\n");
    return 2;
  }
  settings::setDefaults(HKEY_CURRENT_USER, settings::kSettingsKey);
  std::string folder = argv[1];
  if (!folder.empty() && folder.back() != '\\') folder += '\\';
  paths::PathBuffer collection;
  if (argc > 2) {
    copyBounded(collection, argv[2]);
  } else {
    paths::collectionFile(collection);
  }

  CodecRegistry& codecs = CodecRegistry::instance();
  std::vector<std::string> files;
  gather(folder, codecs, files);

  File out(collection, File::kWrite, File::kCreateAlways, false, false);
  if (!out.isOpen()) {
    std::fprintf(stderr, "make_collection: cannot write %s\n", collection);
    return 1;
  }
  for (const std::string& path : files) {
    TrackRecord record{};
    copyBounded(record.path, path);
    codecs.fillTrackInfo(record);
    if (record.volumeBoost == 0) record.volumeBoost = 500;
    record.flags = TRACK_NEW;
    record.preference = 4;
    if (!out.write(&record, sizeof(record))) return 1;
  }
  std::printf("make_collection: %zu tracks into %s\n", files.size(), collection);
  return 0;
}
