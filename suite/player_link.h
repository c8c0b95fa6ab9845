#pragma once
// The player link: the suite's common set of named events and shared values, opened once by
// every program before its first window, and the rule that starts the player.
// Members carry the system's own names, so "evtOvPlay" is commonSet().evtOvPlay.

#include "foundation/named_event.h"
#include "foundation/shared_value.h"
#include "foundation/portable/player_values.h"

namespace orvane {

struct CommonSet {
  NamedEvent evtOvClose;
  NamedEvent evtOvAMPRunning;
  NamedEvent evtShowOpenMusic;
  NamedEvent evtReloadKeyMappings;
  SharedValue OvVolume;
  NamedEvent evtOvMute;
  SharedValue OvBalance;
  SharedValue OvSelectorSwitch;
  NamedEvent evtOvEqOn;
  NamedEvent evtOvEqPosChanged;
  SharedValue OvEqPositions;
  NamedEvent evtOvVisHideShow;
  NamedEvent evtOvPlay;
  NamedEvent evtOvPause;
  NamedEvent evtOvMyMusicRandom;
  NamedEvent evtOvSkip;
  SharedValue OvSkipToPos;
  SharedValue OvTrackShouldPlay;  // TrackRecord
  SharedValue OvTrackPlaying;     // TrackRecord
  SharedValue OvTrackTime;        // TrackTime
  SharedValue OvMPLastSetTSP;
  SharedValue OvMPVolBoost;
  NamedEvent evtOvEditorRunning;
  NamedEvent evtOvAlbumEditorRunning;
  NamedEvent evtOvFileToAdd;
  NamedEvent evtOvTriggerFolderWatch;
  SharedValue OvPlayListChanged;
  SharedValue OvAMPLiveUpdate;  // AmpLiveUpdate
};

// Selector positions of "OvSelectorSwitch".
enum Selector : int { kSelectorMultiplayer = 0, kSelectorAlbumplayer = 1, kSelectorRadio = 2, kSelectorAux = 3 };

bool openCommonSet();
void closeCommonSet();
CommonSet& commonSet();  // opens the set on first use

// Starts install folder + "amp.exe" when "evtOvAMPRunning" is not set, guarded by
// "OvAMPBeingStarted" so that only one program starts it. Waits, pumping messages, until the
// player signals or timeoutMs passes. False when the player could not be started or did not
// come up in time; true when it runs or another program is starting it.
inline constexpr unsigned kPlayerStartTimeoutMs = 20000;
bool ensurePlayerRunning(unsigned timeoutMs = kPlayerStartTimeoutMs);

void setSelector(int selector);
void bumpChangeCounter();

}  // namespace orvane
