#pragma once
// The file-naming dialog (window class "clsFCDialog"): edits a naming pattern in its display
// form with the elements and a few predefined patterns, and shows what a sample track would be
// named. Used by "Arrange Files" ("Set"), the New Track Preferences and "Convert To".

#include <windows.h>

#include <string>
#include <vector>

namespace orvane::arrange {

inline constexpr const char* kFileNamingClass = "clsFCDialog";
inline constexpr const char* kSetArrangementTitle = "Orvane - Set File Arrangement";
inline constexpr const char* kFileCreationTitle = "File Creation";
inline constexpr const char* kEmptyPatternMessage = "Please enter a name pattern.";

struct FileNamingRequest {
  std::string title;
  std::string codeForm;     // the pattern, in and (on OK) out
  std::string exampleRoot;  // the sample name is shown under it; empty: the name alone
};

// The predefined patterns, in code form.
const std::vector<std::string>& predefinedPatterns();

// Runs the dialog modally. True on OK, with request.codeForm replaced.
bool editFileNaming(HWND owner, FileNamingRequest& request);

// What the sample track ("Tallow Bay - Lanterns", an mp3) is named by codeForm under root, or
// the name alone when root is empty. "" when no name can be made.
std::string sampleName(const std::string& codeForm, const std::string& root);

}  // namespace orvane::arrange
