#pragma once
// What the adding loops show and ask while they run: the progress dialog in the Editor, a
// recorder in tests.

#include <string>

namespace orvane {

class ProgressView {
 public:
  virtual ~ProgressView() = default;
  virtual void setPhase(const std::string& text) = 0;
  virtual void setDetail(const std::string& text) = 0;
  virtual void setProgress(int percent) = 0;
  virtual void showBar() = 0;
  // The loops test this before every item.
  virtual bool cancelled() const = 0;
  virtual void clearCancelled() = 0;
  // Lets the window and the dialog handle what is waiting; called between items.
  virtual void pump() = 0;
};

}  // namespace orvane
