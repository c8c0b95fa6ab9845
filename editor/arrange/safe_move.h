#pragma once
// Moving a music file without ever losing it: whatever fails, the file is whole at its old place
// or at its new one, never in neither and never half in both.

#include <string>

namespace orvane::arrange {

// Moves from to to; an existing file at to is never replaced. On one volume this is a rename.
// Across volumes the file is copied, the copy flushed and its size checked against the source,
// and only then the source deleted; when the source cannot be deleted (another program holds
// it), the copy is removed and the move fails.
bool moveFileSafely(const std::string& from, const std::string& to);

}  // namespace orvane::arrange
