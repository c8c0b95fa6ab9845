#include "editor/tags/portable/tag_edit.h"

#include <algorithm>
#include <charconv>

#include "editor/collection/portable/track_collection.h"
#include "foundation/portable/text.h"

namespace orvane {
namespace {

// The leading decimal number of a text (spaces first are skipped), limited to lowest..highest;
// a text without one is 0.
long long leadingNumber(std::string_view text, long long lowest, long long highest) {
  text = trimmed(text);
  long long value = 0;
  bool negative = false;
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = std::min<long long>(value * 10 + (text[i] - '0'), 1LL << 40);
  }
  return std::clamp(negative ? -value : value, lowest, highest);
}

bool holdsGenre(const TrackRecord& record, std::uint16_t id) {
  return id != 0 && std::find(std::begin(record.genreIds), std::end(record.genreIds), id) != std::end(record.genreIds);
}

template <typename Field>
bool allAgree(const std::vector<const TrackRecord*>& records, Field field) {
  return std::all_of(records.begin(), records.end(), [&](const TrackRecord* r) { return field(*r) == field(*records[0]); });
}

}  // namespace

GenreMark toggledMark(GenreMark mark) { return mark == GenreMark::kAll ? GenreMark::kNone : GenreMark::kAll; }

std::int16_t yearFromText(std::string_view text) { return static_cast<std::int16_t>(leadingNumber(text, 0, 32767)); }

std::uint8_t trackNumberFromText(std::string_view text) {
  return static_cast<std::uint8_t>(leadingNumber(text, 0, 255));
}

TagEditFields openingFields(const std::vector<const TrackRecord*>& records) {
  TagEditFields fields;
  if (records.empty()) return fields;
  const TrackRecord& first = *records[0];
  fields.several = records.size() > 1;
  if (allAgree(records, [](const TrackRecord& r) { return fieldText(r.artist); })) fields.artist = fieldText(first.artist);
  if (allAgree(records, [](const TrackRecord& r) { return fieldText(r.album); })) fields.album = fieldText(first.album);
  if (!fields.several) fields.title = fieldText(first.title);
  if (allAgree(records, [](const TrackRecord& r) { return r.year; }) && first.year != 0) {
    fields.year = std::to_string(first.year);
  }
  // A track number of 0 means none, as the list shows it.
  if (allAgree(records, [](const TrackRecord& r) { return r.trackNumber; }) && first.trackNumber != 0) {
    fields.trackNumber = std::to_string(first.trackNumber);
  }
  if (allAgree(records, [](const TrackRecord& r) { return r.preference; })) fields.preference = first.preference;
  if (allAgree(records, [](const TrackRecord& r) { return r.volumeBoost; })) fields.volumeBoost = first.volumeBoost;
  return fields;
}

std::vector<GenreChoice> openingGenres(const GenreTable& genres, const std::vector<const TrackRecord*>& records) {
  std::vector<GenreChoice> choices;
  for (const GenreEntry& entry : genres.entries()) {
    const auto holding = std::count_if(records.begin(), records.end(),
                                       [&](const TrackRecord* r) { return holdsGenre(*r, entry.id); });
    GenreMark mark = GenreMark::kNone;
    if (holding > 0) mark = static_cast<std::size_t>(holding) == records.size() ? GenreMark::kAll : GenreMark::kSome;
    choices.push_back({std::string(fieldText(entry.name)), mark});
  }
  return choices;
}

std::vector<TagElement> applyTagEdit(TrackCollection& collection, TrackRecord& record, const TagEditFields& fields,
                                     const std::vector<GenreChoice>& genres) {
  std::vector<TagElement> writes;
  record.flags &= ~TRACK_NEW;
  // What is written is what the record now holds: a text cut to the field is cut in the file too.
  if (!fields.artist.empty()) {
    copyBounded(record.artist, fields.artist);
    writes.push_back({kTagArtist, std::string(fieldText(record.artist))});
  }
  if (!fields.title.empty()) {
    copyBounded(record.title, fields.title);
    writes.push_back({kTagTitle, std::string(fieldText(record.title))});
  }
  if (!fields.album.empty()) {
    copyBounded(record.album, fields.album);
    writes.push_back({kTagAlbum, std::string(fieldText(record.album))});
  }
  collection.noteNames(record);
  if (!fields.year.empty()) {
    record.year = yearFromText(fields.year);
    writes.push_back({kTagYear, std::to_string(record.year)});
  }
  if (fields.preference != kMixed) record.preference = static_cast<std::uint8_t>(fields.preference);
  if (fields.volumeBoost != kMixed) record.volumeBoost = static_cast<std::int16_t>(fields.volumeBoost);

  std::uint16_t oldIds[kMaxGenresPerTrack];
  std::copy(std::begin(record.genreIds), std::end(record.genreIds), oldIds);
  std::fill(std::begin(record.genreIds), std::end(record.genreIds), std::uint16_t{0});

  if (!fields.trackNumber.empty()) {
    record.trackNumber = trackNumberFromText(fields.trackNumber);
    writes.push_back({kTagTrack, std::to_string(record.trackNumber)});
  }

  std::size_t slot = 0;
  GenreTable& table = collection.genres();
  for (const GenreChoice& choice : genres) {
    if (choice.mark == GenreMark::kNone || slot >= kMaxGenresPerTrack) continue;
    const std::uint16_t id = table.findGenre(choice.name, false);
    if (id == 0) continue;
    if (choice.mark == GenreMark::kSome && std::find(std::begin(oldIds), std::end(oldIds), id) == std::end(oldIds)) continue;
    if (std::find(record.genreIds, record.genreIds + slot, id) != record.genreIds + slot) continue;
    record.genreIds[slot] = id;
    if (slot == 0) writes.push_back({kTagGenre, std::string(fieldText(table.entryById(id)->name))});
    ++slot;
  }
  return writes;
}

std::vector<TagElement> recordTagElements(const TrackRecord& record, const GenreTable& genres) {
  std::string genre;
  for (std::uint16_t id : record.genreIds) {
    if (const GenreEntry* entry = id != 0 ? genres.entryById(id) : nullptr) {
      genre = fieldText(entry->name);
      break;
    }
  }
  return {{kTagArtist, std::string(fieldText(record.artist))},
          {kTagTitle, std::string(fieldText(record.title))},
          {kTagAlbum, std::string(fieldText(record.album))},
          {kTagYear, record.year > 0 ? std::to_string(record.year) : std::string()},
          {kTagTrack, record.trackNumber != 0 ? std::to_string(record.trackNumber) : std::string()},
          {kTagGenre, genre}};
}

FileTag fileTagFromElements(const std::vector<TagElement>& elements) {
  FileTag tag;
  const auto take = [&](const char* name, std::string& into) {
    for (const TagElement& element : elements) {
      if (equalsNoCase(element.name, name)) {
        into = element.value;
        return;
      }
    }
  };
  take(kTagArtist, tag.fields.artist);
  take(kTagTitle, tag.fields.title);
  take(kTagAlbum, tag.fields.album);
  take(kTagYear, tag.fields.year);
  take(kTagTrack, tag.fields.trackNumber);
  take(kTagGenre, tag.genre);
  take(kTagComment, tag.comment);
  return tag;
}

std::string firstMarkedGenre(const std::vector<GenreChoice>& genres) {
  for (const GenreChoice& choice : genres)
    if (choice.mark != GenreMark::kNone) return choice.name;
  return {};
}

std::vector<TagElement> fileTagEdits(const FileTag& opened, const FileTag& edited) {
  std::vector<TagElement> writes;
  const auto compare = [&](const char* name, const std::string& before, const std::string& after) {
    if (after != before) writes.push_back({name, after});
  };
  compare(kTagArtist, opened.fields.artist, edited.fields.artist);
  compare(kTagTitle, opened.fields.title, edited.fields.title);
  compare(kTagAlbum, opened.fields.album, edited.fields.album);
  compare(kTagYear, opened.fields.year, edited.fields.year);
  compare(kTagGenre, opened.genre, edited.genre);
  compare(kTagComment, opened.comment, edited.comment);
  compare(kTagTrack, opened.fields.trackNumber, edited.fields.trackNumber);
  return writes;
}

}  // namespace orvane
