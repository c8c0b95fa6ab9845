#include "skin/portable/text_fitting.h"

namespace orvane {

FittedText fitTwoPartText(std::string_view lead, std::string_view rest, const TextWidth& leadWidthOf,
                          const TextWidth& restWidthOf, int totalWidth, int leadWidth) {
  FittedText fitted{std::string(lead), std::string(rest), false};
  if (leadWidthOf(fitted.lead) + restWidthOf(fitted.rest) <= totalWidth) return fitted;
  fitted.cut = true;
  if (leadWidthOf(fitted.lead) > leadWidth) {
    while (!fitted.lead.empty() && leadWidthOf(fitted.lead) > leadWidth) fitted.lead.pop_back();
    fitted.lead += ".. ";
  }
  int leadNow = leadWidthOf(fitted.lead);
  while (!fitted.rest.empty() && leadNow + restWidthOf(fitted.rest) > totalWidth) fitted.rest.pop_back();
  fitted.rest += "..";
  return fitted;
}

}  // namespace orvane
