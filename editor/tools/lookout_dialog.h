#pragma once
// "New Track Lookout" (40067): the watched folder and when the player searches it. OK stores the
// settings; "Schedule Now" stores them and sets "evtOvTriggerFolderWatch".

#include <windows.h>

namespace orvane::tools {

inline constexpr const char* kDefaultWatchedFolder = "C:\\NewMusic";
inline constexpr const char* kWatchBrowseTitle = "Select Folder To Watch...";
inline constexpr const char* kNoWatchedFolderMessage = "Please choose the folder to watch.";
inline constexpr const char* kMinutesMessage = "Please enter how often to look, from 1 to 10080 minutes.";
inline constexpr unsigned kMaxScheduleMinutes = 10080;  // a week

// True when the settings were stored (OK or "Schedule Now").
bool editNewTrackLookout(HWND owner);

}  // namespace orvane::tools
