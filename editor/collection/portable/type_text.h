#pragma once
// The type text of a track ("MP3 File" or the file type's registered description). The last
// extension and its text are remembered, so a run of files of one type asks only once. Texts are
// shared: every track of one type points at the same string.

#include <functional>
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
  std::size_t lookups_ = 0;
};

}  // namespace orvane
