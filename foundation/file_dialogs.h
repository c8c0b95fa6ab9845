#pragma once
// The programs' file dialogs behind a seam: by default the system's open, save and folder
// dialogs; tests put their own answers in.

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace orvane {

struct FileDialogRequest {
  HWND owner = nullptr;
  std::string title;
  std::string filter;  // pairs of NUL-ended texts, as the system dialog takes them
  std::string initialFolder;
  std::string initialName;     // the name the save dialog offers
  int filterIndex = 1;         // the filter shown first, from 1
  int* chosenFilter = nullptr; // where the save dialog puts the filter chosen, when given
  bool overwritePrompt = false;
  bool multiSelect = false;
  bool fileMustExist = false;
  bool pathMustExist = false;
};

struct FileDialogs {
  // Full paths of the chosen files; none when cancelled.
  std::function<std::vector<std::string>(const FileDialogRequest&)> openFiles;
  // The chosen path, "" when cancelled.
  std::function<std::string(const FileDialogRequest&)> saveFile;
  std::function<std::string(HWND owner, const std::string& title)> browseFolder;
};

FileDialogs& fileDialogs();
// Puts the system's dialogs back.
void useSystemFileDialogs();

}  // namespace orvane
