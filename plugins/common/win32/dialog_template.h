#pragma once
// A dialog template built in memory, because a plug-in library carries no resource script: the
// header words first, then one item per control (class atoms 0x0080 button, 0x0081 edit,
// 0x0082 static, 0x0085 combo box).

#include <windows.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace orvane::plugin {

class DialogTemplate {
 public:
  void align() {
    while (bytes_.size() % 4) bytes_.push_back(0);
  }
  void word(WORD w) { put(&w, sizeof w); }
  void dword(DWORD d) { put(&d, sizeof d); }
  void text(const wchar_t* s) { put(s, (std::wcslen(s) + 1) * sizeof(wchar_t)); }
  void put(const void* p, std::size_t n) {
    const auto* b = static_cast<const std::uint8_t*>(p);
    bytes_.insert(bytes_.end(), b, b + n);
  }
  // The dialog's own header, with the "MS Shell Dlg" font of 8 points.
  void header(DWORD style, WORD items, short cx, short cy, const wchar_t* title) {
    dword(style | DS_SETFONT);
    dword(0);
    word(items);
    word(0);
    word(0);
    word(static_cast<WORD>(cx));
    word(static_cast<WORD>(cy));
    word(0);  // no menu
    word(0);  // standard class
    text(title);
    word(8);
    text(L"MS Shell Dlg");
  }
  void item(DWORD style, short x, short y, short cx, short cy, WORD id, WORD classAtom, const wchar_t* title) {
    align();
    dword(style | WS_CHILD | WS_VISIBLE);
    dword(0);
    word(static_cast<WORD>(x));
    word(static_cast<WORD>(y));
    word(static_cast<WORD>(cx));
    word(static_cast<WORD>(cy));
    word(id);
    word(0xFFFF);
    word(classAtom);
    text(title);
    word(0);
  }
  LPCDLGTEMPLATEA get() const { return reinterpret_cast<LPCDLGTEMPLATEA>(bytes_.data()); }

 private:
  std::vector<std::uint8_t> bytes_;
};

}  // namespace orvane::plugin
