#pragma once
// The "General" page (112) of the properties dialog: the artist, title, album, year and track
// number fields, the genre list with its marks, "New Genre", "Delete a Genre", and either the
// preference and volume-boost bars or, for one file's own tag, the comment.
#include <windows.h>

#include "editor/tags/properties_dialog.h"
#include "editor/tags/tag_bars.h"
#include "foundation/window_base.h"

namespace orvane {

class GeneralPage : public WindowBase {
 public:
  explicit GeneralPage(PropertiesContent& content) : content_(content) {}
  bool create(HWND tab);
  // Puts the fields' texts into the content (OK).
  void readFields();

 protected:
  LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void onInit();
  void fillGenres();
  void onGenreClicked();
  void onNewGenre();
  void onDeleteGenre();
  void onBarClicked(int id);
  void drawGenre(const DRAWITEMSTRUCT& item) const;
  void drawBar(const DRAWITEMSTRUCT& item) const;

  PropertiesContent& content_;
  TagBars bars_;
};

}  // namespace orvane
