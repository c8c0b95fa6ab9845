// Stands in for a program of the suite that the Editor starts: appends its command line, and
// the paths of the records of a "<passfiles>" file, to "started.txt" beside itself.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

int main() {
  char self[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, self, MAX_PATH);
  std::string log(self);
  log = log.substr(0, log.find_last_of('\\') + 1) + "started.txt";
  std::string line = GetCommandLineA();
  std::string text = "command: " + line + "\n";
  const std::size_t marker = line.find("<passfiles>");
  if (marker != std::string::npos) {
    const std::string passed = line.substr(marker + std::strlen("<passfiles>"));
    if (FILE* in = std::fopen(passed.c_str(), "rb")) {
      char record[260];
      while (std::fread(record, 1, sizeof record, in) == sizeof record) {
        record[259] = '\0';
        text += std::string("record: ") + record + "\n";
      }
      std::fclose(in);
    }
  }
  if (FILE* out = std::fopen(log.c_str(), "ab")) {
    std::fwrite(text.data(), 1, text.size(), out);
    std::fclose(out);
  }
  return 0;
}
