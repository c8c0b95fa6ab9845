// The shared skinned list under Wine: scrolling limits, arrows, wheel, thumb, check boxes and
// selection, driven with mouse messages on a real skinned window.
#include <gtest/gtest.h>

#include "skin/skinned_list.h"
#include "skin/skinned_window.h"
#include "skin/tests/skin_fixtures.h"

namespace orvane {
namespace {

using namespace std::chrono_literals;
using skintest::SkinFolder;

constexpr COLORREF kText = RGB(255, 255, 255);
constexpr COLORREF kHighlight = RGB(255, 200, 0);
constexpr COLORREF kChecked = RGB(0, 200, 0);
constexpr COLORREF kUnchecked = RGB(90, 90, 90);

LPARAM at(int x, int y) { return MAKELPARAM(x, y); }

// The list fills (20, 20)-(220, 160): arrows 10 x 10 at the right edge, so the text area is
// (20, 20)-(208, 160) with 10 rows of 14 pixels, and the thumb track runs from y = 30 to 150.
class ListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    skin_.writeBmp("Default", "L\\backdrop.bmp", 300, 200, skintest::solid(RGB(20, 20, 60)));
    skin_.writeBmp("Default", "L\\Up.bmp", 10, 10, skintest::solid(RGB(0, 0, 255)));
    skin_.writeBmp("Default", "L\\Down.bmp", 10, 10, skintest::solid(RGB(0, 0, 200)));
    skin_.writeBmp("Default", "L\\NoCheck.bmp", 8, 8, skintest::solid(kUnchecked));
    skin_.writeBmp("Default", "L\\Checked.bmp", 8, 8, skintest::solid(kChecked));
    SkinnedWindowArgs args;
    args.className = "SkinListTest";
    args.exStyle = WS_EX_TOOLWINDOW;
    args.x = 200;
    args.y = 200;
    ASSERT_TRUE(window_.create(args));
    ASSERT_TRUE(window_.loadBackdrop("L\\backdrop.bmp"));
    SkinnedListArgs list;
    list.area = {20, 20, 220, 160};
    list.upArrow = "L\\Up.bmp";
    list.downArrow = "L\\Down.bmp";
    list.uncheckedBox = "L\\NoCheck.bmp";
    list.checkedBox = "L\\Checked.bmp";
    list.textColour = kText;
    list.highlightColour = kHighlight;
    list_ = std::make_unique<SkinnedList>(window_, list);
    window_.show();
  }
  void TearDown() override {
    list_.reset();
    window_.destroy();
  }

  void fill(int rows) {
    std::vector<std::string> texts;
    for (int i = 0; i < rows; ++i) texts.push_back("Row " + std::to_string(i + 1));
    list_->setRows(texts);
  }
  void send(UINT message, LPARAM where, WPARAM keys = 0) { ::SendMessageA(window_.hwnd(), message, keys, where); }
  void click(int x, int y) {
    send(WM_LBUTTONDOWN, at(x, y), MK_LBUTTON);
    send(WM_LBUTTONUP, at(x, y));
  }
  COLORREF shown(int x, int y) { return testing::WindowPicture(window_.hwnd()).pixel(x, y); }
  static int rowMiddle(int visibleRow) { return 20 + visibleRow * 14 + 7; }

  SkinFolder skin_;
  SkinnedWindow window_;
  std::unique_ptr<SkinnedList> list_;
};

TEST_F(ListTest, ScrollingStaysWithinTheList) {
  fill(25);
  EXPECT_EQ(list_->visibleRows(), 10);
  struct Case {
    int wanted, first;
    const char* shows;
  } cases[] = {
      {100, 15, "the last page ends with the last row"},
      {-5, 0, "no row before the first"},
      {7, 7, "anywhere between"},
  };
  for (const auto& c : cases) {
    list_->scrollTo(c.wanted);
    EXPECT_EQ(list_->firstVisibleRow(), c.first) << c.shows;
  }
  fill(5);
  EXPECT_EQ(list_->firstVisibleRow(), 0);  // the shorter list pulls back to the top
  EXPECT_FALSE(list_->scrollBy(3));
  EXPECT_EQ(list_->firstVisibleRow(), 0);
}

TEST_F(ListTest, ArrowsAndWheelScroll) {
  fill(25);
  click(215, 155);  // down arrow
  EXPECT_EQ(list_->firstVisibleRow(), 1);
  click(215, 25);  // up arrow
  click(215, 25);
  EXPECT_EQ(list_->firstVisibleRow(), 0);
  send(WM_MOUSEWHEEL, 0, MAKEWPARAM(0, -240));  // towards the user: down
  EXPECT_EQ(list_->firstVisibleRow(), 2);
  send(WM_MOUSEWHEEL, 0, MAKEWPARAM(0, 60));  // part of a notch still scrolls one row
  EXPECT_EQ(list_->firstVisibleRow(), 1);
}

TEST_F(ListTest, HeldArrowKeepsScrolling) {
  fill(40);
  POINT p{215, 155};
  ::ClientToScreen(window_.hwnd(), &p);
  ::SetCursorPos(p.x, p.y);
  send(WM_LBUTTONDOWN, at(215, 155), MK_LBUTTON);
  EXPECT_TRUE(testing::pumpUntil([&] { return list_->firstVisibleRow() >= 4; }, 5s));
  send(WM_LBUTTONUP, at(215, 155));
  int after = list_->firstVisibleRow();
  testing::pumpUntil([] { return false; }, 250ms);
  EXPECT_EQ(list_->firstVisibleRow(), after);
}

TEST_F(ListTest, ThumbDragsAndPages) {
  fill(25);
  RECT thumb = list_->thumbRect();
  EXPECT_EQ(thumb.top, 30);
  EXPECT_EQ(thumb.bottom, 30 + 10 * 120 / 25);
  EXPECT_EQ(shown(thumb.left, 40), kText);  // its frame, in the text colour
  send(WM_LBUTTONDOWN, at(215, 40), MK_LBUTTON);
  EXPECT_EQ(shown(thumb.left, 40), kHighlight);  // dragged: highlighted
  send(WM_MOUSEMOVE, at(215, 100), MK_LBUTTON);
  EXPECT_EQ(list_->firstVisibleRow(), (100 - 10 - 30) * 25 / 120);
  send(WM_MOUSEMOVE, at(215, 400), MK_LBUTTON);
  EXPECT_EQ(list_->firstVisibleRow(), 15);  // limited
  send(WM_LBUTTONUP, at(215, 400));
  EXPECT_FALSE(window_.isMoving());
  EXPECT_NE(::GetCapture(), window_.hwnd());

  list_->scrollTo(0);
  click(215, 145);  // the track below the thumb: a page down
  EXPECT_EQ(list_->firstVisibleRow(), 10);
  click(215, 32);  // above it: a page up
  EXPECT_EQ(list_->firstVisibleRow(), 0);

  fill(0);
  EXPECT_EQ(list_->thumbRect().bottom, 0);  // an empty list has no thumb
  EXPECT_NE(shown(thumb.left, 40), kText);
}

TEST_F(ListTest, CheckBoxesToggleAndRowsSelect) {
  fill(3);
  std::vector<std::pair<int, bool>> checks;
  std::vector<int> selected, activated;
  list_->onCheck = [&](int row, bool on) { checks.push_back({row, on}); };
  list_->onSelect = [&](int row) { selected.push_back(row); };
  list_->onActivate = [&](int row) { activated.push_back(row); };

  EXPECT_EQ(shown(23, rowMiddle(1)), kUnchecked);
  click(23, rowMiddle(1));
  EXPECT_TRUE(list_->isChecked(1));
  EXPECT_EQ(shown(23, rowMiddle(1)), kChecked);
  click(23, rowMiddle(1));
  EXPECT_FALSE(list_->isChecked(1));
  EXPECT_EQ(checks, (std::vector<std::pair<int, bool>>{{1, true}, {1, false}}));
  EXPECT_TRUE(selected.empty());  // the box toggles; it does not choose the row

  click(100, rowMiddle(2));
  EXPECT_EQ(list_->selectedIndex(), 2);
  EXPECT_FALSE(list_->isChecked(2));
  EXPECT_EQ(shown(20, 20 + 2 * 14), kHighlight);  // the selected row's frame
  click(100, rowMiddle(2));
  EXPECT_EQ(selected, (std::vector<int>{2, 2}));
  EXPECT_EQ(activated, (std::vector<int>{2}));  // the second release in time

  click(100, rowMiddle(5));  // below the last row: nothing
  EXPECT_EQ(list_->selectedIndex(), 2);
  EXPECT_EQ(selected.size(), 2u);
  EXPECT_FALSE(window_.isMoving());  // presses in the list never move the window
}

TEST_F(ListTest, HoverAndRightClick) {
  fill(12);
  list_->scrollTo(2);
  send(WM_MOUSEMOVE, at(100, rowMiddle(3)));
  EXPECT_EQ(list_->hoverIndex(), 5);
  send(WM_MOUSEMOVE, at(250, 180));
  EXPECT_EQ(list_->hoverIndex(), -1);
  int row = -1;
  POINT where{};
  list_->onRightClick = [&](int r, POINT p) { row = r, where = p; };
  send(WM_RBUTTONDOWN, at(100, rowMiddle(0)), MK_RBUTTON);
  send(WM_RBUTTONUP, at(100, rowMiddle(0)));
  EXPECT_EQ(row, 2);
  EXPECT_EQ(list_->selectedIndex(), 2);
  POINT expected{100, rowMiddle(0)};
  ::ClientToScreen(window_.hwnd(), &expected);
  EXPECT_EQ(where.x, expected.x);
  EXPECT_EQ(where.y, expected.y);
}

}  // namespace
}  // namespace orvane
