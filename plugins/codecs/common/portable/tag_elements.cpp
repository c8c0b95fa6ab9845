#include "plugins/codecs/common/portable/tag_elements.h"

#include <algorithm>

#include "foundation/portable/text.h"

namespace orvane::codec {

std::string_view TagElements::value(std::string_view name) const {
  for (const auto& item : items_) {
    if (equalsNoCase(item.name, name)) return item.value;
  }
  return {};
}

bool TagElements::has(std::string_view name) const {
  return std::any_of(items_.begin(), items_.end(),
                     [&](const TagElement& item) { return equalsNoCase(item.name, name); });
}

void TagElements::set(std::string_view name, std::string_view value) {
  if (value.empty()) {
    remove(name);
    return;
  }
  for (auto& item : items_) {
    if (equalsNoCase(item.name, name)) {
      item.value = value;
      return;
    }
  }
  items_.push_back({std::string(name), std::string(value)});
}

void TagElements::add(std::string name, std::string value) {
  items_.push_back({std::move(name), std::move(value)});
}

void TagElements::remove(std::string_view name) {
  std::erase_if(items_, [&](const TagElement& item) { return equalsNoCase(item.name, name); });
}

namespace {
int leadingNumber(std::string_view text, int maxDigits) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  int value = 0;
  int digits = 0;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9' && digits < maxDigits) {
    value = value * 10 + (text[i] - '0');
    ++i;
    ++digits;
  }
  return value;
}
}  // namespace

int yearOf(std::string_view text) { return leadingNumber(text, 4); }

int trackNumberOf(std::string_view text) { return leadingNumber(text, 5); }

std::optional<bool> settledWithoutWriting(ElementChange change, std::string_view badNameText, std::string* error) {
  switch (change) {
    case ElementChange::kUnchanged:
      return true;
    case ElementChange::kBadName:
      if (error) *error = badNameText;
      return false;
    case ElementChange::kChanged:
      break;
  }
  return std::nullopt;
}

}  // namespace orvane::codec
