#include "playlist/app/playlist_app.h"

#include <algorithm>
#include <vector>

#include "foundation/file.h"
#include "foundation/portable/text.h"
#include "foundation/settings_store.h"
#include "foundation/unique_handle.h"
#include "playlist/app/playlist_window.h"
#include "playlist/playlist_files.h"
#include "playlist/portable/playlist_command_line.h"
#include "skin/popup_place.h"
#include "suite/player_link.h"

namespace orvane {
namespace {

constexpr UINT kTimerMilliseconds = 2000;
constexpr const char* kEditingSetting = "PlaylistEditing";

constexpr PopupPlaceSettings kPlaceSettings{"Vrx-Playlist-X", "Vrx-Playlist-Y"};

// The full, long form of a path, so that "..", short names and case do not decide the answer.
std::string comparablePath(const std::string& path) {
  char full[kPathChars] = {};
  const DWORD fullLength = ::GetFullPathNameA(path.c_str(), sizeof full, full, nullptr);
  if (fullLength == 0 || fullLength >= sizeof full) return {};
  char longForm[kPathChars] = {};
  const DWORD longLength = ::GetLongPathNameA(full, longForm, sizeof longForm);
  return upperCased(longLength > 0 && longLength < sizeof longForm ? longForm : full);
}

std::vector<std::string> readPassedFiles(const std::string& path) {
  File file(path.c_str(), File::kRead, File::kOpenExisting);
  if (!file.isOpen()) return {};
  // 100,000 records are 26 MB; a larger file is not one the Editor wrote.
  const std::uint64_t size = std::min<std::uint64_t>(file.size(), 64u << 20);
  std::string bytes(static_cast<std::size_t>(size), '\0');
  bytes.resize(file.read(bytes.data(), static_cast<std::uint32_t>(bytes.size()), File::kFromStart));
  return passedFilePaths(bytes);
}

}  // namespace

bool liesInTempFolder(const std::string& path) {
  char temp[kPathChars] = {};
  const DWORD length = ::GetTempPathA(sizeof temp, temp);
  if (length == 0 || length >= sizeof temp) return false;
  std::string folder = comparablePath(temp);
  const std::string file = comparablePath(path);
  if (folder.empty() || file.empty()) return false;
  if (folder.back() != '\\') folder += '\\';
  return file.size() > folder.size() && file.compare(0, folder.size(), folder) == 0;
}

void startPlaylist(PlaylistWindow& window, const std::string& commandLine) {
  const PlaylistStart start = parsePlaylistCommandLine(commandLine);
  PlaylistModel& playlist = window.playlist();
  playlist.setCurrentPlaylistPath(settings::readText(kEditingSetting));
  removeStalePlaylistSaves(playlist);
  if (start.kind == PlaylistStart::kPassFiles) {
    const std::vector<std::string> files = readPassedFiles(start.path);
    if (!start.path.empty() && liesInTempFolder(start.path)) ::DeleteFileA(start.path.c_str());
    playlist.clear();
    playlist.setCurrentPlaylistPath("");
    settings::writeText("", kEditingSetting);
    window.addMusicFiles(files);
  } else {
    loadPlaylist(playlist);
  }
  window.rebuild();
}

int runPlaylist(HINSTANCE instance, const char* commandLine) {
  settings::setDefaults(HKEY_CURRENT_USER, settings::kSettingsKey);
  ScopedComInit com;
  openCommonSet();
  CommonSet& link = commonSet();
  const std::string line = commandLine != nullptr ? commandLine : "";
  const PlaylistStart start = parsePlaylistCommandLine(line);
  if (start.kind == PlaylistStart::kEdit) settings::writeText(start.path.c_str(), kEditingSetting);

  PlaylistWindow window;
  if (!window.open(instance, 0, 0)) return 1;
  startPlaylist(window, line);

  RECT frame{};
  ::GetWindowRect(window.hwnd(), &frame);
  const int width = frame.right - frame.left, height = frame.bottom - frame.top;
  POINT pointer{};
  ::GetCursorPos(&pointer);
  const Place stored = storedPopupPlace(kPlaceSettings);
  const Place target = popupPlace(pointer.x, pointer.y, width, height, workAreaBox(), stored.x, stored.y);

  bool closing = false;
  window.onClose = [&](PlaylistClose why) {
    if (closing) return;
    closing = true;
    storePopupPlace(window.hwnd(), why == PlaylistClose::kByUser, kPlaceSettings);
    ::PostQuitMessage(0);
  };

  // Slide down from above the top of the screen, fast at first, arriving after one second.
  const int above = -height;
  window.moveAndSize(target.x, above, -1, -1);
  window.show();
  ::SetForegroundWindow(window.hwnd());
  window.slideTo(target.y, [above, &target](DWORD elapsed) { return easedSlideTop(above, target.y, elapsed); });
  runPopupLoop(window, kTimerMilliseconds, [&] { window.onTimerTick(link.evtOvClose.test()); });
  RECT place{};
  ::GetWindowRect(window.hwnd(), &place);
  const int top = place.top;
  window.slideTo(std::min(top, above), [top](DWORD elapsed) { return slideTop(top, -1, elapsed); });
  savePlaylist(window.playlist());
  settings::writeText(std::string(window.playlist().currentPlaylistPath()).c_str(), kEditingSetting);
  window.destroy();
  closeCommonSet();
  return 0;
}

}  // namespace orvane
