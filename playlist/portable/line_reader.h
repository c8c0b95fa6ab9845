#pragma once
// Reads the lines of a text held in memory the way the suite's file line reader does: a line ends
// at LF or at CR (a following LF belongs to it), at most kMaxLineChars are taken per read (a longer
// line goes on in the next read), and a last line without a line end is still read.

#include <cstddef>
#include <cstring>
#include <string_view>

namespace orvane {

inline constexpr std::size_t kMaxLineChars = 1000;

class LineReader {
 public:
  explicit LineReader(std::string_view text) : text_(text) {}

  // False only when nothing could be read: the end of the text.
  bool next(std::string_view& line) {
    if (pos_ >= text_.size()) {
      line = {};
      return false;
    }
    const std::size_t start = pos_;
    std::size_t length = 0;
    while (length < kMaxLineChars && pos_ < text_.size()) {
      const char c = text_[pos_++];
      if (c == '\n') break;
      if (c == '\r') {
        if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
        break;
      }
      ++length;
    }
    line = text_.substr(start, length);
    // Lines land in C strings, which end at the first NUL.
    if (const void* nul = std::memchr(line.data(), '\0', line.size()))
      line = line.substr(0, static_cast<const char*>(nul) - line.data());
    return true;
  }

  bool atEnd() const { return pos_ >= text_.size(); }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

}  // namespace orvane
