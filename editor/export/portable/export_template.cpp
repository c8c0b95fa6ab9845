#include "editor/export/portable/export_template.h"

#include <algorithm>
#include <cstdio>

#include "foundation/portable/text.h"

namespace orvane {
namespace {

enum class Symbol {
  kArtist, kAlbum, kTitle, kYear, kKbps, kTab, kRet, kTrackNumber, kTrackNumberXX,
  kGenre, kLength, kPref, kTotalLength, kTrackCount, kTotalSize, kCollection,
};

struct SymbolName {
  std::string_view text;
  Symbol symbol;
};

// In the order they are tried.
constexpr SymbolName kSymbols[] = {
    {"[artist]", Symbol::kArtist},           {"[album]", Symbol::kAlbum},
    {"[title]", Symbol::kTitle},             {"[year]", Symbol::kYear},
    {"[kbps]", Symbol::kKbps},               {"[tab]", Symbol::kTab},
    {"[ret]", Symbol::kRet},                 {"[track number]", Symbol::kTrackNumber},
    {"[track number xx]", Symbol::kTrackNumberXX}, {"[genre]", Symbol::kGenre},
    {"[length]", Symbol::kLength},           {"[pref]", Symbol::kPref},
    {"[t length]", Symbol::kTotalLength},    {"[track count]", Symbol::kTrackCount},
    {"[t size]", Symbol::kTotalSize},        {"[mmc]", Symbol::kCollection},
};

std::string formatted(const char* format, long long a, long long b = 0) {
  char text[64];
  std::snprintf(text, sizeof text, format, a, b);
  return text;
}

std::string numberOrEmpty(const char* format, long long value) {
  return value == 0 ? std::string() : formatted(format, value);
}

}  // namespace

std::size_t appendField(std::string& out, std::string_view value, bool html, std::string_view text,
                        std::size_t position) {
  if (position >= text.size() || text[position] != '{') {
    out.append(value);
    return position;
  }
  std::size_t at = position + 1;
  std::size_t width = 0;
  for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at)
    width = std::min<std::size_t>(width * 10 + static_cast<std::size_t>(text[at] - '0'), kMaxFieldWidth);
  const std::size_t close = text.find('}', at);
  const std::size_t after = close == std::string_view::npos ? text.size() : close + 1;
  if (width == 0) {
    out.append(value);
    return after;
  }
  const std::size_t start = out.size();
  if (value.size() >= width && value.size() > 3) {
    if (width >= 3) {
      out.append(value.substr(0, width - 3));
      out.append(".. ");
    } else {
      out.append(value.substr(0, width));
    }
  } else {
    out.append(value);
  }
  const std::string_view pad = html ? "&nbsp;" : " ";
  while (out.size() - start < width) out.append(pad);
  return after;
}

void expandTemplate(std::string& out, const TrackRecord* track, std::string_view text, bool html,
                    const ExportTotals& totals) {
  std::size_t at = 0;
  while (at < text.size()) {
    const char c = text[at];
    if (c == '\r' || c == '\n') {
      ++at;
      continue;
    }
    const SymbolName* found = nullptr;
    if (c == '[') {
      for (const SymbolName& s : kSymbols) {
        if (text.compare(at, s.text.size(), s.text) == 0) {
          found = &s;
          break;
        }
      }
    }
    if (!found) {
      // Copy the run up to the next place a symbol or a line break could be.
      const std::size_t next = text.find_first_of("[\r\n", at + 1);
      const std::size_t end = next == std::string_view::npos ? text.size() : next;
      out.append(text.substr(at, end - at));
      at = end;
      continue;
    }
    at += found->text.size();
    if (found->symbol == Symbol::kTab) {
      out.append(html ? "&nbsp;&nbsp;&nbsp;" : "\t");
      continue;
    }
    if (found->symbol == Symbol::kRet) {
      out.append(html ? "<br>\r\n" : "\r\n");
      continue;
    }
    std::string value;
    switch (found->symbol) {
      case Symbol::kTotalLength: value = totals.lengthText; break;
      case Symbol::kTrackCount: value = std::to_string(totals.trackCount); break;
      case Symbol::kTotalSize: value = totals.sizeText; break;
      case Symbol::kCollection: value = totals.collectionName; break;
      default:
        if (!track) break;
        switch (found->symbol) {
          case Symbol::kArtist: value = fieldText(track->artist); break;
          case Symbol::kAlbum: value = fieldText(track->album); break;
          case Symbol::kTitle: value = fieldText(track->title); break;
          case Symbol::kYear: value = numberOrEmpty("%lld", track->year); break;
          case Symbol::kKbps: value = numberOrEmpty("%lld", track->bitrateKbps); break;
          case Symbol::kTrackNumber: value = numberOrEmpty("%2lld", track->trackNumber); break;
          case Symbol::kTrackNumberXX: value = numberOrEmpty("%02lld", track->trackNumber); break;
          case Symbol::kGenre:
            if (totals.genres && totals.genres->exists()) value = totals.genres->genreText(track->genreIds);
            break;
          case Symbol::kLength:
            value = formatted("%lld:%02lld", track->lengthMs / 60000, (track->lengthMs % 60000) / 1000);
            break;
          case Symbol::kPref: value = formatted("%lld", track->preference); break;
          default: break;
        }
    }
    at = appendField(out, value, html, text, at);
  }
}

void expandTemplate(const TrackRecord* track, std::string& text, bool html, const ExportTotals& totals) {
  std::string out;
  out.reserve(text.size());
  expandTemplate(out, track, text, html, totals);
  text = std::move(out);
}

std::string totalLengthText(std::uint64_t seconds) {
  const unsigned long long h = seconds / 3600, m = (seconds % 3600) / 60, s = seconds % 60;
  char text[96];
  if (h > 0) {
    std::snprintf(text, sizeof text, "%llu hours %01llu minutes", h, m);
  } else if (m > 0) {
    std::snprintf(text, sizeof text, "%llu minutes %01llu seconds", m, s);
  } else {
    std::snprintf(text, sizeof text, "%llu seconds", s);
  }
  return text;
}

}  // namespace orvane
