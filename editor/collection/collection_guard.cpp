#include "editor/collection/collection_guard.h"

#include <windows.h>

#include <mutex>
#include <set>
#include <string>

#include "editor/collection/collection_files.h"
#include "foundation/message_box.h"
#include "foundation/portable/text.h"
#include "foundation/unreadable_files.h"

namespace orvane {

void setDamagedCollectionAside(const char* path, const CollectionFileCheck& check) {
  static std::mutex lock;
  static std::set<std::string> setAside;  // by upper-cased path: once per run
  std::string key = path;
  for (char& c : key) c = upperAscii(c);
  {
    std::lock_guard guard(lock);
    if (!setAside.insert(key).second) return;
  }
  SYSTEMTIME now;
  ::GetLocalTime(&now);
  const std::string aside = setAsideName(path, now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond);
  std::string text = std::string("The music collection '") + path + "' is not as the Editor writes it (" +
                     check.reason() + ").\n\n";
  UINT icon = MB_ICONWARNING;
  if (::CopyFileA(path, aside.c_str(), TRUE)) {
    text += "A copy of it as it was is kept as '" + aside + "'.";
  } else {
    icon = MB_ICONSTOP;
    keepUnwritten(path);
    text += "It could not be copied aside (" + systemErrorText(::GetLastError()) +
            "), so it will not be saved over in this run.";
  }
  showMessage(nullptr, text.c_str(), kCollectionCaption, MB_OK | icon);
}

}  // namespace orvane
