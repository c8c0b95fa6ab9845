#include "editor/tags/tag_commands.h"

#include <algorithm>
#include <set>

#include "editor/collection/collection_files.h"
#include "editor/collection/portable/type_text.h"
#include "editor/tags/portable/tag_edit.h"
#include "editor/tags/properties_dialog.h"
#include "editor/tags/tag_writer.h"
#include "editor/tags/track_details.h"
#include "foundation/codec_host.h"
#include "foundation/file_helpers.h"
#include "foundation/message_box.h"
#include "foundation/portable/genre_names.h"
#include "foundation/portable/text.h"

namespace orvane {

bool tagDialogOpen = false;

namespace {

// Set while the dialog runs.
class ScopedTagDialog {
 public:
  ScopedTagDialog() { tagDialogOpen = true; }
  ~ScopedTagDialog() { tagDialogOpen = false; }
  ScopedTagDialog(const ScopedTagDialog&) = delete;
  ScopedTagDialog& operator=(const ScopedTagDialog&) = delete;
};

constexpr const char* kWriteFailed = "The ID tag could not be written";
constexpr const char* kReadFailed = "The ID tag could not be read";

std::string pathText(const TrackRecord& record) { return std::string(fieldText(record.path)); }

}  // namespace

bool editTagsOfSelection(EditorHost& host, TrackCollection& collection) {
  const std::vector<std::size_t> rows = host.selectedRows();
  if (rows.empty()) return false;
  std::vector<const TrackRecord*> records;
  std::set<int> years;
  for (std::size_t row : rows) {
    records.push_back(&collection.record(row));
    if (records.back()->year > 0) years.insert(records.back()->year);
  }

  PropertiesContent content;
  content.caption = rows.size() > 1 ? "Editing - [Multiple Items Selected]" : "Editing - '" + pathText(*records[0]) + "'";
  content.fields = openingFields(records);
  content.genres = openingGenres(collection.genres(), records);
  content.genreTable = &collection.genres();
  content.artistChoices = collection.artistNames().sorted();
  content.albumChoices = collection.albumNames().sorted();
  for (int year : years) content.yearChoices.push_back(std::to_string(year));
  content.details = trackDetailsText(*records[0], collection.typeText(rows[0]));
  content.deleteGenres = [&collection](const std::vector<std::string>& names) {
    for (const std::string& name : names) {
      if (const std::uint16_t id = collection.genres().findGenre(name, false)) collection.genres().deleteGenre(id);
    }
    // Saved unsorted: the dialog still holds the selected rows by their place.
    saveCollection(collection, false);
  };

  PropertiesDialog dialog(std::move(content));
  {
    ScopedTagDialog open;
    if (!dialog.run(host.owner())) return false;
  }

  const PropertiesContent& edited = dialog.content();
  TagWriter writer;
  runTagSteps(host.owner(), "Writing ID Tags", rows.size(), [&](std::size_t i) {
    TrackRecord& record = collection.record(rows[i]);
    writer.write(fieldText(record.path), applyTagEdit(collection, record, edited.fields, edited.genres));
  });
  if (collection.view().repaint) collection.view().repaint();
  writer.reportFailures(host.owner(), kWriteFailed);
  return true;
}

void refreshFromIdTag(EditorHost& host, TrackCollection& collection) {
  const std::vector<std::size_t> rows = host.selectedRows();
  if (rows.empty()) return;
  if (showMessage(host.owner(), kRefreshQuestion, kCaption, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  CodecRegistry& registry = CodecRegistry::instance();
  TagWriter reader;
  runTagSteps(host.owner(), "Reading ID Tags", rows.size(), [&](std::size_t i) {
    TrackRecord& record = collection.record(rows[i]);
    const std::string path = pathText(record);
    const CodecPlugin* plugin = registry.pluginForPath(path);
    if (!fileExists(path.c_str()) || !plugin || !plugin->getTrackInfo) {
      reader.noteFailure(path);
      return;
    }
    TrackRecord fresh{};
    copyBounded(fresh.path, path);
    char error[kCodecErrorChars] = "";
    registry.fillTrackInfo(fresh, error);
    if (error[0] != '\0') {
      reader.noteFailure(path);
      return;
    }
    std::copy(std::begin(fresh.artist), std::end(fresh.artist), record.artist);
    std::copy(std::begin(fresh.title), std::end(fresh.title), record.title);
    std::copy(std::begin(fresh.album), std::end(fresh.album), record.album);
    record.year = fresh.year;
    record.trackNumber = fresh.trackNumber;
    record.bitrateKbps = fresh.bitrateKbps;
    record.sampleRate = fresh.sampleRate;
    record.channels = fresh.channels;
    record.lengthMs = fresh.lengthMs;
    record.fileSize = fresh.fileSize;
    collection.noteNames(record);
    // The tag's genre becomes the first; the record's other genres stay behind it.
    std::vector<TagElement> elements;
    readTagElements(path, elements, registry);
    const FileTag tag = fileTagFromElements(elements);
    if (!tag.genre.empty()) {
      if (const std::uint16_t id = collection.genres().findGenre(tag.genre, true)) {
        std::uint16_t* ids = record.genreIds;
        std::uint16_t* end = std::remove(ids, ids + kMaxGenresPerTrack, id);
        std::fill(end, ids + kMaxGenresPerTrack, std::uint16_t{0});
        std::rotate(ids, ids + kMaxGenresPerTrack - 1, ids + kMaxGenresPerTrack);
        ids[0] = id;
      }
    }
  });
  if (collection.view().repaint) collection.view().repaint();
  reader.reportFailures(host.owner(), kReadFailed);
}

void rewriteIdTag(EditorHost& host, TrackCollection& collection) {
  const std::vector<std::size_t> rows = host.selectedRows();
  if (rows.empty()) return;
  if (showMessage(host.owner(), kRewriteQuestion, kCaption, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  TagWriter writer;
  runTagSteps(host.owner(), "Writing ID Tags", rows.size(), [&](std::size_t i) {
    const TrackRecord& record = collection.record(rows[i]);
    writer.write(fieldText(record.path), recordTagElements(record, collection.genres()));
  });
  writer.reportFailures(host.owner(), kWriteFailed);
}

void runTagEditor(std::string_view path, bool pathTooLong) {
  if (pathTooLong) {
    showMessage(nullptr, "The path of the file is too long: its tag cannot be edited.", kCaption, MB_OK | MB_ICONSTOP);
    return;
  }
  if (!path.empty()) {
    const CodecPlugin* plugin = CodecRegistry::instance().pluginForPath(path);
    const char* refusal = nullptr;
    if (!fileExists(std::string(path).c_str())) refusal = "The file could not be found: its tag cannot be edited.";
    else if (!plugin || !plugin->setIDTagElement) refusal = "No codec plug-in edits the ID tag of this file.";
    if (refusal) {
      showMessage(nullptr, (std::string(refusal) + "\r\n\r\n" + std::string(path)).c_str(), kCaption, MB_OK | MB_ICONSTOP);
      return;
    }
  }
  std::vector<TagElement> elements;
  readTagElements(path, elements);
  const FileTag opened = fileTagFromElements(elements);

  // The standard names to choose from, and the file's own genre among them.
  GenreTable genres;
  for (std::size_t i = 0; i + 2 < kGenreNameCount; ++i) genres.findGenre(kGenreNames[i], true);
  if (!opened.genre.empty()) genres.findGenre(opened.genre, true);

  TrackRecord record{};
  copyBounded(record.path, path);
  if (!path.empty()) CodecRegistry::instance().fillTrackInfo(record);

  PropertiesContent content;
  content.caption = "Orvane Editing - '" + std::string(path) + "'";
  content.fields = opened.fields;
  content.tagEditMode = true;
  content.comment = opened.comment;
  content.genreTable = &genres;
  for (const GenreEntry& entry : genres.entries()) {
    const std::string name(fieldText(entry.name));
    content.genres.push_back({name, equalsNoCase(name, opened.genre) ? GenreMark::kAll : GenreMark::kNone});
  }
  // The type text a collection track of that file would show.
  TypeTextCache types;
  types.setLookup(registeredTypeDescription);
  content.details = trackDetailsText(record, *types.typeTextFor(path), false);

  PropertiesDialog dialog(std::move(content));
  {
    ScopedTagDialog open;
    if (!dialog.run(nullptr) || path.empty()) return;
  }
  const PropertiesContent& edited = dialog.content();
  FileTag now{edited.fields, firstMarkedGenre(edited.genres), edited.comment};
  TagWriter writer;
  writer.write(path, fileTagEdits(opened, now));
  writer.reportFailures(nullptr, kWriteFailed);
}

}  // namespace orvane
