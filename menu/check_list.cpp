#include "menu/check_list.h"

#include <vector>

namespace orvane {

std::unique_ptr<SkinnedList> makeCheckList(SkinnedWindow& panel, const char* colourFile, const RECT& area) {
  const std::vector<ColourValue> colours = panel.readSkinColours(colourFile, {0x00FFFFFF, 0x0000FFFF});
  SkinnedListArgs args;
  args.area = area;
  args.upArrow = "Menu\\UpArrow.bmp";
  args.downArrow = "Menu\\DownArrow.bmp";
  args.uncheckedBox = "Menu\\ListNoCheck.bmp";
  args.checkedBox = "Menu\\ListChecked.bmp";
  args.textColour = colours[0];
  args.highlightColour = colours[1];
  args.tipsForCutRows = true;
  return std::make_unique<SkinnedList>(panel, args);
}

}  // namespace orvane
