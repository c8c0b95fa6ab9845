#include "editor/selective_play/active_list.h"

#include <vector>

#include "editor/collection/file_source.h"
#include "editor/selective_play/portable/selective_rule.h"
#include "foundation/file_helpers.h"
#include "foundation/standard_paths.h"

namespace orvane {

bool buildActiveList() {
  paths::PathBuffer rulesPath;
  paths::selectivePlayFile(rulesPath);
  std::vector<SelectiveRule> ruleList;
  {
    File file(rulesPath, File::kRead, File::kOpenExisting);
    FileSource source(file);
    ruleList = readRules(source);  // a missing file gives no rules
  }
  SelectiveRules rules(std::move(ruleList));

  paths::PathBuffer listPath;
  paths::selectivePlayCache(listPath);
  if (rules.empty()) return replaceFileAtomically(listPath, nullptr, 0);

  paths::PathBuffer collectionPath;
  paths::activeCollection(collectionPath);
  File collection(collectionPath, File::kRead, File::kOpenExisting);
  if (!collection.isOpen()) return replaceFileAtomically(listPath, nullptr, 0);

  GenreTable genres;
  {
    paths::PathBuffer genrePath;
    paths::activeGenreFile(genrePath);
    File file(genrePath, File::kRead, File::kOpenExisting);
    FileSource source(file);
    genres.load(source);
  }
  rules.useGenres(&genres);

  FileSource source(collection);
  std::size_t recordsRead = 0;
  std::vector<std::uint32_t> passing = decideActiveTracks(source, rules, recordsRead);
  if (passing.size() == recordsRead) {
    ::DeleteFileA(listPath);
    return !fileExists(listPath);
  }
  return replaceFileAtomically(listPath, passing.data(), passing.size() * sizeof(std::uint32_t));
}

}  // namespace orvane
