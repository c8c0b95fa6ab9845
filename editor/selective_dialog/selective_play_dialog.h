#pragma once
// The "Selective Play" dialog: four tab pages (artists, genres, star rating, years) that edit a
// copy of the rules in force; OK and "No Selective Play" write the user's ".dps" file and save
// the collection, which rebuilds the active-track list.
#include <windows.h>

#include <array>
#include <memory>
#include <string>

#include "editor/collection/portable/track_collection.h"
#include "editor/selective_play/portable/selective_settings.h"
#include "skin/masked_bitmap.h"
#include "foundation/window_base.h"

namespace orvane {

inline constexpr const char* kSelectiveMessageAllExcluded = "Selective play settings exclude all tracks.";

// Runs the dialog over the collection and then refreshes the window title; true when the rules
// were written (OK or "No Selective Play").
bool runSelectivePlayDialog(HWND owner, TrackCollection& collection);

enum class SelectivePage { kArtist, kGenre, kPreference, kYear };

class SelectivePlayDialog : public WindowBase {
 public:
  explicit SelectivePlayDialog(TrackCollection& collection);
  ~SelectivePlayDialog() override;

  INT_PTR run(HWND owner);
  // The dialog without its own loop, so that a test can drive it with its own message pumping.
  bool open(HWND owner);
  bool ended() const { return ended_; }
  bool applied() const { return applied_; }

  HWND page(SelectivePage which) const;
  const SelectiveSettings& settings() const { return settings_; }

  // The dialog's state as ".dps" records, replacing the file whole; false when it was not written.
  bool writeSelectiveRules(const char* path);
  // The dialog's state from a ".dps" file, up to its last whole record; a missing file is no rules.
  void readSelectiveRules(const char* path);
  // Stores the file title of path ("" for none) in "EditorSelectivePlay" and shows it in the caption.
  void setSettingsName(const char* path);

 protected:
  LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  class Page;
  friend class Page;

  void onInit();
  void showPage(int index);
  void onCommand(int id, int code);
  bool onDrawItem(const DRAWITEMSTRUCT& item);
  void drawListRow(const DRAWITEMSTRUCT& item, const MaskedBitmap& picture, const std::string& name);
  void drawKey(const DRAWITEMSTRUCT& item, const MaskedBitmap& picture);
  void drawStars(const DRAWITEMSTRUCT& item);
  void onListClick(HWND list, int row);
  void onStarClick(int x);
  void refreshPages();
  void showYears();
  void readYears();
  void saveAs();
  void load();
  void apply();
  void finish(INT_PTR result);
  std::string chooseFile(bool save);
  static LRESULT CALLBACK controlSubclass(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR);

  TrackCollection& collection_;
  SelectiveSettings settings_;
  std::array<std::unique_ptr<Page>, 4> pages_;
  HWND artists_ = nullptr;
  HWND genres_ = nullptr;
  HWND stars_ = nullptr;
  HWND yearFrom_ = nullptr;
  HWND yearTo_ = nullptr;
  MaskedBitmap tick_, noTick_, include_, exclude_, indeterminate_, starsEmpty_, starsFull_;
  bool modal_ = false;
  bool ended_ = false;
  bool applied_ = false;
  bool fillingYears_ = false;  // the dialog's own changes to the year fields are no user action
};

}  // namespace orvane
