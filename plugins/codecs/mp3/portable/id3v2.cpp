#include "plugins/codecs/mp3/portable/id3v2.h"

#include <algorithm>
#include <cctype>

#include "foundation/portable/genre_names.h"
#include "foundation/portable/text.h"
#include "plugins/codecs/common/portable/byte_source.h"
#include "plugins/codecs/common/portable/text_convert.h"

namespace orvane::codec::mp3 {

namespace {

bool isIdChar(std::uint8_t c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

bool looksLikeId(std::span<const std::uint8_t> p, std::size_t length) {
  if (p.size() < length) return false;
  return std::all_of(p.begin(), p.begin() + length, isIdChar);
}

std::vector<std::uint8_t> removeUnsync(std::span<const std::uint8_t> bytes) {
  std::vector<std::uint8_t> out;
  out.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    out.push_back(bytes[i]);
    if (bytes[i] == 0xFF && i + 1 < bytes.size() && bytes[i + 1] == 0x00) ++i;
  }
  return out;
}

std::uint32_t syncSafe(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0] & 0x7F) << 21 | (p[1] & 0x7F) << 14 | (p[2] & 0x7F) << 7 | (p[3] & 0x7F);
}
bool isSyncSafe(const std::uint8_t* p) { return ((p[0] | p[1] | p[2] | p[3]) & 0x80) == 0; }

// The frame size field of ID3v2.4 should be sync-safe, but some writers store a plain number;
// take the reading after which the next frame (or the padding, or the end) follows.
std::uint32_t v24FrameSize(std::span<const std::uint8_t> body, std::size_t at) {
  const std::uint8_t* sizeField = body.data() + at + 4;
  std::uint32_t safe = syncSafe(sizeField);
  std::uint32_t plain = loadBe32(sizeField);
  if (!isSyncSafe(sizeField) || safe == plain) return plain;
  auto followsWell = [&](std::uint64_t size) {
    std::uint64_t next = at + 10 + size;
    if (next == body.size()) return true;
    if (next + 4 > body.size()) return false;
    return body[next] == 0 || looksLikeId(body.subspan(next), 4);
  };
  if (followsWell(safe)) return safe;
  if (followsWell(plain)) return plain;
  return safe;
}

// The texts of a text frame body (encoding byte first); several values are joined with "/".
std::string decodeTexts(std::span<const std::uint8_t> body) {
  if (body.empty()) return {};
  std::uint8_t encoding = body[0];
  auto rest = body.subspan(1);
  bool wide = encoding == 1 || encoding == 2;
  std::string joined;
  std::size_t start = 0;
  auto emit = [&](std::span<const std::uint8_t> part) {
    std::string text = encoding == 0   ? latin1ToAnsi(part)
                       : encoding == 3 ? utf8ToAnsi(part)
                       : encoding == 1 ? utf16ToAnsi(part, false)
                                       : utf16ToAnsi(part, true);
    if (text.empty()) return;
    if (!joined.empty()) joined += "/";
    joined += text;
  };
  std::size_t step = wide ? 2 : 1;
  for (std::size_t i = 0; i + step <= rest.size(); i += step) {
    bool terminator = rest[i] == 0 && (!wide || rest[i + 1] == 0);
    if (terminator) {
      emit(rest.subspan(start, i - start));
      start = i + step;
    }
  }
  if (start < rest.size()) emit(rest.subspan(start));
  return joined;
}

// Length of a terminated string starting at 'at' in a frame of the given encoding, with its
// terminator; the whole rest when it has none.
std::size_t terminatedLength(std::span<const std::uint8_t> body, std::size_t at, std::uint8_t encoding) {
  bool wide = encoding == 1 || encoding == 2;
  std::size_t step = wide ? 2 : 1;
  for (std::size_t i = at; i + step <= body.size(); i += step) {
    if (body[i] == 0 && (!wide || body[i + 1] == 0)) return i - at + step;
  }
  return body.size() - at;
}

struct CommonName {
  std::string_view element;
  const char* v22;
  const char* v23;
  const char* v24;
};
constexpr CommonName kCommon[] = {
    {kElementArtist, "TP1", "TPE1", "TPE1"}, {kElementTitle, "TT2", "TIT2", "TIT2"},
    {kElementAlbum, "TAL", "TALB", "TALB"},  {kElementYear, "TYE", "TYER", "TDRC"},
    {kElementGenre, "TCO", "TCON", "TCON"},  {kElementTrack, "TRK", "TRCK", "TRCK"},
    {kElementComment, "COM", "COMM", "COMM"},
};

const char* commonId(const CommonName& c, int major) { return major == 2 ? c.v22 : major == 3 ? c.v23 : c.v24; }

std::string_view userTextId(int major) { return major == 2 ? "TXX" : "TXXX"; }

bool isComment(const Id3Frame& f) { return f.id == "COMM" || f.id == "COM"; }

// A frame's value as the element shows it, or none when it is not a text element.
struct FrameText {
  std::string name;
  std::string value;
};

std::optional<FrameText> frameText(const Id3Tag& tag, const Id3Frame& frame) {
  bool textFrame = frame.id[0] == 'T';
  if (!textFrame && !isComment(frame)) return std::nullopt;
  auto content = frameContent(tag, frame);
  if (!content || content->empty()) return std::nullopt;
  std::span<const std::uint8_t> body(*content);
  std::uint8_t encoding = body[0];
  if (encoding > 3) return std::nullopt;
  if (isComment(frame)) {
    if (body.size() < 4) return std::nullopt;
    std::size_t descLength = terminatedLength(body, 4, encoding);
    std::vector<std::uint8_t> descBody{encoding};
    descBody.insert(descBody.end(), body.begin() + 4, body.begin() + 4 + descLength);
    std::string desc = decodeTexts(descBody);
    std::vector<std::uint8_t> textBody{encoding};
    textBody.insert(textBody.end(), body.begin() + 4 + descLength, body.end());
    return FrameText{desc.empty() ? std::string(kElementComment) : "COMMENT:" + desc, decodeTexts(textBody)};
  }
  if (frame.id == userTextId(tag.major)) {
    std::size_t descLength = terminatedLength(body, 1, encoding);
    std::vector<std::uint8_t> descBody(body.begin(), body.begin() + 1 + descLength);
    std::vector<std::uint8_t> valueBody{encoding};
    valueBody.insert(valueBody.end(), body.begin() + 1 + descLength, body.end());
    std::string desc = decodeTexts(descBody);
    return FrameText{desc.empty() ? std::string(userTextId(tag.major)) : desc, decodeTexts(valueBody)};
  }
  std::string value = decodeTexts(body);
  for (const auto& c : kCommon) {
    // Writers put TDRC into ID3v2.3 tags and TYER into 2.4 ones; either is the year.
    bool year = c.element == kElementYear && tag.major >= 3 && (frame.id == "TYER" || frame.id == "TDRC");
    if (frame.id == commonId(c, tag.major) || year) {
      if (c.element == kElementGenre) value = genreText(value);
      if (c.element == kElementTrack) {
        int number = trackNumberOf(value);
        value = number > 0 ? std::to_string(number) : std::string();
      }
      if (c.element == kElementYear) {
        // A year frame must hold digits; a broken one is kept in the file but not shown.
        int year = yearOf(value);
        if (year == 0) return std::nullopt;
        value = std::to_string(year);
      }
      return FrameText{std::string(c.element), value};
    }
  }
  return FrameText{frame.id, value};
}

void appendTerminator(std::vector<std::uint8_t>& body) {
  body.push_back(0);
  if (body[0] == 1 || body[0] == 2) body.push_back(0);
}

}  // namespace

std::optional<Id3Header> parseId3Header(std::span<const std::uint8_t> p, bool footer) {
  if (p.size() < kId3HeaderBytes) return std::nullopt;
  const char* magic = footer ? "3DI" : "ID3";
  if (p[0] != magic[0] || p[1] != magic[1] || p[2] != magic[2]) return std::nullopt;
  if (p[3] < 2 || p[3] > 4 || p[4] == 0xFF || !isSyncSafe(p.data() + 6)) return std::nullopt;
  Id3Header h;
  h.major = p[3];
  h.revision = p[4];
  h.flags = p[5];
  h.bodySize = syncSafe(p.data() + 6);
  return h;
}

Id3Tag parseId3Tag(const Id3Header& header, std::span<const std::uint8_t> bodyIn) {
  Id3Tag tag;
  tag.major = header.major;
  tag.totalSize = header.totalSize();
  std::vector<std::uint8_t> plain;
  std::span<const std::uint8_t> body = bodyIn.subspan(0, std::min<std::size_t>(bodyIn.size(), header.bodySize));
  if (header.major <= 3 && (header.flags & 0x80)) {
    plain = removeUnsync(body);
    body = plain;
  }
  if (header.major == 2 && (header.flags & 0x40)) return tag;  // ID3v2.2 compression: no known scheme
  std::size_t at = 0;
  if (header.major >= 3 && (header.flags & 0x40) && body.size() >= 4 && !looksLikeId(body, 4)) {
    // Some writers set the flag without an extended header; then a frame id follows directly.
    std::uint32_t extended = header.major == 3 ? loadBe32(body.data()) + 4 : syncSafe(body.data());
    at = std::min<std::size_t>(extended, body.size());
  }
  std::size_t idLength = header.major == 2 ? 3 : 4;
  std::size_t headerLength = header.major == 2 ? 6 : 10;
  while (at + headerLength <= body.size()) {
    if (body[at] == 0) break;  // padding
    if (!looksLikeId(body.subspan(at), idLength)) break;
    Id3Frame frame;
    frame.id.assign(body.begin() + at, body.begin() + at + idLength);
    std::uint64_t size;
    if (header.major == 2) {
      size = static_cast<std::uint32_t>(body[at + 3]) << 16 | body[at + 4] << 8 | body[at + 5];
    } else if (header.major == 3) {
      size = loadBe32(body.data() + at + 4);
      frame.flags = loadBe16(body.data() + at + 8);
    } else {
      size = v24FrameSize(body, at);
      frame.flags = loadBe16(body.data() + at + 8);
    }
    std::size_t start = at + headerLength;
    std::size_t take = static_cast<std::size_t>(std::min<std::uint64_t>(size, body.size() - start));
    frame.raw.assign(body.begin() + start, body.begin() + start + take);
    // In ID3v2.4 the tag's flag means every frame is unsynchronised; keep that with the frame.
    if (header.major == 4 && (header.flags & 0x80)) frame.flags |= 0x0002;
    tag.frames.push_back(std::move(frame));
    if (take < size) break;  // the tag was cut short
    at = start + take;
  }
  return tag;
}

std::optional<std::vector<std::uint8_t>> frameContent(const Id3Tag& tag, const Id3Frame& frame) {
  std::vector<std::uint8_t> data = frame.raw;
  if (tag.major == 3) {
    if (frame.flags & 0x00C0) return std::nullopt;  // compressed or encrypted
    if (frame.flags & 0x0020) {
      if (data.empty()) return std::nullopt;
      data.erase(data.begin());  // group id
    }
  } else if (tag.major == 4) {
    if (frame.flags & 0x000C) return std::nullopt;
    if (frame.flags & 0x0040) {
      if (data.empty()) return std::nullopt;
      data.erase(data.begin());
    }
    if (frame.flags & 0x0002) data = removeUnsync(data);
    if (frame.flags & 0x0001) {
      if (data.size() < 4) return std::nullopt;
      data.erase(data.begin(), data.begin() + 4);
    }
  }
  return data;
}

TagElements id3Elements(const Id3Tag& tag) {
  std::vector<FrameText> texts;
  for (const auto& frame : tag.frames) {
    if (auto text = frameText(tag, frame)) texts.push_back(std::move(*text));
  }
  // A frame repeated (two TPE1 frames) is one element whose values are joined, as in a list.
  std::vector<FrameText> merged;
  for (auto& t : texts) {
    if (t.value.empty()) continue;
    auto same = std::find_if(merged.begin(), merged.end(), [&](const FrameText& m) { return m.name == t.name; });
    if (same == merged.end()) {
      merged.push_back(std::move(t));
    } else if (same->name != kElementYear && same->name != kElementTrack && same->name != kElementGenre) {
      same->value += "/" + t.value;
    }
  }
  TagElements elements;
  for (const auto& c : kCommon) {
    for (const auto& t : merged) {
      if (t.name == c.element) elements.add(t.name, t.value);
    }
  }
  for (const auto& t : merged) {
    if (!elements.has(t.name)) elements.add(t.name, t.value);
  }
  return elements;
}

bool setId3Element(Id3Tag& tag, std::string_view name, std::string_view value) {
  std::string id;
  std::string description;
  bool comment = false;
  for (const auto& c : kCommon) {
    if (equalsNoCase(name, c.element)) {
      id = commonId(c, tag.major);
      comment = c.element == kElementComment;
    }
  }
  std::size_t idLength = tag.major == 2 ? 3 : 4;
  std::string upper = upperCased(name);
  auto asBytes = [](std::string_view s) { return std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(s.data()), s.size()); };
  if (id.empty() && upper.rfind("COMMENT:", 0) == 0) {
    id = tag.major == 2 ? "COM" : "COMM";
    comment = true;
    description = std::string(name.substr(8));
  }
  if (id.empty()) {
    bool looksFrame = (name.size() == 3 || name.size() == 4) && upper == name && looksLikeId(asBytes(upper), upper.size());
    if (name.empty()) return false;
    if (upper == userTextId(tag.major)) {
      id = upper;
    } else if (looksFrame && upper.size() == idLength && upper[0] == 'T') {
      id = upper;
    } else if (looksFrame) {
      return false;  // a frame this version cannot hold, or one that is not text
    } else {
      id = userTextId(tag.major);
      description = std::string(name);
    }
  }
  bool userText = id == userTextId(tag.major);

  // The frames this element stands for: for user texts and comments those with its description.
  auto matches = [&](const Id3Frame& frame) {
    bool year = (id == "TDRC" || id == "TYER") && (frame.id == "TDRC" || frame.id == "TYER");
    if (frame.id != id && !year) return false;
    if (!userText && !comment) return true;
    auto text = frameText(tag, frame);
    if (!text) return false;
    if (comment) return equalsNoCase(text->name, description.empty() ? std::string(kElementComment) : "COMMENT:" + description);
    return equalsNoCase(text->name, description.empty() ? std::string(userTextId(tag.major)) : description);
  };

  std::vector<std::uint8_t> body;
  if (!value.empty()) {
    // Description and value share the frame's one encoding.
    std::uint8_t encoding = fitsLatin1(value) && fitsLatin1(description) ? 0 : tag.major == 4 ? 3 : 1;
    auto append = [&](std::string_view text) {
      if (encoding == 0) {
        body.insert(body.end(), text.begin(), text.end());
      } else if (encoding == 3) {
        std::string utf8 = ansiToUtf8(text);
        body.insert(body.end(), utf8.begin(), utf8.end());
      } else {
        auto utf16 = ansiToUtf16WithBom(text);
        body.insert(body.end(), utf16.begin(), utf16.end());
      }
    };
    body.push_back(encoding);
    if (comment) {
      // Keep the language of the comment being replaced.
      std::uint8_t lang[3] = {'e', 'n', 'g'};
      for (const auto& f : tag.frames) {
        if (!matches(f)) continue;
        auto content = frameContent(tag, f);
        if (content && content->size() >= 4) std::copy_n(content->begin() + 1, 3, lang);
        break;
      }
      body.insert(body.end(), lang, lang + 3);
    }
    if (comment || userText) {
      append(description);
      appendTerminator(body);
    }
    append(value);
  }

  auto first = std::find_if(tag.frames.begin(), tag.frames.end(), matches);
  std::size_t place = first - tag.frames.begin();
  std::erase_if(tag.frames, matches);
  if (value.empty()) return true;
  Id3Frame frame;
  frame.id = id == "TDRC" && tag.major == 3 ? "TYER" : id;
  frame.raw = std::move(body);
  tag.frames.insert(tag.frames.begin() + std::min(place, tag.frames.size()), std::move(frame));
  return true;
}

std::vector<std::uint8_t> serializeId3Tag(const Id3Tag& tag, std::size_t minTotal) {
  std::vector<std::uint8_t> out{'I', 'D', '3', static_cast<std::uint8_t>(tag.major), 0, 0, 0, 0, 0, 0};
  for (const auto& frame : tag.frames) {
    out.insert(out.end(), frame.id.begin(), frame.id.end());
    auto size = static_cast<std::uint32_t>(frame.raw.size());
    std::uint16_t flags = frame.flags;
    if (tag.major == 2) {
      out.push_back(static_cast<std::uint8_t>(size >> 16));
      out.push_back(static_cast<std::uint8_t>(size >> 8));
      out.push_back(static_cast<std::uint8_t>(size));
    } else {
      if (tag.major == 4) {
        putSyncSafe32(out, size);
      } else {
        putBe32(out, size);
      }
      out.push_back(static_cast<std::uint8_t>(flags >> 8));
      out.push_back(static_cast<std::uint8_t>(flags));
    }
    out.insert(out.end(), frame.raw.begin(), frame.raw.end());
  }
  if (out.size() < minTotal) out.resize(minTotal, 0);
  std::vector<std::uint8_t> size;
  putSyncSafe32(size, static_cast<std::uint32_t>(out.size() - kId3HeaderBytes));
  std::copy(size.begin(), size.end(), out.begin() + 6);
  return out;
}

std::string genreText(std::string_view stored) {
  std::string_view text = trimmed(stored);
  // "(17)Rock": the refinement after the number is the name.
  while (text.size() >= 3 && text[0] == '(' && text[1] != '(') {
    std::size_t close = text.find(')');
    if (close == std::string_view::npos) break;
    std::string_view inner = text.substr(1, close - 1);
    std::string_view after = text.substr(close + 1);
    if (!after.empty() && after[0] != '(') return std::string(after);
    if (inner == "RX") return after.empty() ? "Remix" : genreText(after);
    if (inner == "CR") return after.empty() ? "Cover" : genreText(after);
    bool digits = !inner.empty() && inner.size() <= 3 && std::all_of(inner.begin(), inner.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (digits) {
      int n = std::stoi(std::string(inner));
      const char* name = n < 126 ? genreName(static_cast<std::size_t>(n)) : nullptr;
      return name != nullptr ? name : std::string();
    }
    break;
  }
  bool digits = !text.empty() && text.size() <= 3 && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (digits) {
    int n = std::stoi(std::string(text));
    const char* name = n < 126 ? genreName(static_cast<std::size_t>(n)) : nullptr;
    return name != nullptr ? name : std::string(text);
  }
  return std::string(text);
}

}  // namespace orvane::codec::mp3
