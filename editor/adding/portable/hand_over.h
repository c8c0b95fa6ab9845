#pragma once
// The ".AddToEditor" hand-over: 260-byte, NUL-padded path records appended by other programs,
// and the quiet period that lets a writer finish its burst before the Editor reads.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "editor/adding/portable/path_list.h"

namespace orvane {

inline constexpr std::uint32_t kHandOverQuietMs = 2000;
inline constexpr std::uint32_t kHandOverPollMs = 100;

// The paths of the whole records in bytes; a short record at the end (a writer cut off) and
// empty records are left out. A record without a NUL is cut to fit 260 characters with its NUL.
PathList handOverPaths(std::string_view bytes);

// Counts the quiet time since the last signal; each new signal starts it again.
class HandOverQuietPeriod {
 public:
  explicit HandOverQuietPeriod(std::uint64_t nowMs) : lastSignalMs_(nowMs) {}
  void signalled(std::uint64_t nowMs) { lastSignalMs_ = nowMs; }
  bool over(std::uint64_t nowMs) const { return nowMs - lastSignalMs_ >= kHandOverQuietMs; }

 private:
  std::uint64_t lastSignalMs_;
};

}  // namespace orvane
