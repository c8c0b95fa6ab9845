#include "editor/app/editor_dialog.h"

#include <commctrl.h>
#include <shellapi.h>
#include <windowsx.h>

#include "editor/app/editor_band.h"
#include "editor/app/collection_menu_commands.h"
#include "editor/app/editor_menus.h"
#include "editor/app/list_columns.h"
#include "editor/app/play_commands.h"
#include "editor/app/search_box.h"
#include "editor/app/track_list_notify.h"
#include "editor/app/track_menu_commands.h"
#include "editor/app/track_list_view.h"
#include "editor/app/window_layout.h"
#include "editor/app/resource_ids.h"
#include "editor/app/window_place.h"
#include "editor/collection/collection_files.h"
#include "editor/selective_dialog/selective_play_dialog.h"
#include "editor/selective_play/active_list.h"
#include "editor/tools/tool_commands.h"
#include "editor/tags/tag_commands.h"
#include "foundation/portable/text.h"
#include "foundation/settings_store.h"
#include "skin/popup_menu.h"
#include "suite/player_link.h"

namespace orvane {

EditorDialog::~EditorDialog() {
  if (pictures_.joinable()) pictures_.join();
  buttons_.stopRepeating();
  // The buttons outlive the tooltips as members: they must not unregister from a freed manager.
  buttons_.attach(hwnd(), nullptr, band_.picture(), nullptr);
  tooltips_.reset();
}

INT_PTR EditorDialog::run(HINSTANCE instance) {
  // A modeless dialog with its own loop: the system's modal loop shows the window "normal" when
  // its queue first runs dry, which would undo the stored maximised or minimised place.
  if (!open(instance)) return -1;
  MSG message;
  while (!ended_ && ::GetMessageA(&message, nullptr, 0, 0) > 0) {
    if (hwnd() && ::IsDialogMessageA(hwnd(), &message)) continue;
    ::TranslateMessage(&message);
    ::DispatchMessageA(&message);
  }
  return 0;
}

bool EditorDialog::open(HINSTANCE instance) {
  // The files are read while the window is made; onInit takes the load over before the list has a row.
  useRegisteredTypeTexts(collection_);
  pendingLoad_ = std::make_unique<CollectionLoad>(collection_, CollectionLoad::Reading::kOnItsOwnThread);
  // At the screen's DPI, which a new window takes; onInit makes them again should it differ.
  if (pictures_.joinable()) pictures_.join();
  pictureDpi_ = windowDpi(nullptr);
  pictures_ = std::thread([this] {
    // The shell's first answer takes longer than all the pictures: it is asked meanwhile.
    std::thread shell([this] {
      const ScopedComInit com;  // the shell's image list
      painter_.loadShellIcons();
    });
    colours_ = readEditorColours();
    band_.load(colours_, pictureDpi_);
    painter_.loadBitmaps();
    panel_.setDpi(pictureDpi_);
    shell.join();
  });
  return createDialog(instance, MAKEINTRESOURCEA(IDD_EDITOR), nullptr);
}

void EditorDialog::endDialog(INT_PTR result) {
  if (ended_) return;
  ended_ = true;
  ::KillTimer(hwnd(), kEditorTimerId);
  if (tooltips_) tooltips_->hide();
  ::DestroyWindow(hwnd());
}

void EditorDialog::onInit() {
  HWND window = hwnd();
  initialising_ = true;
  const auto stepDone = [this](const char* step) {
    if (options_.stepDone) options_.stepDone(step);
  };
  stepDone("dialog_made");
  ::SetClassLongPtrA(window, GCLP_HICON,
                     reinterpret_cast<LONG_PTR>(::LoadIconA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDI_EDITOR))));
  setFocus_.create("evtOvMMCSetFocus");

  locked_ = settings::readNumber("EditorLocked") != 0;
  search_.readSettings();
  readListSettings();

  // While the pictures are still being made: the parts that need none of them, the list's
  // columns among them (the skin's colours and the shell's icons come with the pictures).
  list_ = ::GetDlgItem(window, IDC_TRACK_LIST);
  search_.attach(::GetDlgItem(window, IDC_SEARCH), collection_, [this](std::size_t row) { scrollToRow(row); },
                 [this] { followPlaying_ = false; });
  queueList_ = ::GetDlgItem(window, IDC_PLAY_PANEL);
  separator_ = ::GetDlgItem(window, IDC_SEPARATOR);
  dpi_ = windowDpi(window);
  tooltips_ = std::make_unique<TooltipManager>(window, 1000);
  listFont_.reset(::CreateFontA(-11, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                                CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, "MS Sans Serif"));
  ::SendMessageA(list_, WM_SETFONT, reinterpret_cast<WPARAM>(listFont_.get()), FALSE);
  view_.attach(list_, collection_);
  view_.columns().insertColumns();
  removeMissingPrograms(::GetMenu(window));
  playMarks_.make();
  playMarks_.markItems(::GetMenu(window));
  stepDone("list_columns");

  if (pictures_.joinable()) pictures_.join();

  // The frame: the band picture that the buttons are composed over, and the buttons.
  if (dpi_ != pictureDpi_) {
    band_.load(colours_, dpi_);
    panel_.setDpi(dpi_);
  }
  buttons_.attach(window, ::GetModuleHandleA(nullptr), band_.picture(), tooltips_.get());
  buttons_.setDpi(dpi_, band_.picture());
  stepDone("band_pictures");

  RECT client{};
  ::GetClientRect(window, &client);
  band_.addButtons(buttons_, *tooltips_,
                   {.findNext = [this] { search_.findNext(view_.firstSelected()); },
                    .chooseSearchFields =
                        [this](POINT at) {
                          showPopupMenu(::GetModuleHandleA(nullptr), IDR_SEARCH_FIELDS_MENU, hwnd(), at,
                                        [this](HMENU popup) { prepareMenu(popup); });
                        },
                    .quickFind = [this] { search_.quickFind(); },
                    .addFolder = [this] { addFolderOfMusicFiles(*this, collection_); }});
  stepDone("band_buttons");

  panel_.onToggleLock = [this] {
    locked_ = !locked_;
    settings::writeNumber(locked_ ? 1 : 0, "EditorLocked");
    panel_.setLocked(locked_);
    invalidateRows();
  };
  panel_.onSelectivePlay = [this] { openSelectivePlay(); };
  panel_.onOpenMenu = [this](int menuId) {
    POINT at{scaleToDpi(636, dpi_), scaleToDpi(30, dpi_)};
    ::ClientToScreen(hwnd(), &at);
    showPopupMenu(::GetModuleHandleA(nullptr), menuId, hwnd(), at, &removeMissingPrograms);
  };
  panel_.create(window, buttons_, queueList_, client.right);
  ListView_SetBkColor(queueList_, colours_.listBackground);
  panel_.setLocked(locked_);
  stepDone("play_panel");

  view_.setLook(colours_.listBackground);
  if (!options_.selectiveOnly) placeEditorWindow(hwnd());
  // Laid out and told its count with the shown window's drawing held: under Wine every move of a
  // part and the list's new scroll bar each redraw it, and it is drawn whole below anyway.
  bool held = ::IsWindowVisible(window) != FALSE;
  // The caption set meanwhile (the collection's title) is drawn only by the frame's repaint.
  const UINT frame = held ? RDW_FRAME : 0;
  const auto letDrawingGo = [&held, window] {
    if (held) ::SendMessageA(window, WM_SETREDRAW, TRUE, 0);
    held = false;
  };
  if (held) ::SendMessageA(window, WM_SETREDRAW, FALSE, 0);
  layout();
  stepDone("place_and_layout");

  CollectionView& view = collection_.view();
  view.itemCountChanged = [this](std::size_t count) {
    ListView_SetItemCountEx(list_, static_cast<int>(count), LVSICF_NOINVALIDATEALL);
    invalidateStatus();
  };
  view.repaint = [this] { invalidateRows(); };
  view.scrollToRow = [this](std::size_t row) { scrollToRow(row); };
  view.titleChanged = [this](const std::string& title) { ::SetWindowTextA(hwnd(), title.c_str()); };
  view.waitCursor = [](bool on) { ::SetCursor(::LoadCursor(nullptr, on ? IDC_WAIT : IDC_ARROW)); };
  view.statusChanged = [this] { invalidateStatus(); };
  view.focusedRow = [this] { return focusedRow(); };
  view.saved = [] { buildActiveList(); };
  shownPlaying_ = playingPath();
  // A message about the files stands over the window as it draws itself, not over a held one.
  if (pendingLoad_->tellsTheUser()) {
    letDrawingGo();
    ::InvalidateRect(window, nullptr, TRUE);
  }
  pendingLoad_->finish();
  pendingLoad_.reset();
  lastChangeCount_ = commonSet().OvPlayListChanged.number();
  stepDone("load");

  ::DragAcceptFiles(window, TRUE);
  ::SetTimer(window, kEditorTimerId, kEditorTimerMilliseconds, nullptr);
  initialising_ = false;
  letDrawingGo();
  ::RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | frame);
  stepDone("first_redraw");

  if (options_.selectiveOnly) {
    ::SetWindowPos(window, nullptr, -100, -100, 0, 0, SWP_NOZORDER | SWP_NOACTIVATE);
    runSelectivePlayDialog(window, collection_);
    endDialog(0);
  }
}

void EditorDialog::openSelectivePlay() {
  if (addingInProgress()) return;
  runSelectivePlayDialog(hwnd(), collection_);
  invalidateRows();
  invalidateStatus();
  panel_.refreshStates();
  if (!panel_.selectivePlayInForce()) return;
  // Active tracks first, inactive after them.
  SortState& state = collection_.sortState();
  state.sortColumn = kColumnState;
  state.sortDescending = false;
  collection_.sortCollection(-1, -1, true, false);
  scrollToRow(0);
}

void EditorDialog::readListSettings() {
  noInfoTips_ = settings::readNumber("MMCNoPopupInfoTips") != 0;
  collection_.sortState().secondarySortColumn = static_cast<int>(settings::readNumber("MMC2ndSortOn")) - 1;
  view_.columns().readSettings();
}

// After the preferences: the stored list settings replace the live ones.
void EditorDialog::reloadListSettings() {
  readListSettings();
  setupColumns();
  ::InvalidateRect(list_, nullptr, TRUE);
}

void EditorDialog::setupColumns() {
  view_.columns().insertColumns();
  view_.setLook(colours_.listBackground);
}

std::vector<int> EditorDialog::displayedColumns() const { return view_.columns().displayed(); }

void EditorDialog::layout() {
  // While it opens, the window is redrawn whole once it is ready.
  const EditorLayout placed = layoutEditorParts({hwnd(), search_.box(), list_, separator_, queueList_}, dpi_,
                                                initialising_ ? PartsRedraw::kByCaller : PartsRedraw::kEach);
  panel_.moveLockButton(placed.lockButton);
}

void EditorDialog::paintBand(HDC dc, const std::string& status) {
  band_.paint(dc, hwnd(), list_, colours_, status, [this](HDC on) { panel_.drawSliders(on); });
  buttons_.paint(dc);
}

std::string EditorDialog::statusText() const {
  const auto selected = static_cast<std::size_t>(ListView_GetSelectedCount(list_));
  return orvane::statusText(selected, collection_.activeCount(), collection_.size());
}

void EditorDialog::invalidateRows() { view_.invalidateRows(); }

long long EditorDialog::focusedRow() const { return view_.focusedRow(); }

RECT EditorDialog::statusArea() const {
  RECT client{};
  ::GetClientRect(hwnd(), &client);
  return EditorBand::statusArea(client, dpi_);
}

void EditorDialog::invalidateStatus() {
  const RECT area = statusArea();
  if (statusText() != shownStatus_) ::InvalidateRect(hwnd(), &area, TRUE);
}

std::string EditorDialog::playingPath() const {
  TrackRecord playing{};
  commonSet().OvTrackPlaying.get(&playing);
  return std::string(fieldText(playing.path));
}

std::vector<std::size_t> EditorDialog::selectedRows() const { return view_.selectedRows(); }

void EditorDialog::selectRows(std::size_t first, std::size_t last) {
  view_.selectRows(first, last);
  invalidateStatus();
}

void EditorDialog::selectRowList(const std::vector<std::size_t>& rows) {
  view_.selectRowList(rows);
  invalidateStatus();
}

void EditorDialog::clearSelection() {
  view_.clearSelection();
  invalidateStatus();
}

void EditorDialog::bringToForeground() {
  if (::IsIconic(hwnd())) ::ShowWindow(hwnd(), SW_RESTORE);
  ::SetForegroundWindow(hwnd());
}

void EditorDialog::scrollToRow(std::size_t row) {
  view_.scrollToRow(row);
  invalidateStatus();
}

void EditorDialog::scrollToPlaying() {
  const std::string path = playingPath();
  if (path.empty()) return;
  const long long row = collection_.findPath(path);
  if (row >= 0) scrollToRow(static_cast<std::size_t>(row));
}

void EditorDialog::reloadSkin() {
  colours_ = readEditorColours();
  band_.load(colours_, dpi_);
  buttons_.reloadImages(band_.picture());
  ListView_SetBkColor(list_, colours_.listBackground);
  ListView_SetBkColor(queueList_, colours_.listBackground);
  painter_.loadBitmaps();
  panel_.loadPictures();
  ::InvalidateRect(hwnd(), nullptr, TRUE);
  ::InvalidateRect(list_, nullptr, TRUE);
  ::InvalidateRect(queueList_, nullptr, TRUE);
  ::InvalidateRect(search_.box(), nullptr, TRUE);
}

void EditorDialog::onDpiChanged(int dpi) {
  dpi_ = dpi > 0 ? dpi : kDesignDpi;
  band_.load(colours_, dpi_);
  buttons_.setDpi(dpi_, band_.picture());
  band_.placeTips(*tooltips_);
  panel_.setDpi(dpi_);
}

void EditorDialog::onTimer() {
  if (tagDialogOpen || ended_) return;
  CommonSet& link = commonSet();
  if (setFocus_.test()) {
    setFocus_.reset();
    if (::IsIconic(hwnd())) ::ShowWindow(hwnd(), SW_RESTORE);
    ::SetForegroundWindow(hwnd());
  }
  if (skinWatch_.changed()) reloadSkin();
  panel_.refreshStates();
  // The player does not count a track's end or a pause as a change: the panel follows the
  // playing track and the pause itself, so it never shows a stopped player as playing.
  const bool paused = link.evtOvPause.test();
  if (std::string playing = playingPath(); playing != shownPlaying_) {
    shownPlaying_ = std::move(playing);
    panel_.refreshQueue();
    invalidateRows();
  } else if (paused != shownPaused_) {
    ::InvalidateRect(queueList_, nullptr, FALSE);
  }
  shownPaused_ = paused;
  const RECT sliders = panel_.slidersArea();
  ::InvalidateRect(hwnd(), &sliders, TRUE);
  // It pumps messages while it waits and adds, so this timer also runs inside it.
  handOver_.onTimer();
  if (ended_) return;
  const std::int32_t changes = link.OvPlayListChanged.number();
  if (changes != lastChangeCount_) {
    lastChangeCount_ = changes;
    panel_.refreshQueue();
    invalidateRows();
  }
  // Not in the middle of adding: the event stays set and the tick after the batch takes it.
  if (link.evtOvClose.test() && !addingInProgress()) {
    shutdownEditor(false);
    return;
  }
  if (takeLiveUpdate(collection_)) invalidateRows();
  if (++timerTicks_ > 7) {
    timerTicks_ = 0;
    if (followPlaying_) {
      const std::string path = playingPath();
      if (!path.empty() && !rowHoldsPath(collection_, focusedRow(), path)) scrollToPlaying();
    }
  }
}

void EditorDialog::saveSettings() {
  settings::writeNumber(locked_ ? 1 : 0, "EditorLocked");
  search_.storeSettings();
  view_.columns().storeSettings();
}

void EditorDialog::shutdownEditor(bool userClosed) {
  if (ended_) return;
  settings::writeNumber(userClosed ? 0 : 1, "MMC-Start");
  if (!options_.selectiveOnly) storeEditorWindowPlace(hwnd());
  saveCollection(collection_, true);
  saveSettings();
  endDialog(0);
}

void EditorDialog::prepareMenu(HMENU popup) const {
  const long long focused = focusedRow();
  EditorMenuState state{.followPlaying = followPlaying_,
                        .randomPlay = commonSet().evtOvMyMusicRandom.test(),
                        .adding = addingInProgress(),
                        .fields = search_.fields()};
  state.hasAlbum = focused >= 0 && static_cast<std::size_t>(focused) < collection_.size() &&
                   collection_.record(static_cast<std::size_t>(focused)).album[0] != '\0';
  prepareEditorMenu(popup, state);
  tools::prepareToolItems(popup, *this, state.adding);
}

void EditorDialog::onContextMenu(HWND from, POINT screen) {
  if (from == list_) {
    if (screen.x == -1 && screen.y == -1) ::GetCursorPos(&screen);
    showPopupMenu(::GetModuleHandleA(nullptr), IDR_TRACK_MENU, hwnd(), screen, [this](HMENU popup) {
      prepareMenu(popup);
      playMarks_.markItems(popup);
    });
  } else if (from == queueList_) {
    panel_.showQueueMenu(hwnd(), screen);
  }
}

void EditorDialog::onCommand(int id, int code, HWND control) {
  if (search_.onCommand(control, code)) return;
  const tools::ToolWindowHooks hooks{.listColumns = [this] { return toolListColumns(displayedColumns()); },
                                     .storeListSettings = [this] { saveSettings(); },
                                     .reloadListSettings = [this] { reloadListSettings(); }};
  if (runCollectionMenuCommand(id, *this, collection_, hooks) || runPlayerCommand(id, hwnd()) ||
      runTrackMenuCommand(id, {collection_, view_, [this] { invalidateStatus(); }}))
    return;
  switch (id) {
    case IDC_FIND_DEFAULT:
    case IDOK: search_.findNext(view_.firstSelected()); break;
    case IDCANCEL: break;  // Escape must not close the collection
    case CMD_PLAY_AND_CLOSE:
      playRows(collection_, selectedRows());
      endDialog(0);
      break;
    case CMD_SEARCH_TITLE: search_.fields().title = !search_.fields().title; break;
    case CMD_SEARCH_ARTIST: search_.fields().artist = !search_.fields().artist; break;
    case CMD_SEARCH_ALBUM: search_.fields().album = !search_.fields().album; break;
    case CMD_FOLLOW_PLAYING: followPlaying_ = !followPlaying_; break;
    case CMD_SHOW_TRACK_PLAYING: scrollToPlaying(); break;
    default: break;
  }
}

LRESULT EditorDialog::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    onInit();
    return FALSE;  // the focus stays where the list put it
  }
  LRESULT taken = 0;
  if (!initialising_ && buttons_.filterMessage(hwnd(), message, wParam, lParam, taken)) return taken;
  switch (message) {
    case WM_CLOSE:
      shutdownEditor(true);
      return 0;
    case WM_SIZE:
      // Placed while it opens, the window lays its parts out once afterwards.
      if (initialising_) return 0;
      layout();
      if (wParam == SIZE_RESTORED || wParam == SIZE_MAXIMIZED) ::InvalidateRect(hwnd(), nullptr, TRUE);
      return 0;
    case WM_ERASEBKGND: {
      if (initialising_) return TRUE;
      const auto dc = reinterpret_cast<HDC>(wParam);
      const std::string status = statusText();
      paintBand(dc, status);
      // Only a paint that reached the whole status line shows its text.
      RECT painted{}, both{};
      const RECT area = statusArea();
      if (::GetClipBox(dc, &painted) != ERROR && ::IntersectRect(&both, &area, &painted) && ::EqualRect(&both, &area))
        shownStatus_ = status;
      return TRUE;
    }
    case WM_PRINTCLIENT:
      paintBand(reinterpret_cast<HDC>(wParam), statusText());
      return 0;
    case WM_DRAWITEM: {
      if (initialising_) return TRUE;
      const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (item->hwndItem == list_) {
        view_.drawRow(*item, painter_,
                      {.colours = &colours_, .playingPath = shownPlaying_, .locked = locked_, .font = listFont_.get()});
      } else if (item->hwndItem == queueList_) {
        panel_.drawQueueRow(*item, colours_, listFont_.get());
      }
      return TRUE;
    }
    case WM_NOTIFY: {
      auto* header = reinterpret_cast<NMHDR*>(lParam);
      // Until the load is taken over, the records are the reading thread's.
      if (header->hwndFrom == list_ && !pendingLoad_)
        return onTrackListNotify(header, {.collection = collection_,
                                          .view = view_,
                                          .painter = painter_,
                                          .infoTips = !noInfoTips_,
                                          .locked = locked_,
                                          .followPlaying = followPlaying_,
                                          .playingPath = [this] { return playingPath(); },
                                          .statusChanged = [this] { invalidateStatus(); }});
      if (header->hwndFrom == queueList_) return panel_.onQueueNotify(header, collection_);
      return 0;
    }
    case WM_CONTEXTMENU:
      onContextMenu(reinterpret_cast<HWND>(wParam), POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
      return 0;
    case WM_LBUTTONDOWN:
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP: {
      const POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      return panel_.mouseMessage(message, at) ? 0 : defaultProc(message, wParam, lParam);
    }
    case WM_MOUSEWHEEL:
      ListView_Scroll(list_, 0, wheelScrollPixels(GET_WHEEL_DELTA_WPARAM(wParam)));
      return 0;
    case WM_CTLCOLOREDIT: {
      // The search box keeps the system's edit colours: a combo box may paint its edit's ground
      // itself, so a skin's text colour over it could be unreadable.
      HDC dc = reinterpret_cast<HDC>(wParam);
      ::SetTextColor(dc, ::GetSysColor(COLOR_WINDOWTEXT));
      ::SetBkColor(dc, ::GetSysColor(COLOR_WINDOW));
      return reinterpret_cast<LRESULT>(::GetSysColorBrush(COLOR_WINDOW));
    }
    case WM_COMMAND:
      onCommand(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam));
      return 0;
    case WM_TIMER:
      if (wParam == kEditorTimerId) onTimer();
      return 0;
    case WM_DROPFILES:
      addDroppedFiles(*this, collection_, reinterpret_cast<HDROP>(wParam));
      return 0;
    case WM_INITMENUPOPUP:
      prepareMenu(reinterpret_cast<HMENU>(wParam));
      return 0;
    case WM_DPICHANGED: {
      onDpiChanged(LOWORD(wParam));
      const auto* suggested = reinterpret_cast<const RECT*>(lParam);
      ::SetWindowPos(hwnd(), nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                     suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
      layout();  // also when the suggested size is the size it has
      ::InvalidateRect(hwnd(), nullptr, TRUE);
      return 0;
    }
    default:
      return defaultProc(message, wParam, lParam);
  }
}

}  // namespace orvane
