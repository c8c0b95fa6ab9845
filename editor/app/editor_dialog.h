#pragma once
// The Editor's main window: dialog 101 with the track list, the search box and the play control
// panel in a painted band, its commands, its 250 ms timer and its shutdown.
#include <windows.h>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>
#include "editor/app/editor_band.h"
#include "editor/app/editor_menus.h"
#include "editor/app/list_columns.h"
#include "editor/app/play_panel.h"
#include "editor/app/search_box.h"
#include "editor/app/track_list_view.h"
#include "editor/app/portable/list_cells.h"
#include "editor/app/track_list.h"
#include "editor/adding/ways_of_adding.h"
#include "editor/adding/editor_host.h"
#include "editor/collection/collection_files.h"
#include "editor/collection/portable/track_collection.h"
#include "editor/search/portable/track_search.h"
#include "foundation/named_event.h"
#include "foundation/unique_handle.h"
#include "skin/button_bar.h"
#include "skin/skin_change_watch.h"
#include "skin/tooltip_manager.h"
#include "foundation/window_base.h"

namespace orvane {

inline constexpr UINT_PTR kEditorTimerId = 1;
inline constexpr UINT kEditorTimerMilliseconds = 250;

class EditorDialog : public WindowBase, public EditorHost {
 public:
  struct Options {
    bool selectiveOnly = false;
    // Told as each step of opening the window ends, for the speed program's start-up phases.
    std::function<void(const char* step)> stepDone;
  };
  explicit EditorDialog(Options options) : options_(std::move(options)) {}
  ~EditorDialog() override;

  // The program's run: the window and its message loop until it ends.
  INT_PTR run(HINSTANCE instance);
  // The window alone, so that a test can drive it with its own message pumping.
  bool open(HINSTANCE instance);
  bool ended() const { return ended_; }

  TrackCollection& collection() { return collection_; }
  HWND trackList() const { return list_; }
  HWND searchBox() const { return search_.box(); }
  HWND queueList() const { return queueList_; }
  bool followPlaying() const { return followPlaying_; }
  bool locked() const { return locked_; }
  const search::SearchFields& searchFields() const { return search_.fields(); }
  std::string statusText() const;
  PlayPanel& playPanel() { return panel_; }
  ButtonBar& buttons() { return buttons_; }
  TooltipManager* tooltips() { return tooltips_.get(); }
  int dpi() const { return dpi_; }
  // The display position's column id, as the list shows it now.
  std::vector<int> displayedColumns() const;

  void shutdownEditor(bool userClosed);

  // What the ways of adding tracks and the collection commands ask of the window.
  HWND owner() const override { return hwnd(); }
  std::vector<std::size_t> selectedRows() const override;
  void selectRows(std::size_t first, std::size_t last) override;
  void clearSelection() override;
  void selectRowList(const std::vector<std::size_t>& rows) override;
  void bringToForeground() override;

 protected:
  LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void onInit();
  // The play panel's Selective Play button: the dialog, then active tracks sorted first.
  void openSelectivePlay();
  void setupColumns();
  void readListSettings();
  void reloadListSettings();
  void layout();
  void paintBand(HDC dc, const std::string& status);
  // The status line is drawn again when its text differs from the one the screen shows.
  void invalidateStatus();
  RECT statusArea() const;
  void invalidateRows();
  void onTimer();
  // The band, its buttons and the play panel drawn up again for the window's new DPI.
  void onDpiChanged(int dpi);
  // The band, the buttons, the list's colours and pictures and the panel's from the skin now active.
  void reloadSkin();
  void onCommand(int id, int code, HWND control);
  void onContextMenu(HWND from, POINT screen);
  // Enables and checks the items of a menu that is about to open.
  void prepareMenu(HMENU popup) const;
  void scrollToRow(std::size_t row);
  void scrollToPlaying();
  long long focusedRow() const;
  std::string playingPath() const;
  void endDialog(INT_PTR result);
  void saveSettings();

  Options options_;
  bool ended_ = false;
  bool initialising_ = false;
  int dpi_ = kDesignDpi;
  HWND list_ = nullptr;
  HWND queueList_ = nullptr;
  HWND separator_ = nullptr;
  TrackCollection collection_;
  // The collection's files read while the window is made; taken over before the list shows a row.
  std::unique_ptr<CollectionLoad> pendingLoad_;
  // The skin's colours and pictures (the band, the rows' and the panel's) and the shell's image
  // list, made at pictureDpi_ while the window is made; joined before the window uses any of them.
  std::thread pictures_;
  int pictureDpi_ = kDesignDpi;
  TrackListPainter painter_;
  TrackListView view_;
  EditorColours colours_{};
  bool shownPaused_ = false;
  std::string shownPlaying_;  // "OvTrackPlaying" as of the last tick; rows are drawn from it
  std::string shownStatus_;   // the status line's text as last drawn whole on the screen
  bool locked_ = false;
  bool followPlaying_ = false;
  bool noInfoTips_ = false;
  SearchBox search_;
  unsigned timerTicks_ = 0;
  std::int32_t lastChangeCount_ = -1;
  std::unique_ptr<TooltipManager> tooltips_;
  SkinChangeWatch skinWatch_;
  ButtonBar buttons_;
  PlayPanel panel_;
  EditorBand band_;
  UniqueFont listFont_;
  PlayMarks playMarks_;
  NamedEvent setFocus_;
  HandOverWatcher handOver_{*this, collection_};
};

}  // namespace orvane
