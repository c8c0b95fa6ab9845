#include "foundation/process.h"

#include <string>

#include "foundation/unique_handle.h"

namespace orvane {

bool startProgram(const char* program, const char* arguments, bool wait) {
  if (program == nullptr || *program == '\0') return false;
  // The program is named both as the application and, quoted, as the command line's first word,
  // so a path with spaces cannot be read as another program followed by arguments.
  std::string commandLine = std::string("\"") + program + "\"";
  if (arguments && *arguments) commandLine += std::string(" ") + arguments;
  STARTUPINFOA startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION info{};
  if (!::CreateProcessA(program, commandLine.data(), nullptr, nullptr, FALSE, NORMAL_PRIORITY_CLASS, nullptr, nullptr,
                        &startup, &info))
    return false;
  UniqueProcess process(info.hProcess);
  UniqueThread thread(info.hThread);
  if (wait) ::WaitForSingleObject(process.get(), INFINITE);
  return true;
}

void pumpMessages() {
  MSG message;
  while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      // The quit belongs to the thread's own message loop, which must still see it.
      ::PostQuitMessage(static_cast<int>(message.wParam));
      return;
    }
    ::TranslateMessage(&message);
    ::DispatchMessageA(&message);
  }
}

}  // namespace orvane
