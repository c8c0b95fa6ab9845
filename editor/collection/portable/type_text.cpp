#include "editor/collection/portable/type_text.h"

#include "foundation/portable/track_record.h"
#include "foundation/portable/text.h"

namespace orvane {

std::string fallbackTypeText(std::string_view extension) {
  if (extension.empty()) return "File";
  return upperCased(extension.substr(1)) + " File";
}

void TypeTextCache::setLookup(TypeDescriptionLookup lookup) {
  lookup_ = std::move(lookup);
  lastText_ = nullptr;
  byExtension_.clear();
}

const std::string* TypeTextCache::typeTextFor(std::string_view path) {
  std::string_view extension = extensionOf(path);
  if (lastText_ != nullptr && extension == lastExtension_) return lastText_;
  if (auto known = byExtension_.find(extension); known != byExtension_.end()) {
    lastExtension_.assign(extension);
    lastText_ = known->second;
    return lastText_;
  }
  std::string text;
  if (lookup_ && !extension.empty()) {
    ++lookups_;
    text = lookup_(extension);
  }
  if (text.empty()) text = fallbackTypeText(extension);
  if (text.size() > kPathChars - 1) text.resize(kPathChars - 1);  // a 260-byte text
  auto it = texts_.find(text);
  if (it == texts_.end()) it = texts_.insert(std::move(text)).first;
  lastExtension_.assign(extension);
  lastText_ = &*it;
  byExtension_.emplace(std::string(extension), lastText_);
  return lastText_;
}

void TypeTextCache::clear() {
  byExtension_.clear();
  texts_.clear();
  lastText_ = nullptr;
  lastExtension_.clear();
}

}  // namespace orvane
