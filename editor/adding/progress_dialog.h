#pragma once
// The "Adding Tracks" progress dialog (103): modeless, owned by the main window. Any command
// (its Cancel button) or a close request sets the cancel flag that the loops test. Its template
// is made in memory, so every program and test that links the adding code shows the same dialog.

#include <windows.h>

#include <functional>
#include <string>

#include "editor/adding/portable/progress_view.h"
#include "foundation/window_base.h"

namespace orvane {

inline constexpr int kProgressDialogId = 103;
inline constexpr int kProgressBarId = 1005;
inline constexpr int kProgressPhaseId = 1006;
inline constexpr int kProgressDetailId = 1007;
inline constexpr int kProgressCancelId = 1086;

class ProgressDialog final : public ProgressView, private WindowBase {
 public:
  explicit ProgressDialog(HWND owner);
  ~ProgressDialog() override;
  ProgressDialog(const ProgressDialog&) = delete;
  ProgressDialog& operator=(const ProgressDialog&) = delete;

  HWND window() const { return hwnd(); }

  void setPhase(const std::string& text) override;
  void setDetail(const std::string& text) override;
  void setProgress(int percent) override;
  void showBar() override;
  bool cancelled() const override { return cancelled_; }
  void clearCancelled() override { cancelled_ = false; }
  void pump() override;

  // How far apart pump() really pumps (10 ms unless set); 0 pumps and shows every text at
  // once, so a test can react to each one.
  static void setPumpInterval(unsigned ms);

  // Told of every dialog made, so a test can press its button while a loop runs.
  static void setCreatedHook(std::function<void(HWND)> hook);

 private:
  LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

  // The last detail and percent, where the controls do not show them yet.
  void showProgress();

  bool cancelled_ = false;
  std::string detail_;       // what the loop last said
  std::string shownDetail_;  // what the control shows
  unsigned long long lastPumpMs_ = 0;
  int percent_ = 0;         // what the loop last said
  int shownPercent_ = 0;    // where the bar stands (a new bar stands at 0)
};

}  // namespace orvane
