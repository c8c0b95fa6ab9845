#include "suite/player_link.h"

#include <memory>
#include <mutex>
#include <string>

#include "foundation/file_helpers.h"
#include "foundation/portable/text.h"
#include "foundation/process.h"
#include "foundation/standard_paths.h"

namespace orvane {
namespace {

std::mutex setLock;
std::unique_ptr<CommonSet>& theSet() {
  static std::unique_ptr<CommonSet> set;
  return set;
}

void openInto(CommonSet& s) {
  s.evtOvClose.create("evtOvClose");
  s.evtOvAMPRunning.create("evtOvAMPRunning");
  s.evtShowOpenMusic.create("evtShowOpenMusic");
  s.evtReloadKeyMappings.create("evtReloadKeyMappings");
  s.OvVolume.create("OvVolume", 4);
  s.evtOvMute.create("evtOvMute");
  s.OvBalance.create("OvBalance", 4);
  s.OvSelectorSwitch.create("OvSelectorSwitch", 4);
  s.evtOvEqOn.create("evtOvEqOn");
  s.evtOvEqPosChanged.create("evtOvEqPosChanged");
  s.OvEqPositions.create("OvEqPositions", kEqPositionsSize);
  s.evtOvVisHideShow.create("evtOvVisHideShow");
  s.evtOvPlay.create("evtOvPlay");
  s.evtOvPause.create("evtOvPause");
  s.evtOvMyMusicRandom.create("evtOvMyMusicRandom");
  s.evtOvSkip.create("evtOvSkip");
  s.OvSkipToPos.create("OvSkipToPos", 4);
  s.OvTrackShouldPlay.create("OvTrackShouldPlay", sizeof(TrackRecord));
  s.OvTrackPlaying.create("OvTrackPlaying", sizeof(TrackRecord));
  s.OvTrackTime.create("OvTrackTime", sizeof(TrackTime));
  s.OvMPLastSetTSP.create("OvMPLastSetTSP", 4);
  s.OvMPVolBoost.create("OvMPVolBoost", 4);
  s.evtOvEditorRunning.create("evtOvEditorRunning");
  s.evtOvAlbumEditorRunning.create("evtOvAlbumEditorRunning");
  s.evtOvFileToAdd.create("evtOvFileToAdd");
  s.evtOvTriggerFolderWatch.create("evtOvTriggerFolderWatch");
  s.OvPlayListChanged.create("OvPlayListChanged", 4);
  s.OvAMPLiveUpdate.create("OvAMPLiveUpdate", sizeof(AmpLiveUpdate));
}

}  // namespace

bool openCommonSet() {
  std::lock_guard guard(setLock);
  auto& set = theSet();
  if (!set) {
    set = std::make_unique<CommonSet>();
    openInto(*set);
  }
  return set->evtOvClose.isValid() && set->OvTrackShouldPlay.isValid();
}

void closeCommonSet() {
  std::lock_guard guard(setLock);
  theSet().reset();
}

CommonSet& commonSet() {
  {
    std::lock_guard guard(setLock);
    if (theSet()) return *theSet();
  }
  openCommonSet();
  return *theSet();
}

bool ensurePlayerRunning(unsigned timeoutMs) {
  CommonSet& link = commonSet();
  if (link.evtOvAMPRunning.test()) return true;

  NamedEvent beingStarted("OvAMPBeingStarted");
  {
    // Testing and setting the guard must be one step, or two programs asking at the same moment
    // would both start a player.
    UniqueMutex guard(::CreateMutexA(nullptr, FALSE, "SMutex_OvAMPBeingStarted"));
    if (guard) ::WaitForSingleObject(guard.get(), INFINITE);
    const bool someoneElse = beingStarted.test() || link.evtOvAMPRunning.test();
    if (!someoneElse) beingStarted.set();
    if (guard) ::ReleaseMutex(guard.get());
    if (someoneElse) return true;
  }

  paths::PathBuffer player;
  {
    paths::PathBuffer folder;
    paths::installFolder(folder);
    std::string path = std::string(folder) + "amp.exe";
    copyBounded(player, path);
  }
  if (!fileExists(player) || !startProgram(player)) {
    beingStarted.reset();
    return false;
  }

  const DWORD start = ::GetTickCount();
  bool running = link.evtOvAMPRunning.test();
  while (!running && ::GetTickCount() - start < timeoutMs) {
    HANDLE event = link.evtOvAMPRunning.handle();
    ::MsgWaitForMultipleObjects(event ? 1 : 0, event ? &event : nullptr, FALSE, 100, QS_ALLINPUT);
    pumpMessages();
    running = link.evtOvAMPRunning.test();
  }
  beingStarted.reset();
  return running;
}

void setSelector(int selector) {
  CommonSet& link = commonSet();
  const std::int32_t old = link.OvSelectorSwitch.number();
  link.OvSelectorSwitch.setNumber(selector);
  // Moving between the Multiplayer and the Albumplayer makes the player change over at once.
  if ((old == kSelectorMultiplayer && selector == kSelectorAlbumplayer) ||
      (old == kSelectorAlbumplayer && selector == kSelectorMultiplayer))
    link.evtOvSkip.set();
}

void bumpChangeCounter() {
  SharedValue& counter = commonSet().OvPlayListChanged;
  counter.setNumber(counter.number() + 1);
}

}  // namespace orvane
