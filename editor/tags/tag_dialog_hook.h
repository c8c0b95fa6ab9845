#pragma once
// Told of every tag editing dialog once it is set up (its template id and window), so that a test
// can fill and press it while the modal loop runs.
#include <windows.h>

#include <functional>
#include <utility>

namespace orvane {

using TagDialogHook = std::function<void(int templateId, HWND dialog)>;

inline TagDialogHook& tagDialogHook() {
  static TagDialogHook hook;
  return hook;
}
inline void setTagDialogHook(TagDialogHook hook) { tagDialogHook() = std::move(hook); }
inline void tellTagDialogHook(int templateId, HWND dialog) {
  if (tagDialogHook()) tagDialogHook()(templateId, dialog);
}

}  // namespace orvane
