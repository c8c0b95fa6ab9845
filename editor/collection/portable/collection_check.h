#pragma once
// Whether a collection file that loaded is what the Editor itself writes. A file whose size is
// not a whole number of records, or of which most records needed repairs (random bytes, another
// program's file given the ".mcc" name), would be lost for good by the next save; the Editor sets
// a copy of it aside first.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace orvane {

struct CollectionFileCheck {
  std::uint64_t fileSize = 0;
  std::size_t records = 0;
  std::size_t repaired = 0;  // records that recordNeedsRepair found

  std::uint64_t tailBytes() const;
  bool looksDamaged() const;
  // What is wrong, for the message ("1396 bytes is not a whole number of 648-byte track records").
  std::string reason() const;
};

// The name a damaged file is copied aside under, in its own folder: "Music.mcc" on
// 31 December 2026 at 10:15:42 gives "Music (kept 2026-12-31 10.15.42).mcc".
std::string setAsideName(std::string_view path, int year, int month, int day, int hour, int minute, int second);

}  // namespace orvane
