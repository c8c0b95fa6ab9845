#include "editor/export/portable/export_settings.h"

#include <cstring>

namespace orvane {
namespace {

void putText(std::vector<std::uint8_t>& out, std::string_view text, std::size_t limit) {
  // A text longer than its field is cut, as the field would hold it.
  if (text.size() > limit - 1) text = text.substr(0, limit - 1);
  const auto n = static_cast<std::uint32_t>(text.size() + 1);
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(n >> shift));
  out.insert(out.end(), text.begin(), text.end());
  out.push_back(0);
}

class PresetReader {
 public:
  PresetReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool text(std::string& out, std::size_t limit) {
    if (size_ - at_ < 4) return false;
    std::uint32_t n = 0;
    for (int i = 3; i >= 0; --i) n = (n << 8) | data_[at_ + static_cast<std::size_t>(i)];
    at_ += 4;
    if (n > limit || size_ - at_ < n) return false;
    const char* bytes = reinterpret_cast<const char*>(data_ + at_);
    const void* nul = std::memchr(bytes, 0, n);
    out.assign(bytes, nul ? static_cast<const char*>(nul) - bytes : n);
    at_ += n;
    // Without its NUL a text of the limit's length would not fit the field.
    return out.size() < limit;
  }
  bool flag(bool& out) {
    if (at_ >= size_) return false;
    out = data_[at_++] != 0;
    return true;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

}  // namespace

void ExportSettings::fillDefaultsWhenEmpty() {
  if (!layout.empty()) return;
  layout = kDefaultLayout;
  top = kDefaultTop;
  beforeArtist = "[ret]";
  beforeAlbum = "[tab]";
}

std::vector<std::uint8_t> presetBytes(const ExportSettings& s) {
  std::vector<std::uint8_t> out;
  putText(out, s.layout, kLayoutLimit);
  putText(out, s.top, kTopLimit);
  putText(out, s.bottom, kBottomLimit);
  out.push_back(s.artistTitles ? 1 : 0);
  putText(out, s.beforeArtist, kTitleTextLimit);
  putText(out, s.afterArtist, kTitleTextLimit);
  out.push_back(s.albumTitles ? 1 : 0);
  putText(out, s.beforeAlbum, kTitleTextLimit);
  putText(out, s.afterAlbum, kTitleTextLimit);
  out.push_back(s.toClipboard ? 1 : 0);
  out.push_back(s.html ? 1 : 0);
  return out;
}

std::optional<ExportSettings> readPreset(const std::uint8_t* data, std::size_t size) {
  PresetReader in(data, data ? size : 0);
  ExportSettings s;
  if (in.text(s.layout, kLayoutLimit) && in.text(s.top, kTopLimit) && in.text(s.bottom, kBottomLimit) &&
      in.flag(s.artistTitles) && in.text(s.beforeArtist, kTitleTextLimit) &&
      in.text(s.afterArtist, kTitleTextLimit) && in.flag(s.albumTitles) &&
      in.text(s.beforeAlbum, kTitleTextLimit) && in.text(s.afterAlbum, kTitleTextLimit) &&
      in.flag(s.toClipboard) && in.flag(s.html))
    return s;
  return std::nullopt;
}

}  // namespace orvane
