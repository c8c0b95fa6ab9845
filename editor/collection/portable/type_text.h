#pragma once
// The type text of a track ("MP3 File" or the file type's registered description). Every
// extension's text is remembered once asked for: a collection whose types alternate from track to
// track would otherwise ask the registry for nearly every track, which costs seconds on a large
// collection. Texts are shared: every track of one type points at the same string.

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace orvane {

// Gives the registered description of an extension (dot included), or "" when there is none.
using TypeDescriptionLookup = std::function<std::string(std::string_view extension)>;

// "MP3 File" for ".mp3", "File" for no extension.
std::string fallbackTypeText(std::string_view extension);

class TypeTextCache {
 public:
  void setLookup(TypeDescriptionLookup lookup);
  // The shared text for the path's extension; valid until clear().
  const std::string* typeTextFor(std::string_view path);
  void clear();
  std::size_t lookups() const { return lookups_; }

 private:
  TypeDescriptionLookup lookup_;
  std::string lastExtension_;
  const std::string* lastText_ = nullptr;
  std::set<std::string, std::less<>> texts_;
  std::map<std::string, const std::string*, std::less<>> byExtension_;
  std::size_t lookups_ = 0;
};

}  // namespace orvane
