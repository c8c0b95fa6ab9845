#pragma once
// The "Properties" dialog (111): a tab control (1016) over the "General" page (112), which edits
// the tags and collection values, and the "Details" page (113), which shows a file's details
// text. It edits a copy of what it is given; the caller applies that copy after OK.
#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editor/collection/portable/genre_table.h"
#include "editor/tags/portable/tag_edit.h"
#include "foundation/window_base.h"

namespace orvane {

struct PropertiesContent {
  std::string caption;
  TagEditFields fields;
  std::vector<GenreChoice> genres;
  GenreTable* genreTable = nullptr;  // where "New Genre" creates; never null
  std::vector<std::string> artistChoices;
  std::vector<std::string> albumChoices;
  std::vector<std::string> yearChoices;
  // One file's own tag: the comment is shown instead of the preference and boost bars.
  bool tagEditMode = false;
  std::string comment;
  std::string details;
  // Deletes the named genres from the table and saves the collection; without it "Delete a
  // Genre" is disabled.
  std::function<void(const std::vector<std::string>& names)> deleteGenres;
};

class GeneralPage;
class DetailsPage;

class PropertiesDialog : public WindowBase {
 public:
  explicit PropertiesDialog(PropertiesContent content);
  ~PropertiesDialog() override;

  // Modal over owner. True on OK; content() then holds the user's values.
  bool run(HWND owner);
  const PropertiesContent& content() const { return content_; }

  HWND generalPage() const;
  HWND detailsPage() const;

 protected:
  LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void onInit();
  void showPage(int index);

  PropertiesContent content_;
  std::unique_ptr<GeneralPage> general_;
  std::unique_ptr<DetailsPage> details_;
};

}  // namespace orvane
