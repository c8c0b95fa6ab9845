#pragma once
// "New Genre" (118) and "Set Genre(s) to Delete" (120), modal over the General page.
#include <windows.h>

#include <string>
#include <vector>

#include "editor/collection/portable/genre_table.h"

namespace orvane {

inline constexpr const char* kGenreExistsText = "A Genre With This Name Already Exists.";

// Offers the standard genre names; OK creates the typed genre in the table unless a genre of that
// name (in any letter case) exists, which is refused with a message and the dialog stays. The
// name created, or "" when cancelled.
std::string runNewGenreDialog(HWND owner, GenreTable& table);

// The table's names to pick from; the names picked when "Delete" was pressed, else none.
std::vector<std::string> runDeleteGenreDialog(HWND owner, const GenreTable& table);

}  // namespace orvane
