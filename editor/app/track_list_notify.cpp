#include "editor/app/track_list_notify.h"

#include "editor/adding/ways_of_adding.h"
#include "editor/app/list_tips.h"
#include "editor/app/play_commands.h"

namespace orvane {

LRESULT onTrackListNotify(NMHDR* header, const TrackListNotifyContext& c) {
  switch (header->code) {
    case LVN_GETINFOTIPA:
    case LVN_GETINFOTIPW:
      if (c.infoTips)
        answerInfoTip(header,
                      trackListTip(c.collection, c.view.selectedRows(), reinterpret_cast<NMLVGETINFOTIPA*>(header)->iItem));
      return 0;
    case LVN_COLUMNCLICK:
      if (!addingInProgress()) c.view.sortByHeader(reinterpret_cast<NMLISTVIEW*>(header)->iSubItem);
      return 0;
    case LVN_ITEMCHANGED:
      if (!c.view.changingSelection()) c.statusChanged();
      return 0;
    case NM_DBLCLK: {
      auto* activate = reinterpret_cast<NMITEMACTIVATE*>(header);
      if (activate->iItem >= 0 && !c.view.onBar(activate->iItem, activate->ptAction))
        playRows(c.collection, c.view.selectedRows());
      return 0;
    }
    case NM_CLICK: {
      auto* activate = reinterpret_cast<NMITEMACTIVATE*>(header);
      const int row = activate->iItem;
      // A click on another track than the playing one ends following it.
      if (row >= 0 && static_cast<std::size_t>(row) < c.collection.size() && c.followPlaying &&
          !rowHoldsPath(c.collection, row, c.playingPath()))
        c.followPlaying = false;
      if (!c.locked) {
        c.view.setFromBarClick(row, activate->ptAction, c.painter.preferenceWidth(), c.painter.boostBarWidth(),
                               c.playingPath());
      }
      return 0;
    }
    default:
      return 0;
  }
}

}  // namespace orvane
