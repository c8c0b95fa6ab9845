// Times the real Editor window over a collection of 200,000 tracks: opening to the first painted
// list (in-process and as Editor.exe), a header-click sort, a search keystroke and a page of rows.
#include <windows.h>
#include <commctrl.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "editor/app/editor_dialog.h"
#include "foundation/player_link.h"
#include "foundation/portable/text.h"
#include "foundation/settings_store.h"
#include "foundation/standard_paths.h"
#include "testing/win32/test_support.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr std::size_t kTracks = 200000;

double msSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void report(const char* what, double ms, double targetMs) {
  std::printf("%-44s %9.1f ms   (target %.0f ms)%s\n", what, ms, targetMs, ms <= targetMs ? "" : "  OVER");
}

std::vector<orvane::TrackRecord> makeCollection() {
  std::vector<orvane::TrackRecord> records(kTracks);
  for (std::size_t i = 0; i < kTracks; ++i) {
    orvane::TrackRecord& r = records[i];
    char text[128];
    std::snprintf(text, sizeof(text), "Artist %05zu", (i * 7919) % 20000);
    orvane::copyBounded(r.artist, text);
    std::snprintf(text, sizeof(text), "Title %06zu of the collection", (i * 104729) % kTracks);
    orvane::copyBounded(r.title, text);
    std::snprintf(text, sizeof(text), "Album %04zu", (i * 31) % 9000);
    orvane::copyBounded(r.album, text);
    std::snprintf(text, sizeof(text), "C:\\Music\\Folder %03zu\\Track %06zu.mp3", i % 500, i);
    orvane::copyBounded(r.path, text);
    r.trackNumber = static_cast<std::uint8_t>(i % 20 + 1);
    r.lengthMs = static_cast<std::uint32_t>(120000 + i % 240000);
    r.fileSize = static_cast<std::uint32_t>(2000000 + i * 13 % 8000000);
    r.bitrateKbps = 192;
    r.sampleRate = 44100;
    r.channels = 2;
    r.preference = static_cast<std::uint8_t>(i % 10);
    r.volumeBoost = static_cast<std::int16_t>(i % 3 == 0 ? orvane::kVolumeBoostAuto : 300 + i % 400);
  }
  return records;
}

BOOL CALLBACK findWindow(HWND window, LPARAM data) {
  auto* found = reinterpret_cast<std::pair<DWORD, HWND>*>(data);
  DWORD process = 0;
  ::GetWindowThreadProcessId(window, &process);
  if (process == found->first && ::IsWindowVisible(window)) {
    found->second = window;
    return FALSE;
  }
  return TRUE;
}

}  // namespace

int main() {
  using namespace orvane;
  testing::TempFolder install;
  if (!testing::copyFolder(testing::installDir() + "Skins", install.file("Skins"))) {
    std::printf("no built skins in %s\n", testing::installDir().c_str());
    return 1;
  }
  testing::CleanSettings clean(install.path());
  openCommonSet();
  const std::vector<TrackRecord> records = makeCollection();
  paths::PathBuffer collection;
  paths::collectionFile(collection);
  testing::writeFileBytes(collection, records.data(), records.size() * sizeof(TrackRecord));
  std::printf("Editor over %zu tracks\n", kTracks);

  auto start = Clock::now();
  auto dialog = std::make_unique<EditorDialog>(EditorDialog::Options{});
  dialog->open(::GetModuleHandleA(nullptr));
  HWND list = dialog->trackList();
  ::UpdateWindow(dialog->hwnd());
  ::UpdateWindow(list);
  report("open to first painted list (in-process)", msSince(start), 1500);

  HWND header = ListView_GetHeader(list);
  RECT item{};
  Header_GetItemRect(header, 2, &item);  // Track
  const LPARAM at = MAKELPARAM((item.left + item.right) / 2, (item.top + item.bottom) / 2);
  start = Clock::now();
  ::SendMessageA(header, WM_LBUTTONDOWN, MK_LBUTTON, at);
  ::SendMessageA(header, WM_LBUTTONUP, 0, at);
  ::UpdateWindow(list);
  report("header click sort (Track) and repaint", msSince(start), 300);

  HWND edit = ::GetWindow(dialog->searchBox(), GW_CHILD);
  const std::string typed = "zz no such words";  // no match: every keystroke scans all records
  start = Clock::now();
  for (char c : typed) ::SendMessageA(edit, WM_CHAR, static_cast<unsigned char>(c), 1);
  report("search keystroke without a match (mean)", msSince(start) / static_cast<double>(typed.size()), 20);
  ::SetWindowTextA(edit, "");
  const std::string late = "title 199";
  start = Clock::now();
  for (char c : late) ::SendMessageA(edit, WM_CHAR, static_cast<unsigned char>(c), 1);
  report("search keystroke with a match (mean)", msSince(start) / static_cast<double>(late.size()), 20);

  constexpr int kPaints = 20;
  start = Clock::now();
  for (int i = 0; i < kPaints; ++i) {
    ::InvalidateRect(list, nullptr, FALSE);
    ::UpdateWindow(list);
  }
  std::printf("  (%d rows on a page)\n", ListView_GetCountPerPage(list));
  report("painting a full page of rows (mean)", msSince(start) / kPaints, 16);

  // The window's own part of that: the owner-draw messages alone, into a memory picture.
  {
    HDC screen = ::GetDC(nullptr);
    HDC dc = ::CreateCompatibleDC(screen);
    HBITMAP bitmap = ::CreateCompatibleBitmap(screen, 1600, 40);
    ::ReleaseDC(nullptr, screen);
    HGDIOBJ old = ::SelectObject(dc, bitmap);
    const int rows = ListView_GetCountPerPage(list);
    start = Clock::now();
    for (int row = 0; row < rows; ++row) {
      DRAWITEMSTRUCT draw{};
      draw.CtlType = ODT_LISTVIEW;
      draw.itemID = static_cast<UINT>(row);
      draw.itemAction = ODA_DRAWENTIRE;
      draw.hwndItem = list;
      draw.hDC = dc;
      ListView_GetItemRect(list, row, &draw.rcItem, LVIR_BOUNDS);
      ::OffsetRect(&draw.rcItem, 0, -draw.rcItem.top);
      ::SendMessageA(dialog->hwnd(), WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&draw));
    }
    report("  of which drawing the rows' cells", msSince(start), 16);
    ::SelectObject(dc, old);
    ::DeleteObject(bitmap);
    ::DeleteDC(dc);
  }
  dialog->destroyWindow();
  dialog.reset();

  // The program itself, from its start to its visible window.
  const std::string editor = testing::besideThisProgram("Editor.exe");
  start = Clock::now();
  HANDLE process = testing::startProcess(editor);
  if (process) {
    std::pair<DWORD, HWND> found{::GetProcessId(process), nullptr};
    testing::pumpUntil([&] {
      ::EnumWindows(&findWindow, reinterpret_cast<LPARAM>(&found));
      return found.second != nullptr;
    }, std::chrono::seconds(60));
    if (found.second) {
      ::UpdateWindow(found.second);
      report("Editor.exe start to visible window", msSince(start), 1500);
      commonSet().evtOvClose.set();
    }
    testing::endProcess(process, std::chrono::seconds(60));
    ::CloseHandle(process);
    commonSet().evtOvClose.reset();
  }
  return 0;
}
