#pragma once
// The system's side of adding: the codec plug-ins, the file system, the queue and the settings.

#include <string>

#include "editor/adding/portable/progress_view.h"
#include "editor/adding/portable/track_adder.h"

namespace orvane {

class CodecRegistry;

// "MMCMoveMusicTo", "FWMoveMusicToFolder", "FWArrangement", "FWEnqueNew" and the new-track
// defaults, as they are now.
AddingOptions readAddingOptions();

class SystemAddingServices : public AddingServices {
 public:
  // progress is asked while waiting for a held file, so Cancel still answers.
  SystemAddingServices(CodecRegistry& codecs, ProgressView* progress) : codecs_(codecs), progress_(progress) {}

  void readTrackInfo(TrackRecord& record, std::string* genreName) override;
  bool createFoldersFor(const std::string& file) override;
  bool moveFile(const std::string& from, const std::string& to) override;
  bool fileExists(const std::string& path) override;
  void waitUntilWritable(const std::string& path) override;
  void enqueue(const TrackRecord& record) override;
  std::uint32_t nextUnique() override;

 private:
  CodecRegistry& codecs_;
  ProgressView* progress_;
};

// Creates every missing folder on the way to file (its own name is not a folder).
bool createFoldersOnTheWay(const std::string& file);

}  // namespace orvane
