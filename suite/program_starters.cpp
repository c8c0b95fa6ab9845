#include "suite/program_starters.h"

#include <windows.h>

#include <string>
#include <string_view>

#include "foundation/file.h"
#include "foundation/file_helpers.h"
#include "foundation/portable/text.h"
#include "foundation/portable/track_record_ops.h"
#include "foundation/process.h"
#include "foundation/settings_store.h"
#include "foundation/standard_paths.h"
#include "suite/held_file.h"
#include "suite/player_link.h"

namespace orvane {
namespace {

bool startFromInstallFolder(const char* program) {
  paths::PathBuffer folder;
  paths::installFolder(folder);
  paths::PathBuffer full;
  copyBounded(full, std::string(folder) + program);
  return fileExists(full) && startProgram(full);
}

bool waitForEditor() {
  NamedEvent& running = commonSet().evtOvEditorRunning;
  const DWORD start = ::GetTickCount();
  while (!running.test()) {
    if (::GetTickCount() - start >= kPlayerStartTimeoutMs) return false;
    HANDLE event = running.handle();
    ::MsgWaitForMultipleObjects(event ? 1 : 0, event ? &event : nullptr, FALSE, 100, QS_ALLINPUT);
    pumpMessages();
  }
  return true;
}

}  // namespace

bool addToEditor(const char* path, bool start) {
  bool ok = true;
  if (path != nullptr && *path != '\0') {
    char record[kPathChars] = {};
    copyBounded(record, path);
    ok = appendRecord(paths::pathFrom(paths::addToEditorFile).c_str(), record, kPathChars, kHeldFileRetryMs);
  }
  if (start) {
    CommonSet& link = commonSet();
    link.evtOvFileToAdd.set();
    if (!link.evtOvEditorRunning.test()) ok = startFromInstallFolder("Editor.exe") && waitForEditor() && ok;
  }
  return ok;
}

bool startEditor() {
  settings::deleteValue("MMC-Iconic");
  return startFromInstallFolder("Editor.exe");
}

bool startHistview() { return startFromInstallFolder("Histview.exe"); }

bool recordPlay(const char* path, bool count, std::int16_t boost) {
  const std::string_view wanted = path ? path : "";
  bool changed = false;
  if (!wanted.empty()) {
    paths::PathBuffer collection;
    paths::activeCollection(collection);
    File file(collection, File::kReadWrite, File::kOpenExisting, true);
    TrackRecord record;
    for (std::int64_t index = 0; file.isOpen() && !changed; ++index) {
      if (file.read(&record, kTrackRecordSize) != kTrackRecordSize) break;
      if (!equalsNoCase(recordPath(record), wanted)) continue;
      if (count) ++record.timesPlayed;
      if (boost != kVolumeBoostAuto) record.volumeBoost = boost;
      changed = file.seek(index * static_cast<std::int64_t>(kTrackRecordSize)) &&
                file.write(&record, kTrackRecordSize, File::kCurrent);
    }
  }
  AmpLiveUpdate update{};
  copyBounded(update.path, wanted);
  update.playCountRaised = count ? 1 : 0;
  update.volumeBoost = boost;
  commonSet().OvAMPLiveUpdate.set(&update);
  return changed;
}

}  // namespace orvane
