#include "playlist/app/playlist_window.h"

#include <shellapi.h>
#include <windowsx.h>

#include <algorithm>

#include "foundation/codec_host.h"
#include "foundation/file_dialogs.h"
#include "suite/play_queue.h"
#include "foundation/portable/text.h"
#include "foundation/settings_store.h"
#include "playlist/app/music_file_entry.h"
#include "playlist/app/tag_editor.h"
#include "playlist/playlist_files.h"
#include "playlist/portable/playlist_paths.h"
#include "playlist/portable/playlist_sort.h"
#include "playlist/portable/playlist_text.h"
#include "skin/popup_menu.h"

namespace orvane {
namespace {

// For a skin without "Playlist\Colors.txt": light text, sky-blue highlight, white name on a dark
// shadow.
constexpr const char* kFolderSetting = "LastAccessedFolder";

UniqueFont makeFont(int height, int weight) {
  return UniqueFont(::CreateFontA(-height, 0, 0, 0, weight, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                                  CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, "MS Sans Serif"));
}

bool isPlaylistFile(std::string_view path) {
  const std::string_view extension = extensionOf(path);
  return equalsNoCase(extension, ".m3u") || equalsNoCase(extension, ".pls");
}

// "C:\Music\" of "C:\Music\a.mp3", as "LastAccessedFolder" keeps it.
std::string folderOf(std::string_view path) { return std::string(playlistFolder(path)); }

std::string filterOf(std::initializer_list<std::pair<std::string_view, std::string_view>> pairs) {
  std::string filter;
  for (const auto& [name, pattern] : pairs) {
    filter.append(name).push_back('\0');
    filter.append(pattern).push_back('\0');
  }
  return filter;
}

std::vector<std::string> droppedFiles(HDROP drop) {
  std::vector<std::string> paths;
  const UINT count = ::DragQueryFileA(drop, 0xFFFFFFFF, nullptr, 0);
  for (UINT i = 0; i < count; ++i) {
    char path[kPathChars] = {};
    if (::DragQueryFileA(drop, i, path, sizeof path) > 0) paths.emplace_back(path);
  }
  return paths;
}

}  // namespace

PlaylistWindow::PlaylistWindow() {
  onPlayFile = [](const std::string& path) { playNow(path.c_str()); };
  onEnqueueFile = [](const std::string& path) { enqueue(path.c_str()); };
  entryForFile = [](const std::string& path) { return musicFileEntry(path.c_str()); };
  onEditTags = [this](const std::vector<std::string>& paths) { editTags(hwnd(), paths); };
}

PlaylistWindow::~PlaylistWindow() {
  list_.reset();  // it takes its arrows off the window's bar
  destroy();
}

bool PlaylistWindow::open(HINSTANCE instance, int x, int y) {
  SkinnedWindowArgs args;
  args.title = kPlaylistTitle;
  args.className = kPlaylistClass;
  args.instance = instance;
  args.background = static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH));
  args.style = WS_POPUP;
  args.exStyle = WS_EX_ACCEPTFILES;
  args.x = x;
  args.y = y;
  args.width = 400;
  args.height = 400;
  args.tooltipDelay = 500;
  if (!create(args)) return false;

  totalFont_ = makeFont(14, FW_NORMAL);
  nameFont_ = makeFont(14, FW_BOLD);
  loadBackdrop("Playlist\\backdrop.jpg");
  readColourFile();
  makeButtons();

  SkinnedListArgs listArgs;
  listArgs.area = kListArea;
  listArgs.upArrow = "Playlist\\UpArrow.bmp";
  listArgs.downArrow = "Playlist\\DownArrow.bmp";
  listArgs.textColour = colours_.listText;
  listArgs.highlightColour = colours_.listHighlight;
  list_ = std::make_unique<SkinnedList>(*this, listArgs);
  list_->onActivate = [this](int row) { playEntry(row); };
  list_->onRightClick = [this](int row, POINT screen) { showMenu(row, screen); };

  applySkinRegion("Playlist\\rgn.bin");
  redraw();
  return true;
}

void PlaylistWindow::readColourFile() {
  colours_ = coloursByRole(readSkinColours("Playlist\\Colors.txt", colourList(PlaylistColours{}, kPlaylistColourRoles)),
                           kPlaylistColourRoles);
}

void PlaylistWindow::onSkinReloaded() {
  readColourFile();
  if (list_) list_->setColours(colours_.listText, colours_.listHighlight);
}

void PlaylistWindow::makeButtons() {
  struct Button {
    int x, y;
    const char* image;
    const char* tooltip;
    void (PlaylistWindow::*action)();
  };
  static constexpr Button kButtons[] = {
      {312, 13, "Playlist\\AddTracks.bmp", "Add Tracks to Playlist", &PlaylistWindow::addTracks},
      {384, 32, "Playlist\\MoveUp.bmp", "Moves Selected Track up One Position", &PlaylistWindow::moveUp},
      {384, 50, "Playlist\\MoveDown.bmp", "Moves Selected Track Down One Position", &PlaylistWindow::moveDown},
      {25, 300, "Playlist\\Save.bmp", "Saves Playlist", &PlaylistWindow::saveAs},
      {87, 300, "Playlist\\Load.bmp", "Loads Playlist", &PlaylistWindow::load},
      {149, 300, "Playlist\\New.bmp", "Create a New Playlist", &PlaylistWindow::newPlaylist},
      {211, 300, "Playlist\\Enque.bmp", "En-Queues Playlist", &PlaylistWindow::enqueuePlaylist},
      {273, 300, "Playlist\\Play.bmp", "Plays Playlist", &PlaylistWindow::playPlaylist},
  };
  ButtonArgs close;
  close.x = 382;
  close.y = 10;
  close.image = "Playlist\\Close.bmp";
  buttons().addButton(close).onClick = [this] { this->close(PlaylistClose::kByUser); };
  for (const Button& b : kButtons) {
    ButtonArgs args;
    args.x = b.x;
    args.y = b.y;
    args.image = b.image;
    args.tooltip = b.tooltip;
    const auto action = b.action;
    buttons().addButton(args).onClick = [this, action] { (this->*action)(); };
  }
}

void PlaylistWindow::rebuild(int select) {
  std::vector<std::string> rows;
  rows.reserve(playlist_.size());
  for (std::size_t i = 0; i < playlist_.size(); ++i) rows.push_back(playlistRowText(i, playlist_.at(i)));
  list_->setRows(rows);
  const int count = list_->count();
  const int chosen = select >= 0 && select < count ? select : count - 1;
  list_->setSelected(chosen);
  scrollIntoView(chosen);
  redraw();
}

void PlaylistWindow::scrollIntoView(int index) {
  if (index < 0) return;
  const int first = list_->firstVisibleRow();
  const int visible = list_->visibleRows();
  if (index < first) list_->scrollTo(index);
  else if (index >= first + visible) list_->scrollTo(index - visible + 1);
}

std::string PlaylistWindow::totalLine() const { return totalLineText(playlist_.size(), totalLengthMs(playlist_)); }

std::string PlaylistWindow::shownName() const { return playlistShownName(playlist_.currentPlaylistPath()); }

void PlaylistWindow::drawContent(HDC dc) {
  ::SetBkMode(dc, TRANSPARENT);
  {
    const std::string total = totalLine();
    ScopedSelectObject select(dc, totalFont_.get());
    RECT place{kListArea.left, kTotalTop, kTotalRight, kTotalTop + 16};
    ::SetTextColor(dc, colours_.listText);
    ::DrawTextA(dc, total.c_str(), static_cast<int>(total.size()), &place, DT_RIGHT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
  }
  const std::string name = shownName();
  ScopedSelectObject select(dc, nameFont_.get());
  const int flags = DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS;
  RECT shadow{kNamePlace.x + 1, kNamePlace.y + 1, kNameRight + 1, kNamePlace.y + 19};
  ::SetTextColor(dc, colours_.nameShadow);
  ::DrawTextA(dc, name.c_str(), static_cast<int>(name.size()), &shadow, flags);
  RECT front{kNamePlace.x, kNamePlace.y, kNameRight, kNamePlace.y + 18};
  ::SetTextColor(dc, colours_.name);
  ::DrawTextA(dc, name.c_str(), static_cast<int>(name.size()), &front, flags);
}

void PlaylistWindow::addMusicFiles(const std::vector<std::string>& paths) {
  if (paths.empty()) return;
  ScopedBusyCursor wait;
  for (const std::string& path : paths) playlist_.addMusicFile(entryForFile(path));
  rebuild();
}

void PlaylistWindow::loadPlaylistFile(const std::string& path) {
  ScopedBusyCursor wait;
  // An untitled list lives only in memory until it is saved; it is never dropped unsaved.
  savePlaylist(playlist_);
  playlist_.setCurrentPlaylistPath(path);
  loadPlaylist(playlist_);
  rebuild();
}

void PlaylistWindow::dropFiles(const std::vector<std::string>& paths) {
  ScopedBusyCursor wait;
  std::vector<std::string> music;
  for (const std::string& path : paths) {
    if (isPlaylistFile(path)) {
      // Files after the first playlist are ignored; those before it are added first.
      for (const std::string& file : music) playlist_.addMusicFile(entryForFile(file));
      loadPlaylistFile(path);
      return;
    }
    music.push_back(path);
  }
  addMusicFiles(music);
}

void PlaylistWindow::addTracks() {
  FileDialogRequest request;
  request.owner = hwnd();
  request.title = "Select Music File(s)";
  request.filter = filterOf({{"Music Files", CodecRegistry::instance().extensionList()}});
  request.initialFolder = settings::readText(kFolderSetting);
  request.multiSelect = true;
  request.fileMustExist = true;
  if (!fileDialogs().openFiles) return;
  const std::vector<std::string> chosen = fileDialogs().openFiles(request);
  if (chosen.empty()) return;
  addMusicFiles(chosen);
  settings::writeText(folderOf(chosen.front()).c_str(), kFolderSetting);
}

void PlaylistWindow::load() {
  FileDialogRequest request;
  request.owner = hwnd();
  request.title = "Load Playlist";
  request.filter = filterOf({{"Playlists", "*.m3u;*.pls"}, {"M3U Playlist", "*.m3u"}, {"PLS Playlist", "*.pls"}});
  request.initialFolder = settings::readText(kFolderSetting);
  request.fileMustExist = true;
  if (!fileDialogs().openFiles) return;
  const std::vector<std::string> chosen = fileDialogs().openFiles(request);
  if (chosen.empty()) return;
  settings::writeText(folderOf(chosen.front()).c_str(), kFolderSetting);
  loadPlaylistFile(chosen.front());
}

void PlaylistWindow::saveAs() {
  FileDialogRequest request;
  request.owner = hwnd();
  request.title = "Save Playlist";
  request.filter = filterOf({{"M3U Playlist", "*.m3u"}, {"PLS Playlist", "*.pls"}});
  request.overwritePrompt = true;
  const std::string current(playlist_.currentPlaylistPath());
  const bool untitled = current.empty();
  if (!untitled) {
    request.initialFolder = folderOf(current);
    request.initialName = std::string(titleFromPath(current));
    request.filterIndex = equalsNoCase(extensionOf(current), ".pls") ? 2 : 1;
  } else {
    request.initialFolder = settings::readText(kFolderSetting);
    if (playlist_.size() > 0) {
      const TrackRecord first = musicFileInfo(playlist_.at(0).path);
      request.initialName = suggestedPlaylistName(fieldText(first.artist), fieldText(first.album));
    }
  }
  int chosenFilter = request.filterIndex;
  request.chosenFilter = &chosenFilter;
  if (!fileDialogs().saveFile) return;
  std::string chosen = fileDialogs().saveFile(request);
  if (chosen.empty()) return;
  if (untitled) settings::writeText(folderOf(chosen).c_str(), kFolderSetting);
  if (!isPlaylistFile(chosen)) chosen += chosenFilter == 2 ? ".pls" : ".m3u";
  playlist_.setCurrentPlaylistPath(chosen);
  savePlaylist(playlist_);
  redraw();
}

void PlaylistWindow::moveUp() {
  const int selected = selectedIndex();
  if (selected < 0) return;
  rebuild(static_cast<int>(playlist_.moveEntryUp(selected)));
}

void PlaylistWindow::moveDown() {
  const int selected = selectedIndex();
  if (selected < 0) return;
  rebuild(static_cast<int>(playlist_.moveEntryDown(selected)));
}

void PlaylistWindow::newPlaylist() {
  orvane::newPlaylist(playlist_);
  rebuild();
}

void PlaylistWindow::playPlaylist() { orvane::playPlaylist(playlist_); }

void PlaylistWindow::enqueuePlaylist() { orvane::enqueuePlaylist(playlist_); }

void PlaylistWindow::playEntry(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= playlist_.size() || !onPlayFile) return;
  onPlayFile(std::string(playlist_.at(static_cast<std::size_t>(index)).pathText()));
}

void PlaylistWindow::enqueueEntry(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= playlist_.size() || !onEnqueueFile) return;
  onEnqueueFile(std::string(playlist_.at(static_cast<std::size_t>(index)).pathText()));
}

void PlaylistWindow::editTag(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= playlist_.size() || !onEditTags) return;
  const auto at = static_cast<std::size_t>(index);
  onEditTags({std::string(playlist_.at(at).pathText())});
  {
    ScopedBusyCursor wait;
    playlist_.replaceEntry(at, renewedMusicFileEntry(playlist_.at(at)));
  }
  rebuild(index);
}

void PlaylistWindow::command(int id) {
  const int selected = selectedIndex();
  switch (id) {
    case CMD_EDIT_TAG: editTag(selected); break;
    case CMD_PLAY: playEntry(selected); break;
    case CMD_ENQUEUE: enqueueEntry(selected); break;
    case CMD_SORT_BY_ARTIST:
      if (playlist_.size() >= 2) sortByArtist(playlist_), rebuild();
      break;
    case CMD_SORT_BY_TRACK:
      if (playlist_.size() >= 2) sortByTrack(playlist_), rebuild();
      break;
    case CMD_SORT_RANDOM:
      if (playlist_.size() >= 2) shufflePlaylist(playlist_), rebuild();
      break;
    case CMD_REMOVE:
      if (selected >= 0 && playlist_.removeEntry(selected)) rebuild(selected);
      break;
    case CMD_PLAY_PLAYLIST: playPlaylist(); break;
    case CMD_ENQUEUE_PLAYLIST: enqueuePlaylist(); break;
    case CMD_NEW_PLAYLIST: newPlaylist(); break;
    default: break;
  }
}

void PlaylistWindow::showMenu(int row, POINT screen) {
  const bool canEditTags = static_cast<bool>(onEditTags);
  showPopupMenu(instance(), IDR_PLAYLIST_MENU, hwnd(), screen, [canEditTags](HMENU popup) {
    if (!canEditTags) ::EnableMenuItem(popup, CMD_EDIT_TAG, MF_BYCOMMAND | MF_GRAYED);
  });
}

void PlaylistWindow::close(PlaylistClose why) {
  if (onClose) onClose(why);
}

void PlaylistWindow::onTimerTick(bool suiteClosing) {
  if (skinWatch_.changed()) reloadSkin();
  if (suiteClosing) close(PlaylistClose::kBySuite);
}

LRESULT PlaylistWindow::onMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      command(LOWORD(wParam));
      return 0;
    case WM_DROPFILES: {
      const auto drop = reinterpret_cast<HDROP>(wParam);
      const std::vector<std::string> paths = droppedFiles(drop);
      ::DragFinish(drop);
      dropFiles(paths);
      return 0;
    }
    case WM_KEYDOWN:
      if (wParam == VK_ESCAPE) close(PlaylistClose::kByUser);
      return 0;
    case WM_CLOSE:
      close(PlaylistClose::kByUser);
      return 0;
    default:
      break;
  }
  return SkinnedWindow::onMessage(message, wParam, lParam);
}

}  // namespace orvane
