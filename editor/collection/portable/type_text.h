#pragma once
// The type text of a track ("MP3 File" or the file type's registered description). Every
// extension's text is remembered once asked for: a collection whose types alternate from track to
// track would otherwise ask the registry for nearly every track, which costs seconds on a large
// collection. Texts are shared: every track of one type points at the same string.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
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
  TypeTextCache() = default;
  // A cache for one of several threads, in front of shared: a type it has not met is asked of
  // shared while holding sharedLock. Its texts are shared's, valid until shared.clear().
  TypeTextCache(TypeTextCache& shared, std::mutex& sharedLock) : shared_(&shared), sharedLock_(&sharedLock) {}
  TypeTextCache(const TypeTextCache&) = delete;
  TypeTextCache& operator=(const TypeTextCache&) = delete;

  void setLookup(TypeDescriptionLookup lookup);
  // The shared text for the path's extension; valid until clear().
  const std::string* typeTextFor(std::string_view path);
  void clear();
  std::size_t lookups() const { return lookups_; }

 private:
  // An extension of up to eight bytes packed into a word, zero-padded: the usual types are
  // found by comparing words, without a call per track into the C runtime.
  struct ShortKnown {
    std::uint64_t key = 0;
    const std::string* text = nullptr;
  };
  static constexpr std::size_t kShortKnown = 16;
  const std::string* remember(std::string_view extension);
  const std::string* makeText(std::string_view extension);

  TypeDescriptionLookup lookup_;
  ShortKnown shortKnown_[kShortKnown];
  std::size_t shortCount_ = 0;
  std::size_t lastShort_ = 0;
  std::set<std::string, std::less<>> texts_;
  // Every extension asked for (the short ones found above too).
  std::map<std::string, const std::string*, std::less<>> byExtension_;
  std::size_t lookups_ = 0;
  TypeTextCache* shared_ = nullptr;
  std::mutex* sharedLock_ = nullptr;
};

}  // namespace orvane
