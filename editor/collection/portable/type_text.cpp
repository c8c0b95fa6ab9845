#include "editor/collection/portable/type_text.h"

#include "foundation/portable/track_record.h"
#include "foundation/portable/text.h"

namespace orvane {

std::string fallbackTypeText(std::string_view extension) {
  if (extension.empty()) return "File";
  return upperCased(extension.substr(1)) + " File";
}

namespace {

constexpr std::size_t kShortKeyBytes = 8;

// The bytes of a short extension in a word; the word is never 0, as an extension starts with '.'.
std::uint64_t shortKey(std::string_view extension) {
  std::uint64_t key = 0;
  for (std::size_t i = 0; i < extension.size(); ++i)
    key |= std::uint64_t{static_cast<unsigned char>(extension[i])} << (8 * i);
  return key;
}

}  // namespace

void TypeTextCache::setLookup(TypeDescriptionLookup lookup) {
  lookup_ = std::move(lookup);
  byExtension_.clear();
  shortCount_ = 0;
  lastShort_ = 0;
}

const std::string* TypeTextCache::typeTextFor(std::string_view path) {
  const std::string_view extension = extensionOf(path);
  if (!extension.empty() && extension.size() <= kShortKeyBytes) {
    const std::uint64_t key = shortKey(extension);
    // Runs of one type are the common case: the last type found is tried first.
    if (lastShort_ < shortCount_ && shortKnown_[lastShort_].key == key) return shortKnown_[lastShort_].text;
    for (std::size_t i = 0; i < shortCount_; ++i) {
      if (shortKnown_[i].key == key) {
        lastShort_ = i;
        return shortKnown_[i].text;
      }
    }
    const std::string* text = remember(extension);
    if (shortCount_ < kShortKnown) {
      lastShort_ = shortCount_;
      shortKnown_[shortCount_++] = {key, text};
    }
    return text;
  }
  return remember(extension);
}

const std::string* TypeTextCache::remember(std::string_view extension) {
  if (auto known = byExtension_.find(extension); known != byExtension_.end()) return known->second;
  const std::string* text;
  if (shared_) {
    std::lock_guard<std::mutex> lock(*sharedLock_);
    text = shared_->remember(extension);
  } else {
    text = makeText(extension);
  }
  byExtension_.emplace(std::string(extension), text);
  return text;
}

const std::string* TypeTextCache::makeText(std::string_view extension) {
  std::string text;
  if (lookup_ && !extension.empty()) {
    ++lookups_;
    text = lookup_(extension);
  }
  if (text.empty()) text = fallbackTypeText(extension);
  if (text.size() > kPathChars - 1) text.resize(kPathChars - 1);  // a 260-byte text
  auto it = texts_.find(text);
  if (it == texts_.end()) it = texts_.insert(std::move(text)).first;
  return &*it;
}

void TypeTextCache::clear() {
  byExtension_.clear();
  texts_.clear();
  shortCount_ = 0;
  lastShort_ = 0;
}

}  // namespace orvane
