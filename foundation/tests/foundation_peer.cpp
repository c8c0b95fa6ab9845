// A second process for the foundation's cross-process tests. Its exit code is its answer.
//   foundation_peer value-read NAME          exit code: the 4-byte value
//   foundation_peer value-write NAME N       writes N; exit code: the value found before
//   foundation_peer event-test NAME          exit code: 1 when set
//   foundation_peer event-set NAME
//   foundation_peer save-killed PATH         starts replacing PATH and is killed half-way (exit code 9)
#include <windows.h>

#include <cstdlib>
#include <cstring>

#include "foundation/named_event.h"
#include "foundation/replacing_file.h"
#include "foundation/shared_value.h"

int main(int argc, char** argv) {
  using namespace orvane;
  if (argc < 2) return 100;
  const char* command = argv[1];
  if (std::strcmp(command, "value-read") == 0 && argc == 3) {
    SharedValue value(argv[2], 4);
    return value.number();
  }
  if (std::strcmp(command, "value-write") == 0 && argc == 4) {
    SharedValue value(argv[2], 4);
    const int before = value.number();
    value.setNumber(std::atoi(argv[3]));
    return before;
  }
  if (std::strcmp(command, "event-test") == 0 && argc == 3) return NamedEvent(argv[2]).test() ? 1 : 0;
  if (std::strcmp(command, "event-set") == 0 && argc == 3) {
    NamedEvent(argv[2]).set();
    return 0;
  }
  if (std::strcmp(command, "save-killed") == 0 && argc == 3) {
    ReplacingFile file(argv[2]);
    file.write("half", 4);
    ::TerminateProcess(::GetCurrentProcess(), 9);  // no destructor runs, as when the user ends the program
  }
  return 101;
}
