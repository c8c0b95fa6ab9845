#include "skin/portable/text_fitting.h"

namespace orvane {

FittedText fitTwoPartText(std::string_view lead, std::string_view rest, const TextWidth& leadWidthOf,
                          const TextWidth& restWidthOf, int totalWidth, int leadWidth,
                          std::string_view keptTail) {
  FittedText fitted{std::string(lead), std::string(rest), false};
  const std::string whole = fitted.rest + std::string(keptTail);
  if (leadWidthOf(fitted.lead) + restWidthOf(whole) <= totalWidth) {
    fitted.rest = whole;
    return fitted;
  }
  fitted.cut = true;
  const int tailWidth = keptTail.empty() ? 0 : restWidthOf(keptTail);
  totalWidth -= tailWidth;
  if (leadWidthOf(fitted.lead) > leadWidth) {
    while (!fitted.lead.empty() && leadWidthOf(fitted.lead) > leadWidth) fitted.lead.pop_back();
    fitted.lead += ".. ";
  }
  int leadNow = leadWidthOf(fitted.lead);
  while (!fitted.rest.empty() && leadNow + restWidthOf(fitted.rest) > totalWidth) fitted.rest.pop_back();
  fitted.rest += "..";
  fitted.rest += keptTail;
  return fitted;
}

}  // namespace orvane
