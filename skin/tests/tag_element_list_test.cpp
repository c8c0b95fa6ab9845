// The tag element list under Wine: what each kind of row draws, the keys, the three buttons and
// their question, link rows, the in-place editors and the control's end, on a real window.
#include <gtest/gtest.h>

#include <memory>

#include "foundation/message_box.h"
#include "skin/tag_element_list.h"
#include "testing/test_support.h"

namespace orvane {
namespace {

constexpr int kNameWidth = 120;
constexpr RECT kArea{10, 10, 410, 250};

bool isWhite(COLORREF c) { return c == RGB(255, 255, 255); }
bool isNavy(COLORREF c) { return GetRValue(c) < 40 && GetGValue(c) < 40 && GetBValue(c) > 90 && GetBValue(c) < 170; }
bool isBlue(COLORREF c) { return GetRValue(c) < 90 && GetGValue(c) < 90 && GetBValue(c) > 180; }
bool isGrey(COLORREF c) {
  return std::abs(GetRValue(c) - GetGValue(c)) < 12 && std::abs(GetGValue(c) - GetBValue(c)) < 12 && GetRValue(c) > 90 &&
         GetRValue(c) < 200;
}
bool isDarkRed(COLORREF c) { return GetRValue(c) > 80 && GetGValue(c) < 60 && GetBValue(c) < 60; }
bool isDark(COLORREF c) { return GetRValue(c) < 90 && GetGValue(c) < 90 && GetBValue(c) < 90; }

HICON solidIcon(COLORREF colour) {
  HDC screen = ::GetDC(nullptr);
  HBITMAP colourBits = ::CreateCompatibleBitmap(screen, 16, 16);
  HDC dc = ::CreateCompatibleDC(screen);
  HGDIOBJ old = ::SelectObject(dc, colourBits);
  RECT all{0, 0, 16, 16};
  HBRUSH brush = ::CreateSolidBrush(colour);
  ::FillRect(dc, &all, brush);
  ::DeleteObject(brush);
  ::SelectObject(dc, old);
  ::DeleteDC(dc);
  ::ReleaseDC(nullptr, screen);
  const BYTE zeros[16 * 16 / 8] = {};
  HBITMAP mask = ::CreateBitmap(16, 16, 1, 1, zeros);  // all opaque
  ICONINFO info{TRUE, 0, 0, mask, colourBits};
  HICON icon = ::CreateIconIndirect(&info);
  ::DeleteObject(mask);
  ::DeleteObject(colourBits);
  return icon;
}

class TagElementListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WNDCLASSEXA windowClass{sizeof(windowClass)};
    windowClass.lpfnWndProc = ::DefWindowProcA;
    windowClass.hInstance = ::GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "TagElementListTestParent";
    windowClass.hbrBackground = static_cast<HBRUSH>(::GetStockObject(LTGRAY_BRUSH));
    ::RegisterClassExA(&windowClass);
    parent_ = ::CreateWindowExA(WS_EX_TOOLWINDOW, "TagElementListTestParent", "Tags", WS_POPUP | WS_VISIBLE, 100, 100, 440,
                                300, nullptr, nullptr, ::GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(parent_, nullptr);
    icons_[0] = solidIcon(RGB(200, 0, 200));
    icons_[1] = solidIcon(RGB(0, 200, 0));
    make(true);
  }
  void TearDown() override {
    setMessageBoxHook(nullptr);
    list_.reset();
    if (parent_) ::DestroyWindow(parent_);
    for (HICON icon : icons_) ::DestroyIcon(icon);
  }
  void make(bool buttons) {
    list_.reset();
    TagElementListArgs args;
    args.parent = parent_;
    args.area = kArea;
    args.nameWidth = kNameWidth;
    args.buttons = buttons;
    args.checkIcons[0] = icons_[0];
    args.checkIcons[1] = icons_[1];
    args.openLink = [this](const std::string& path) { opened_.push_back(path); };
    list_ = std::make_unique<TagElementList>(args);
    ASSERT_NE(list_->list(), nullptr);
  }
  int add(const std::string& name, const std::string& value, int kind) {
    return list_->addRow({.name = name, .value = value, .kind = kind});
  }
  RECT rowRect(int index) const {
    RECT r{};
    ::SendMessageA(list_->list(), LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&r));
    return r;
  }
  // Whether some pixel of the row between x0 and x1 satisfies test.
  template <typename Test>
  bool rowHas(const testing::WindowPicture& picture, int index, int x0, int x1, Test test) const {
    const RECT r = rowRect(index);
    for (int y = r.top + 1; y < r.bottom - 1; ++y) {
      for (int x = x0; x < x1; ++x) {
        if (test(picture.pixel(x, y))) return true;
      }
    }
    return false;
  }
  std::vector<std::string> names() const {
    std::vector<std::string> all;
    for (int i = 0; i < list_->count(); ++i) all.push_back(list_->row(i).name);
    return all;
  }
  void click(HWND button) { ::SendMessageA(button, BM_CLICK, 0, 0); }

  HWND parent_ = nullptr;
  HICON icons_[2] = {};
  std::unique_ptr<TagElementList> list_;
  std::vector<std::string> opened_;
};

TEST_F(TagElementListTest, EachKindOfRowDrawsItsOwnWay) {
  add("ID Tag", "", kTagRowHeadingBold);                   // 0
  add("ARTIST", "Tallow Bay", kTagRowDeletable);           // 1
  add("File", "C:\\Music\\Lanterns.mp3", kTagRowLink);     // 2
  list_->addRow({.name = "TITLE", .value = "Lanterns", .note = "Different", .kind = kTagRowDeletable});  // 3
  add("Has Tag", kTagValueHidden, kTagRowCheck);           // 4
  add("Writable", "1", kTagRowCheck);                      // 5
  add("Hidden", kTagValueHidden, kTagRowPlain);            // 6
  const int width = kArea.right - kArea.left - 4;
  testing::WindowPicture picture(list_->list());

  // The heading is centred: nothing at the row's left, text in its middle.
  EXPECT_FALSE(rowHas(picture, 0, 0, 60, isDark));
  EXPECT_TRUE(rowHas(picture, 0, width / 2 - 30, width / 2 + 30, isDark));
  // Names in black in the name column, values in grey beside it, links in blue.
  EXPECT_TRUE(rowHas(picture, 1, 22, kNameWidth, isDark));
  EXPECT_FALSE(rowHas(picture, 1, 0, 21, isDark)) << "a deletable row's name starts 22 pixels in";
  EXPECT_TRUE(rowHas(picture, 1, kNameWidth + 2, width, isGrey));
  EXPECT_TRUE(rowHas(picture, 2, kNameWidth + 2, width, isBlue));
  EXPECT_FALSE(rowHas(picture, 2, kNameWidth + 2, width, isGrey));
  // The note ends 20 pixels before the right edge, in dark red.
  EXPECT_TRUE(rowHas(picture, 3, width - 90, width - 20, isDarkRed));
  EXPECT_FALSE(rowHas(picture, 3, width - 19, width, isDarkRed));
  // Check rows: the first icon for -2, the second otherwise; a hidden value draws nothing.
  EXPECT_EQ(picture.pixel(kNameWidth + 2 + 8, rowRect(4).top + 8), RGB(200, 0, 200));
  EXPECT_EQ(picture.pixel(kNameWidth + 2 + 8, rowRect(5).top + 8), RGB(0, 200, 0));
  EXPECT_FALSE(rowHas(picture, 6, kNameWidth, width, [](COLORREF c) { return !isWhite(c); }));

  // A selected row: its name column navy with white text, the note no longer shown.
  list_->select(3);
  testing::WindowPicture selected(list_->list());
  EXPECT_TRUE(isNavy(selected.pixel(kNameWidth - 10, rowRect(3).top + 5)));
  EXPECT_TRUE(rowHas(selected, 3, 22, 60, isWhite));
  EXPECT_FALSE(rowHas(selected, 3, width - 90, width - 20, isDarkRed));
}

TEST_F(TagElementListTest, NamesLongerThanTheColumnAreCut) {
  add("A NAME FAR TOO LONG FOR THE NAME COLUMN", kTagValueHidden, kTagRowDeletable);
  add("SHORT", kTagValueHidden, kTagRowDeletable);
  const std::string cut = list_->shownName(0);
  ASSERT_GE(cut.size(), 4u);
  EXPECT_EQ(cut.substr(cut.size() - 3), "...");
  EXPECT_EQ(std::string("A NAME FAR TOO LONG FOR THE NAME COLUMN").rfind(cut.substr(0, cut.size() - 3), 0), 0u);
  EXPECT_EQ(list_->shownName(1), "SHORT");
  // Nothing of the name reaches into the value column.
  testing::WindowPicture picture(list_->list());
  EXPECT_TRUE(rowHas(picture, 0, 22, kNameWidth - 5, isDark));
  EXPECT_FALSE(rowHas(picture, 0, kNameWidth - 4, kNameWidth + 40, isDark));
}

TEST_F(TagElementListTest, UpAndDownKeysMoveTheSelectionWithinTheRows) {
  for (const char* name : {"ARTIST", "TITLE", "ALBUM"}) add(name, "x", kTagRowDeletable);
  list_->select(0);
  const auto key = [&](WPARAM vk, int expected) {
    ::SendMessageA(list_->list(), WM_KEYDOWN, vk, 0);
    testing::pumpUntil([&] { return list_->selectedIndex() == expected; }, std::chrono::milliseconds(500));
    EXPECT_EQ(list_->selectedIndex(), expected);
  };
  key(VK_UP, 0);  // not before the first
  key(VK_DOWN, 1);
  key(VK_DOWN, 2);
  key(VK_DOWN, 2);  // not beyond the last
  key(VK_UP, 1);
  EXPECT_EQ(::SendMessageA(list_->list(), LB_GETCURSEL, 0, 0), 1);
}

TEST_F(TagElementListTest, DeleteSelectedRemovesOnlyElementRows) {
  struct Case {
    int kind;
    bool removed;
    const char* why;
  } cases[] = {
      {kTagRowPlain, false, "a plain row is not the user's to delete"},
      {kTagRowHeadingBold, false, "headings stay"},
      {kTagRowHeading, false, "headings stay"},
      {kTagRowFlat, false, "an unindented row stays"},
      {kTagRowDeletable, true, "5 is the first deletable kind"},
      {9, true, "inside the deletable band"},
      {kTagRowLink, false, "the link row is the exception"},
      {kTagRowDeletableLast, true, "12 is the last deletable kind"},
      {kTagRowCheck, false, "check rows stay"},
  };
  for (const Case& c : cases) {
    list_->clear();
    add("BEFORE", "1", kTagRowPlain);
    add("ROW", "2", c.kind);
    list_->select(1);
    click(list_->deleteSelectedButton());
    EXPECT_EQ(list_->count(), c.removed ? 1 : 2) << c.why << " (kind " << c.kind << ")";
  }
}

TEST_F(TagElementListTest, DeleteAllAsksFirstAndKeepsHeadingsAndLinks) {
  add("ID Tag", "", kTagRowHeadingBold);
  add("ARTIST", "Tallow Bay", kTagRowDeletable);
  add("File", "C:\\Music\\x.mp3", kTagRowLink);
  add("TITLE", "Lanterns", 7);
  add("File Details", "", kTagRowHeading);
  add("COMMENT", "late", kTagRowDeletableLast);
  int asked = 0;
  int answer = IDNO;
  setMessageBoxHook([&](HWND, const char* text, const char* caption, UINT type) {
    ++asked;
    EXPECT_STREQ(text, "Remove All ID Tags?");
    EXPECT_STREQ(caption, "Orvane - ID Tag");
    EXPECT_EQ(type & MB_TYPEMASK, static_cast<UINT>(MB_YESNO));
    EXPECT_EQ(type & MB_ICONMASK, static_cast<UINT>(MB_ICONQUESTION));
    return answer;
  });
  list_->select(3);
  const std::vector<std::string> before = names();
  click(list_->deleteAllButton());
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(names(), before) << "No changes nothing";
  EXPECT_EQ(list_->selectedIndex(), 3);

  answer = IDYES;
  click(list_->deleteAllButton());
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(names(), (std::vector<std::string>{"ID Tag", "File", "File Details"}));
  EXPECT_EQ(list_->selectedIndex(), 0);
}

TEST_F(TagElementListTest, CreateNewAsksTheOwnerForTheRow) {
  int made = 0;
  list_->onCreateNew = [&] {
    ++made;
    const int row = list_->addRow({.name = "New Element " + std::to_string(made), .kind = kTagRowDeletable,
                                   .onChange = [](const std::string&) {}});
    list_->beginEdit(row);
  };
  click(list_->createNewButton());
  click(list_->createNewButton());
  EXPECT_EQ(names(), (std::vector<std::string>{"New Element 1", "New Element 2"}));
  EXPECT_EQ(list_->selectedIndex(), 1);
  ASSERT_NE(list_->editor(), nullptr);
  EXPECT_EQ(::GetFocus(), list_->editor());
}

TEST_F(TagElementListTest, ButtonsSitBelowTheListInTheirPlaces) {
  struct Case {
    HWND button;
    int offset, width;
    const char* text;
  } cases[] = {{list_->createNewButton(), 0, 75, "Create New"},
               {list_->deleteSelectedButton(), 78, 95, "Delete Selected"},
               {list_->deleteAllButton(), 175, 75, "Delete All"}};
  for (const Case& c : cases) {
    ASSERT_NE(c.button, nullptr) << c.text;
    RECT r{};
    ::GetWindowRect(c.button, &r);
    ::MapWindowPoints(nullptr, parent_, reinterpret_cast<POINT*>(&r), 2);
    EXPECT_EQ(r.left, kArea.left + c.offset) << c.text;
    EXPECT_EQ(r.top, kArea.bottom + 1) << c.text;
    EXPECT_EQ(r.right - r.left, c.width) << c.text;
    EXPECT_EQ(r.bottom - r.top, 20) << c.text;
    char text[32] = "";
    ::GetWindowTextA(c.button, text, sizeof(text));
    EXPECT_STREQ(text, c.text);
  }
  make(false);
  EXPECT_EQ(list_->createNewButton(), nullptr);
  EXPECT_EQ(list_->deleteAllButton(), nullptr);
}

TEST_F(TagElementListTest, LinkRowsOpenOnADoubleClickRightOfTheNameColumn) {
  add("ARTIST", "Tallow Bay", kTagRowDeletable);
  add("File", "C:\\Music\\Lanterns.mp3", kTagRowLink);
  const auto doubleClick = [&](int x, int row) {
    const RECT r = rowRect(row);
    const LPARAM at = MAKELPARAM(x, (r.top + r.bottom) / 2);
    ::SendMessageA(list_->list(), WM_LBUTTONDOWN, MK_LBUTTON, at);
    ::SendMessageA(list_->list(), WM_LBUTTONUP, 0, at);
    ::SendMessageA(list_->list(), WM_LBUTTONDBLCLK, MK_LBUTTON, at);
    ::SendMessageA(list_->list(), WM_LBUTTONUP, 0, at);
  };
  doubleClick(40, 1);
  EXPECT_TRUE(opened_.empty()) << "on the name the link stays shut";
  doubleClick(kNameWidth + 30, 0);
  EXPECT_TRUE(opened_.empty()) << "a plain row is no link";
  doubleClick(kNameWidth + 30, 1);
  EXPECT_EQ(opened_, (std::vector<std::string>{"C:\\Music\\Lanterns.mp3"}));
}

TEST_F(TagElementListTest, EditorsOpenOverTheValueAndReportEachChange) {
  std::vector<std::string> artist, year;
  int pressed = 0;
  list_->addRow({.name = "ARTIST", .value = "Tallow Bay", .kind = kTagRowDeletable,
                 .onChange = [&](const std::string& text) { artist.push_back(text); }, .maxChars = 99});
  list_->addRow({.name = "YEAR", .value = "1999", .kind = kTagRowDeletable, .choices = {"2001", "2000", "1999"},
                 .onChange = [&](const std::string& text) { year.push_back(text); }});
  add("Fixed", "no editor", kTagRowPlain);
  list_->addRow({.name = "Cover", .kind = kTagRowPlain, .buttonText = "Show", .onButton = [&] { ++pressed; }});

  list_->select(0);
  HWND edit = list_->editor();
  ASSERT_NE(edit, nullptr);
  char className[16] = "";
  ::GetClassNameA(edit, className, sizeof(className));
  EXPECT_STREQ(className, "Edit");
  char shown[128] = "";
  ::GetWindowTextA(edit, shown, sizeof(shown));
  EXPECT_STREQ(shown, "Tallow Bay");
  EXPECT_TRUE(artist.empty()) << "opening is no change";
  RECT place{};
  ::GetWindowRect(edit, &place);
  ::MapWindowPoints(nullptr, list_->list(), reinterpret_cast<POINT*>(&place), 2);
  EXPECT_GE(place.left, kNameWidth);
  EXPECT_EQ(place.top, rowRect(0).top);
  EXPECT_EQ(::SendMessageA(edit, EM_GETLIMITTEXT, 0, 0), 99);
  ::SetWindowTextA(edit, "Marrow Sound");
  EXPECT_EQ(artist, (std::vector<std::string>{"Marrow Sound"}));
  EXPECT_EQ(list_->row(0).value, "Marrow Sound");

  list_->select(1);
  EXPECT_FALSE(::IsWindow(edit)) << "one editor at a time";
  HWND combo = list_->editor();
  ASSERT_NE(combo, nullptr);
  ::GetClassNameA(combo, className, sizeof(className));
  EXPECT_STREQ(className, "ComboBox");
  EXPECT_EQ(::SendMessageA(combo, CB_GETCOUNT, 0, 0), 3);
  ::SendMessageA(combo, CB_SETCURSEL, 1, 0);
  ::SendMessageA(list_->list(), WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(combo), CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(combo));
  EXPECT_EQ(year, (std::vector<std::string>{"2000"}));
  EXPECT_EQ(list_->row(1).value, "2000");

  list_->select(2);
  EXPECT_EQ(list_->editor(), nullptr) << "a row without a change callback is not editable";
  list_->select(3);
  ASSERT_NE(list_->editor(), nullptr);
  click(list_->editor());
  EXPECT_EQ(pressed, 1);

  list_->setValue(0, "Quiet");
  EXPECT_EQ(artist.size(), 1u) << "the owner's own changes are not reported back";
}

TEST_F(TagElementListTest, TheControlTakesItsWindowsWithIt) {
  add("ARTIST", "Tallow Bay", kTagRowDeletable);
  HWND list = list_->list();
  HWND buttons[] = {list_->createNewButton(), list_->deleteSelectedButton(), list_->deleteAllButton()};
  list_.reset();
  EXPECT_FALSE(::IsWindow(list));
  for (HWND button : buttons) EXPECT_FALSE(::IsWindow(button));
  // The parent carries on without it.
  EXPECT_TRUE(::IsWindow(parent_));
  ::SendMessageA(parent_, WM_COMMAND, 0, 0);

  // A parent that goes first leaves the control with nothing to destroy.
  make(true);
  add("ARTIST", "Tallow Bay", kTagRowDeletable);
  list_->select(0);
  ::DestroyWindow(parent_);
  parent_ = nullptr;
  EXPECT_EQ(list_->list(), nullptr);
  EXPECT_EQ(list_->editor(), nullptr);
  list_.reset();
}

}  // namespace
}  // namespace orvane
