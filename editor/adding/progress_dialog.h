#pragma once
// The "Adding Tracks" progress dialog (103): modeless, owned by the main window. Any command
// (its Cancel button) or a close request sets the cancel flag that the loops test.

#include <windows.h>

#include <functional>
#include <string>

#include "editor/adding/portable/progress_view.h"

namespace orvane {

inline constexpr int kProgressDialogId = 103;
inline constexpr int kProgressBarId = 1005;
inline constexpr int kProgressPhaseId = 1006;
inline constexpr int kProgressDetailId = 1007;
inline constexpr int kProgressCancelId = 1086;

class ProgressDialog : public ProgressView {
 public:
  // Uses the program's dialog resource 103 when it has one, else an equal template of its own.
  explicit ProgressDialog(HWND owner);
  ~ProgressDialog() override;
  ProgressDialog(const ProgressDialog&) = delete;
  ProgressDialog& operator=(const ProgressDialog&) = delete;

  HWND window() const { return window_; }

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
  static INT_PTR CALLBACK dialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  void showDetail();

  HWND window_ = nullptr;
  bool cancelled_ = false;
  std::string detail_;       // what the loop last said
  std::string shownDetail_;  // what the control shows
  unsigned long long lastPumpMs_ = 0;
  int percent_ = -1;
};

}  // namespace orvane
