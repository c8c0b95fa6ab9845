#include "editor/selective_play/active_list.h"

#include <vector>

#include "editor/collection/collection_files.h"
#include "editor/collection/collection_guard.h"
#include "editor/collection/file_reader.h"
#include "editor/selective_play/portable/selective_rule.h"
#include "foundation/file_helpers.h"
#include "foundation/standard_paths.h"
#include "foundation/unreadable_files.h"

namespace orvane {
namespace {

enum class Input { kRead, kMissing, kUnreadable };

// Opens one input of the list. One that exists but cannot be read leaves the ".dpc" file as it
// is: a list made without it would switch the user's selection off or choose the wrong tracks.
// With what set, this is the input's only reader: it reports the file and keeps it unwritten, and
// a later good read lifts that.
Input openInput(File& file, const char* path, const char* what) {
  DWORD error = ERROR_SUCCESS;
  switch (openExistingForReading(file, path, error)) {
    case ExistingFile::kOpened:
      if (what) allowWriting(path);
      return Input::kRead;
    case ExistingFile::kMissing: return Input::kMissing;
    case ExistingFile::kUnreadable: break;
  }
  if (what) reportUnreadable(what, path, error, kCollectionCaption, true);
  return Input::kUnreadable;
}

}  // namespace

bool buildActiveList() {
  paths::PathBuffer rulesPath;
  paths::selectivePlayFile(rulesPath);
  std::vector<SelectiveRule> ruleList;
  {
    File file;
    const Input rulesInput = openInput(file, rulesPath, kUnreadableSelectivePlayFile);
    if (rulesInput == Input::kUnreadable) return false;
    FileReader source(file);
    if (rulesInput == Input::kRead) ruleList = readRules(source);  // a missing file gives no rules
    if (source.failed()) {
      reportUnreadable(kUnreadableSelectivePlayFile, rulesPath, source.error(), kCollectionCaption, true);
      return false;
    }
  }
  SelectiveRules rules(std::move(ruleList));

  paths::PathBuffer listPath;
  paths::selectivePlayCache(listPath);
  if (rules.empty()) return replaceFileAtomically(listPath, nullptr, 0);

  paths::PathBuffer collectionPath;
  paths::activeCollection(collectionPath);
  File collection;
  // The Editor has reported its own collection and genre file when it loaded them.
  switch (openInput(collection, collectionPath, nullptr)) {
    case Input::kMissing: return replaceFileAtomically(listPath, nullptr, 0);
    case Input::kUnreadable: return false;
    case Input::kRead: break;
  }

  GenreTable genres;
  {
    paths::PathBuffer genrePath;
    paths::activeGenreFile(genrePath);
    File file;
    const Input genreInput = openInput(file, genrePath, nullptr);
    if (genreInput == Input::kUnreadable) return false;
    FileReader source(file);
    if (genreInput == Input::kRead) genres.load(source);
    if (source.failed()) return false;
  }
  rules.useGenres(&genres);

  FileReader source(collection);
  std::size_t recordsRead = 0;
  std::vector<std::uint32_t> passing = decideActiveTracks(source, rules, recordsRead);
  if (source.failed()) return false;
  if (passing.size() == recordsRead) {
    ::DeleteFileA(listPath);
    return !fileExists(listPath);
  }
  return replaceFileAtomically(listPath, passing.data(), passing.size() * sizeof(std::uint32_t));
}

}  // namespace orvane
