#pragma once
// The Playlist window: a skinned pop-up of class "OvPlaylist" that shows the playlist being edited
// as numbered rows with a total line and the playlist's name, and carries the commands that add,
// remove, move, sort, shuffle, play and queue tracks and load, save, play and queue the playlist.

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "playlist/app/resource_ids.h"
#include "playlist/portable/playlist_model.h"
#include "skin/portable/colour_roles.h"
#include "skin/skin_change_watch.h"
#include "skin/skinned_list.h"
#include "skin/skinned_window.h"

namespace orvane {

inline constexpr const char* kPlaylistClass = "OvPlaylist";
inline constexpr const char* kPlaylistTitle = "Playlist";

// Menu resource 101 and its commands.
// The colours of "Playlist\\Colors.txt" by role, with the defaults of a skin without the file.
struct PlaylistColours {
  ColourValue listText = makeColour(220, 226, 236);  // also the total line
  ColourValue listHighlight = makeColour(96, 200, 255);
  ColourValue name = makeColour(234, 239, 246);
  ColourValue nameShadow = makeColour(21, 24, 31);
};
// In the file's order.
inline constexpr ColourValue PlaylistColours::*kPlaylistColourRoles[] = {
    &PlaylistColours::listText, &PlaylistColours::listHighlight, &PlaylistColours::name, &PlaylistColours::nameShadow};

// Why the window closes: by the user (the next start centres on the pointer again) or because the
// suite closes (the place is kept).
enum class PlaylistClose { kByUser, kBySuite };

class PlaylistWindow : public SkinnedWindow {
 public:
  std::function<void(PlaylistClose)> onClose;
  // Plays or queues one music file; by default through the play queue.
  std::function<void(const std::string& path)> onPlayFile;
  std::function<void(const std::string& path)> onEnqueueFile;
  // Edits the tags of the files (by default in the tag editor); the entries are read again
  // afterwards. Without it "Edit Tag" does nothing.
  std::function<void(const std::vector<std::string>& paths)> onEditTags;
  // Reads an added music file; by default through the codec host.
  std::function<PlaylistEntry(const std::string& path)> entryForFile;

  PlaylistWindow();
  ~PlaylistWindow() override;

  // Creates the window hidden, 400 x 400 at (x, y), with every skin file loaded.
  bool open(HINSTANCE instance, int x, int y);

  PlaylistModel& playlist() { return playlist_; }
  SkinnedList& list() { return *list_; }
  int selectedIndex() const { return list_ ? list_->selectedIndex() : -1; }

  // Shows the rows again; selects the row given, or the last one.
  void rebuild(int select = -1);

  // The commands; each acts on the list, shows it again and does nothing where it cannot.
  void addMusicFiles(const std::vector<std::string>& paths);  // AddMusicFile of each, in order
  void dropFiles(const std::vector<std::string>& paths);
  void loadPlaylistFile(const std::string& path);  // the list is saved first
  void command(int id);
  void addTracks();  // the buttons
  void load();
  void saveAs();
  void moveUp();
  void moveDown();
  void newPlaylist();
  void playPlaylist();
  void enqueuePlaylist();

  // The texts drawn over the backdrop.
  std::string totalLine() const;
  std::string shownName() const;
  const PlaylistColours& colours() const { return colours_; }

  // The 2-second check: the skin again after a switch; close when the suite closes.
  void onTimerTick(bool suiteClosing);

  // Places of the drawn texts, window coordinates.
  static constexpr RECT kListArea{31, 42, 374, 275};
  static constexpr int kTotalRight = 360;
  static constexpr int kTotalTop = 280;
  static constexpr POINT kNamePlace{138, 15};
  static constexpr int kNameRight = 305;  // where the add button begins

 protected:
  LRESULT onMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void drawContent(HDC canvas) override;
  void onSkinReloaded() override;

 private:
  void readColourFile();
  void makeButtons();
  void showMenu(int row, POINT screen);
  void playEntry(int index);
  void enqueueEntry(int index);
  void editTag(int index);
  void close(PlaylistClose why);
  void scrollIntoView(int index);

  PlaylistModel playlist_;
  std::unique_ptr<SkinnedList> list_;
  PlaylistColours colours_;
  UniqueFont totalFont_;
  UniqueFont nameFont_;
  SkinChangeWatch skinWatch_;
};

}  // namespace orvane
