// A plug-in library for the panel tests: its options page only sets the event
// "OrvaneTestOptionsPageShown", so a test sees that the page was called.
#include <windows.h>

extern "C" __declspec(dllexport) void __cdecl ShowAboutOptionsPage(void) {
  HANDLE shown = ::CreateEventA(nullptr, TRUE, FALSE, "OrvaneTestOptionsPageShown");
  if (shown != nullptr) {
    ::SetEvent(shown);
    ::CloseHandle(shown);
  }
}
