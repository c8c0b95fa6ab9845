#pragma once
// What the properties dialog shows for the selected tracks and what its OK does to each of them:
// the common values of the records, the genre marks, and per record the new collection values
// and the ID tag elements to write into its file.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "editor/collection/portable/genre_table.h"
#include "foundation/portable/track_record.h"

namespace orvane {

class TrackCollection;

// A genre of the table as the selected tracks hold it: every one, some of them, or none.
enum class GenreMark : std::uint8_t { kNone, kSome, kAll };
// A click on an entry: all becomes none; none and some become all.
GenreMark toggledMark(GenreMark mark);

struct GenreChoice {
  std::string name;
  GenreMark mark = GenreMark::kNone;
};

inline constexpr int kMixed = -1;

// The General page's texts and values. An empty text leaves each record's value as it was.
struct TagEditFields {
  std::string artist;
  std::string title;
  std::string album;
  std::string year;
  std::string trackNumber;
  int preference = kMixed;   // editPreference
  int volumeBoost = kMixed;  // editVolumeBoost
  bool several = false;      // several tracks: the title cannot be edited
};

// The element names of the ID tags.
inline constexpr const char* kTagArtist = "ARTIST";
inline constexpr const char* kTagTitle = "TITLE";
inline constexpr const char* kTagAlbum = "ALBUM";
inline constexpr const char* kTagYear = "YEAR";
inline constexpr const char* kTagGenre = "GENRE";
inline constexpr const char* kTagComment = "COMMENT";
inline constexpr const char* kTagTrack = "TRACK";

struct TagElement {
  std::string name;
  std::string value;
  bool operator==(const TagElement&) const = default;
};

// The fields shown for records: artist and album only when all agree, the year when all agree
// and it is not 0, the title for a single track, the track number when all agree (and is not 0).
TagEditFields openingFields(const std::vector<const TrackRecord*>& records);
// Every genre of the table, in table order, marked by how many of the records hold it.
std::vector<GenreChoice> openingGenres(const GenreTable& genres, const std::vector<const TrackRecord*>& records);

// The year and track number as stored: decimal, limited to what the record's fields hold.
std::int16_t yearFromText(std::string_view text);
std::uint8_t trackNumberFromText(std::string_view text);

// OK for one record: its new values (the name sets of the collection learn the artist and
// album) and the tag elements to write into its file, in the order they are set.
std::vector<TagElement> applyTagEdit(TrackCollection& collection, TrackRecord& record, const TagEditFields& fields,
                                     const std::vector<GenreChoice>& genres);

// "Rewrite ID Tag": the collection's values as tag elements (an empty value removes the
// element from the file).
std::vector<TagElement> recordTagElements(const TrackRecord& record, const GenreTable& genres);

// One file's own tag as the General page shows it in tag-edit mode.
struct FileTag {
  TagEditFields fields;
  std::string genre;
  std::string comment;
};
// From the file's elements; names are matched in any case and the first of a name counts.
FileTag fileTagFromElements(const std::vector<TagElement>& elements);
// The first genre marked on the page (all or some), or "" when none is.
std::string firstMarkedGenre(const std::vector<GenreChoice>& genres);
// What OK writes back: only the elements whose text changed, so that a tag keeps every element
// the user did not touch; a text emptied removes its element.
std::vector<TagElement> fileTagEdits(const FileTag& opened, const FileTag& edited);

}  // namespace orvane
