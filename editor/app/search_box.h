#pragma once
// The Editor's search box (combo box 1009): which fields it searches ("SearchNo*" settings), the
// search as the user types or picks an artist, "Find Next", and the artists its list offers.

#include <windows.h>

#include <cstddef>
#include <functional>
#include <string>

#include "editor/collection/portable/track_collection.h"
#include "editor/search/portable/track_search.h"

namespace orvane {

class SearchBox {
 public:
  // found goes to the row a search found; searched is told of every search before it runs.
  void attach(HWND box, const TrackCollection& collection, std::function<void(std::size_t)> found,
              std::function<void()> searched);

  HWND box() const { return box_; }
  search::SearchFields& fields() { return fields_; }
  const search::SearchFields& fields() const { return fields_; }
  void readSettings();
  void storeSettings() const;

  // The box's own notices (typing, a pick from its list, its list opening); false for others.
  bool onCommand(HWND control, int code);
  // From the row after firstSelected (the top without a selection) on.
  void findNext(int firstSelected);
  // Typing then replaces the old words and searches at once.
  void quickFind();

 private:
  std::string text() const;
  void searchFrom(const std::string& text, std::size_t startRow);
  void refillList();

  HWND box_ = nullptr;
  const TrackCollection* collection_ = nullptr;
  std::function<void(std::size_t)> found_;
  std::function<void()> searched_;
  search::SearchFields fields_;
};

}  // namespace orvane
