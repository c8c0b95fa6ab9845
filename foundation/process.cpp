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
    ::TranslateMessage(&message);
    ::DispatchMessageA(&message);
  }
}

bool isWindows5xNotZero() {
  // GetVersionEx lies to programs without a manifest; the kernel's own answer does not.
  using RtlGetVersionFn = LONG(WINAPI*)(OSVERSIONINFOW*);
  OSVERSIONINFOW info{};
  info.dwOSVersionInfoSize = sizeof(info);
  HMODULE ntdll = ::GetModuleHandleA("ntdll.dll");
  auto getVersion = ntdll ? reinterpret_cast<RtlGetVersionFn>(reinterpret_cast<void*>(::GetProcAddress(ntdll, "RtlGetVersion"))) : nullptr;
  if (getVersion == nullptr || getVersion(&info) != 0) return false;
  return info.dwMajorVersion == 5 && info.dwMinorVersion != 0;
}

}  // namespace orvane
