// A plug-in library for the panel tests: its options page only sets the event
// "OrvaneTestOptionsPageShown", so a test sees that the page was called. As a codec it offers no
// format and names itself with kProbeCodecName, too long for the Multiplayer panel's codec list.
#include <windows.h>

#include <cstring>

namespace {
constexpr char kProbeCodecName[] = "Options Page Probe With A Name Longer Than Any Row";
constexpr int kLibraryQuery = 10000;
}  // namespace

extern "C" __declspec(dllexport) void __cdecl ShowAboutOptionsPage(void) {
  HANDLE shown = ::CreateEventA(nullptr, TRUE, FALSE, "OrvaneTestOptionsPageShown");
  if (shown != nullptr) {
    ::SetEvent(shown);
    ::CloseHandle(shown);
  }
}

extern "C" __declspec(dllexport) int __cdecl WhatFormats(int index, char* extension, char* description) {
  extension[0] = '\0';
  description[0] = '\0';
  if (index != kLibraryQuery) return 0;
  std::memcpy(extension, kProbeCodecName, sizeof(kProbeCodecName));
  return 1;
}
