#pragma once
// The tag element list: an owner-drawn list box of rows of a name and a value (the tag elements
// of one or more files), with an optional button row "Create New", "Delete Selected" and
// "Delete All", and in-place editors over the value column. The owner fills the rows and hears
// of changes through callbacks; it forwards no messages, as the control watches its parent's
// draw and command messages itself.
//
//   TagElementList list({.parent = dialog, .area = {8, 8, 408, 208}, .nameWidth = 120, .buttons = true});
//   list.onCreateNew = [&] { list.addRow({.name = "New Element 1", .kind = kTagRowDeletable}); };
//   list.addRow({.name = "ARTIST", .value = "Tallow Bay", .kind = kTagRowDeletable,
//                .onChange = [](const std::string& text) { ... }});

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/unique_handle.h"

namespace orvane {

// Row kinds: what a row looks like and whether "Delete Selected" and "Delete All" may remove it.
inline constexpr int kTagRowPlain = 0;
inline constexpr int kTagRowHeadingBold = 1;  // headings: the name centred, no value
inline constexpr int kTagRowHeading = 2;
inline constexpr int kTagRowFlat = 3;        // drawn without indentation
inline constexpr int kTagRowDeletable = 5;   // 5 to 12 may be deleted, except the link row
inline constexpr int kTagRowLink = 10;       // the value is a file path, opened by a double click
inline constexpr int kTagRowDeletableLast = 12;
inline constexpr int kTagRowCheck = 13;      // the value picks one of the two check icons

// A value that is not shown (and, for a check row, picks the first icon).
inline constexpr const char* kTagValueHidden = "-2";

inline constexpr int kTagRowHeight = 20;

bool isDeletableTagRow(int kind);

struct TagElementRow {
  std::string name;
  std::string value;
  std::string note;        // shown as "[ note ]" at the right when not empty
  HICON icon = nullptr;    // 16 x 16 before the name; the owner keeps it alive
  int kind = kTagRowPlain;
  // Offered by a drop-down combo box instead of an edit box when not empty.
  std::vector<std::string> choices;
  // With a button text the value column shows a button that calls onButton.
  std::string buttonText;
  std::function<void()> onButton;
  // Called with the new text when the user edits the value in place; a row without it is not
  // editable. Whatever user data the owner needs is captured in it.
  std::function<void(const std::string&)> onChange;
  int maxChars = 0;  // longest value the editor takes (0: no limit)
};

struct TagElementListArgs {
  HWND parent = nullptr;
  RECT area{};         // the list's place in the parent's client area; the buttons go below it
  int nameWidth = 120;
  bool buttons = false;
  HICON checkIcons[2] = {nullptr, nullptr};  // the owner keeps them alive
  // Opens a link row's file; the shell's "Open" when not set.
  std::function<void(const std::string& path)> openLink;
};

class TagElementList {
 public:
  std::function<void()> onCreateNew;         // "Create New": the owner adds a row
  std::function<void(int)> onSelect;         // a row was selected (-1: none)
  std::function<void()> onRowsRemoved;       // "Delete Selected" or "Delete All" removed rows

  explicit TagElementList(const TagElementListArgs& args);
  ~TagElementList();
  TagElementList(const TagElementList&) = delete;
  TagElementList& operator=(const TagElementList&) = delete;

  HWND list() const { return list_; }
  int controlId() const { return controlId_; }
  // The buttons, or null without a button row.
  HWND createNewButton() const { return createNew_; }
  HWND deleteSelectedButton() const { return deleteSelected_; }
  HWND deleteAllButton() const { return deleteAll_; }
  // The in-place editor now open (edit box, combo box or button), or null.
  HWND editor() const { return editor_; }

  int addRow(TagElementRow row);
  void clear();
  void removeRow(int index);
  int count() const { return static_cast<int>(rows_.size()); }
  const TagElementRow& row(int index) const { return *rows_[static_cast<std::size_t>(index)]; }
  // Changes a row's value without calling its change callback.
  void setValue(int index, const std::string& value);

  int selectedIndex() const { return selected_; }
  void select(int index);  // -1 for none
  // Selects the row and puts the keyboard into its editor (a row just created, for example).
  void beginEdit(int index);

  void deleteSelected();
  // Asks first; true when the user said Yes.
  bool deleteAll();

  // The name as the row shows it: cut with "..." to the name column.
  std::string shownName(int index) const;

 private:
  static LRESULT CALLBACK parentSubclass(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR);
  static LRESULT CALLBACK listSubclass(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR);
  static LRESULT CALLBACK editorSubclass(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR);

  void drawRow(const DRAWITEMSTRUCT& item);
  int textStart(const TagElementRow& row) const;
  std::string fitted(HDC dc, const std::string& text, int width) const;
  void onListCommand(int code);
  void onDoubleClick(POINT client);
  void openEditor();
  void closeEditor();
  void placeEditor();
  void editorChanged(int code);
  void repaint();
  void forgetWindows();

  HWND parent_ = nullptr;
  HWND list_ = nullptr;
  HWND createNew_ = nullptr;
  HWND deleteSelected_ = nullptr;
  HWND deleteAll_ = nullptr;
  HWND editor_ = nullptr;
  int editorRow_ = -1;
  bool settingEditor_ = false;  // the control itself is filling the editor
  int controlId_ = 0;
  int nameWidth_ = 120;
  HICON checkIcons_[2] = {nullptr, nullptr};
  std::function<void(const std::string&)> openLink_;
  UniqueFont font_;
  UniqueFont boldFont_;
  int selected_ = -1;
  std::vector<std::unique_ptr<TagElementRow>> rows_;
};

}  // namespace orvane
