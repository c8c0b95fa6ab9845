#pragma once
// What the Windows tests of adding and of the collection commands share: an EditorHost that
// records what the commands ask of the window, tagged WAV files, and answers for the dialogs.

#include <windows.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "editor/adding/editor_host.h"
#include "editor/collection/portable/track_collection.h"
#include "foundation/message_box.h"
#include "foundation/portable/text.h"
#include "testing/test_support.h"

namespace orvane::testing {

class TestHost : public EditorHost {
 public:
  HWND owner() const override { return nullptr; }
  std::vector<std::size_t> selectedRows() const override { return selection; }
  void selectRows(std::size_t first, std::size_t last) override {
    selection.clear();
    for (std::size_t i = first; i <= last; ++i) selection.push_back(i);
  }
  void clearSelection() override { selection.clear(); }
  void selectRowList(const std::vector<std::size_t>& rows) override { selection = rows; }
  void bringToForeground() override { ++foregrounds; }

  std::vector<std::size_t> selection;
  int foregrounds = 0;
};

// A short PCM file with a LIST/INFO tag of the fields given (empty ones left out).
inline bool writeTaggedWav(const std::string& path, const std::string& artist, const std::string& title,
                           const std::string& genre = {}) {
  auto u32 = [](std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(v >> (8 * i)));
  };
  auto u16 = [](std::string& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v));
    out.push_back(static_cast<char>(v >> 8));
  };
  std::string info = "INFO";
  auto field = [&](const char* id, const std::string& text) {
    if (text.empty()) return;
    info += id;
    u32(info, static_cast<std::uint32_t>(text.size() + 1));
    info += text;
    info.push_back('\0');
    if ((text.size() + 1) % 2 != 0) info.push_back('\0');
  };
  field("IART", artist);
  field("INAM", title);
  field("IGNR", genre);
  std::string body = "WAVE";
  body += "fmt ";
  u32(body, 16);
  u16(body, 1);
  u16(body, 1);
  u32(body, 8000);
  u32(body, 16000);
  u16(body, 2);
  u16(body, 16);
  body += "data";
  u32(body, 1600);
  body += std::string(1600, '\0');
  body += "LIST";
  u32(body, static_cast<std::uint32_t>(info.size()));
  body += info;
  std::string file = "RIFF";
  u32(file, static_cast<std::uint32_t>(body.size()));
  file += body;
  return writeFileBytes(path, file.data(), file.size());
}

// Answers every message box with answer and remembers what was asked.
class MessageRecorder {
 public:
  explicit MessageRecorder(int answer = IDOK) : answer_(answer) {
    setMessageBoxHook([this](HWND, const char* text, const char* caption, UINT type) {
      texts.emplace_back(text);
      captions.emplace_back(caption);
      types.push_back(type);
      return answer_;
    });
  }
  ~MessageRecorder() { setMessageBoxHook(nullptr); }
  MessageRecorder(const MessageRecorder&) = delete;
  MessageRecorder& operator=(const MessageRecorder&) = delete;
  void answer(int a) { answer_ = a; }

  std::vector<std::string> texts;
  std::vector<std::string> captions;
  std::vector<UINT> types;

 private:
  int answer_;
};

inline std::vector<std::string> pathsOf(const TrackCollection& collection) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < collection.size(); ++i) out.emplace_back(fieldText(collection.record(i).path));
  return out;
}

inline TrackRecord trackAt(const std::string& path, const char* artist = "") {
  TrackRecord record{};
  copyBounded(record.path, path);
  copyBounded(record.artist, artist);
  return record;
}

}  // namespace orvane::testing
