#pragma once
// The tag of a file as the plug-ins hand it out: an ordered list of named text elements.
// The common elements carry the suite's names; every other element keeps the file's own name.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvane::codec {

inline constexpr std::string_view kElementArtist = "ARTIST";
inline constexpr std::string_view kElementTitle = "TITLE";
inline constexpr std::string_view kElementAlbum = "ALBUM";
inline constexpr std::string_view kElementYear = "YEAR";
inline constexpr std::string_view kElementGenre = "GENRE";
inline constexpr std::string_view kElementTrack = "TRACK";
inline constexpr std::string_view kElementComment = "COMMENT";

struct TagElement {
  std::string name;
  std::string value;
};

class TagElements {
 public:
  const std::vector<TagElement>& items() const { return items_; }
  bool empty() const { return items_.empty(); }

  // The value of the first element of that name (any case), or "" when there is none.
  std::string_view value(std::string_view name) const;
  bool has(std::string_view name) const;
  // Replaces the first element of that name or appends one; an empty value removes them all.
  void set(std::string_view name, std::string_view value);
  // Appends without looking for an element of the same name (files may repeat one).
  void add(std::string name, std::string value);
  void remove(std::string_view name);

 private:
  std::vector<TagElement> items_;
};

// What setting one element did to a tag held in memory.
enum class ElementChange { kChanged, kUnchanged, kBadName };

// What setting the element reports when the change need not reach the file: true when nothing
// changed, false (error set to badNameText) for a name the format cannot hold; nothing when the
// change still has to be written.
std::optional<bool> settledWithoutWriting(ElementChange change, std::string_view badNameText, std::string* error);

// "2004", "2004-05-06" -> 2004; 0 when the text does not start with a year.
int yearOf(std::string_view text);
// "7", "7/12", " 07" -> 7; 0 when there is no number.
int trackNumberOf(std::string_view text);

}  // namespace orvane::codec
