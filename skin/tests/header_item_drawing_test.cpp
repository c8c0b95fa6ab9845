// A themed header's items drawn from the checked picture under Wine: what the header shows is, pixel
// for pixel, what it draws itself, for text aligned each way, cut short, absent, and for the items
// it keeps drawing itself.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>
#include <uxtheme.h>

#include <vector>

#include "foundation/unique_handle.h"
#include "skin/header_item_drawing.h"
#include "testing/test_support.h"

namespace orvane {
namespace {

HeaderItemDrawing* drawing = nullptr;  // answers the header's drawing notices while set
int drawnItems = 0;

LRESULT CALLBACK parentProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NOTIFY && drawing && reinterpret_cast<NMHDR*>(lParam)->code == NM_CUSTOMDRAW) {
    const LRESULT answer = drawing->onCustomDraw(*reinterpret_cast<NMCUSTOMDRAW*>(lParam));
    if (answer == CDRF_SKIPDEFAULT) ++drawnItems;
    return answer;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

struct Item {
  const char* text;
  int format;
  int width;
  bool drawnByPicture;
};

class HeaderItemDrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&controls);
    parent_ = testing::createTestPopup("HeaderItemDrawingTest", parentProc, 900, 60);
    ASSERT_NE(parent_, nullptr);
    // As a report list view makes its header.
    header_ = CreateWindowExW(0, WC_HEADERW, L"", WS_CHILD | WS_VISIBLE | HDS_BUTTONS | HDS_DRAGDROP | HDS_FULLDRAG, 0,
                              0, 900, 17, parent_, nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(header_, nullptr);
    font_.reset(CreateFontA(-11, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                            CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, "MS Sans Serif"));
    SendMessageA(header_, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
    SetCursorPos(1590, 1190);
  }
  void TearDown() override {
    drawing = nullptr;
    DestroyWindow(parent_);
  }

  void add(const std::vector<Item>& items) {
    for (const Item& item : items) {
      HDITEMA column{};
      column.mask = HDI_TEXT | HDI_FORMAT | HDI_WIDTH;
      column.fmt = item.format;
      column.cxy = item.width;
      column.pszText = const_cast<char*>(item.text);
      SendMessageA(header_, HDM_INSERTITEMA, Header_GetItemCount(header_), reinterpret_cast<LPARAM>(&column));
    }
  }

  // The header drawn by itself, then through the picture: the same pixels, and how many items
  // the picture drew.
  int drawnThroughThePicture(const char* what) {
    drawing = nullptr;
    const testing::WindowPicture itself(header_);
    HeaderItemDrawing picture;
    drawing = &picture;
    drawnItems = 0;
    const testing::WindowPicture through(header_);
    drawing = nullptr;
    int differ = 0;
    POINT first{};
    for (int y = 0; y < itself.height(); ++y)
      for (int x = 0; x < itself.width(); ++x)
        if (itself.pixel(x, y) != through.pixel(x, y) && differ++ == 0) first = {x, y};
    EXPECT_GT(itself.width(), 0);
    EXPECT_EQ(differ, 0) << what << ": the first at " << first.x << "," << first.y;
    return drawnItems;
  }

  HWND parent_ = nullptr;
  HWND header_ = nullptr;
  UniqueFont font_;
};

TEST_F(HeaderItemDrawingTest, ItemsLookAsTheHeaderDrawsThemItself) {
  if (!GetWindowTheme(header_)) GTEST_SKIP() << "no theme on the header";
  const std::vector<Item> items = {
      {"", HDF_LEFT | HDF_STRING, 24, true},
      {"Artist", HDF_LEFT | HDF_STRING, 150, true},
      {"Length", HDF_RIGHT | HDF_STRING, 64, true},
      {"Year", HDF_CENTER | HDF_STRING, 90, true},
      {"A title far too long for its column", HDF_LEFT | HDF_STRING, 80, true},
      {"Bitrate far too long", HDF_RIGHT | HDF_STRING, 52, true},
      {"Sorted", HDF_LEFT | HDF_STRING | HDF_SORTUP, 90, false},
      {"x", HDF_LEFT | HDF_STRING, 1, false},  // narrower than the theme's margins
      {"Path", HDF_LEFT | HDF_STRING, 200, true},
  };
  add(items);
  int expected = 0;
  for (const Item& item : items) expected += item.drawnByPicture ? 1 : 0;
  EXPECT_EQ(drawnThroughThePicture("at rest"), expected);

  // The item under the cursor may show hot: the header draws it.
  RECT artist{};
  Header_GetItemRect(header_, 1, &artist);
  POINT over{artist.left + 30, artist.top + 5};
  ClientToScreen(header_, &over);
  SetCursorPos(over.x, over.y);
  EXPECT_EQ(drawnThroughThePicture("the cursor over Artist"), expected - 1);
  SetCursorPos(1590, 1190);

  // A taller header makes and checks a picture of its own height.
  SetWindowPos(header_, nullptr, 0, 0, 900, 24, SWP_NOZORDER);
  EXPECT_EQ(drawnThroughThePicture("24 pixels high"), expected);
}

}  // namespace
}  // namespace orvane
