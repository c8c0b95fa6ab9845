#include "editor/tags/tag_writer.h"

#include <memory>

#include "editor/adding/progress_dialog.h"
#include "foundation/message_box.h"
#include "foundation/portable/text.h"

namespace orvane {
namespace {

constexpr std::size_t kListedFailures = 5;
constexpr int kMaxTagElements = 4096;
// Fewer files than this are written without the progress dialog: it would only flash.
constexpr std::size_t kProgressFromSteps = 20;

}  // namespace

bool TagWriter::write(std::string_view path, const std::vector<TagElement>& elements) {
  if (elements.empty()) return true;
  char file[kPathChars];
  // A path that does not fit would name another file: never write to it.
  if (path.size() >= kPathChars) {
    noteFailure(path);
    return false;
  }
  copyBounded(file, path);
  const CodecPlugin* plugin = registry_.pluginForPath(file);
  if (!plugin || !plugin->setIDTagElement) return true;
  for (const TagElement& element : elements) {
    // The file changes one element at a time; after the first refusal the others would be
    // refused too (or leave a mix), so the file is reported and left.
    if (plugin->setIDTagElement(file, element.name.c_str(), element.value.c_str()) != 1) {
      noteFailure(path);
      return false;
    }
  }
  ++written_;
  return true;
}

bool readTagElements(std::string_view path, std::vector<TagElement>& elements, CodecRegistry& registry) {
  elements.clear();
  if (path.size() >= kPathChars) return false;
  char file[kPathChars];
  copyBounded(file, path);
  const CodecPlugin* plugin = registry.pluginForPath(file);
  if (!plugin || !plugin->getIDTagElement) return false;
  // A plug-in that never answers with an empty name must not hang the dialog.
  for (int index = 0; index < kMaxTagElements; ++index) {
    char name[kCodecElementNameChars + 1] = {};
    char value[kCodecElementValueChars + 1] = {};
    if (plugin->getIDTagElement(file, index, name, value) != 1 || name[0] == '\0') break;
    elements.push_back({std::string(fieldText(name)), std::string(fieldText(value))});
  }
  return true;
}

std::string tagFailureText(const char* what, const std::vector<std::string>& failed) {
  std::string text = what;
  text += " for " + std::to_string(failed.size()) + " file(s):\r\n";
  for (std::size_t i = 0; i < failed.size() && i < kListedFailures; ++i) text += "\r\n" + failed[i];
  if (failed.size() > kListedFailures) text += "\r\n... and " + std::to_string(failed.size() - kListedFailures) + " more";
  return text;
}

void TagWriter::reportFailures(HWND owner, const char* what) const {
  if (failed_.empty()) return;
  showMessage(owner, tagFailureText(what, failed_).c_str(), kCaption, MB_OK | MB_ICONSTOP);
}

bool runTagSteps(HWND owner, const char* title, std::size_t count, const std::function<void(std::size_t)>& step) {
  std::unique_ptr<ProgressDialog> progress;
  if (count >= kProgressFromSteps) {
    progress = std::make_unique<ProgressDialog>(owner);
    if (progress->window()) ::SetWindowTextA(progress->window(), title);
    progress->setPhase(title);
    progress->showBar();
  }
  // While the dialog pumps, the window behind it takes no clicks: the loop holds its rows.
  const bool disabled = progress && owner && !::EnableWindow(owner, FALSE);
  const auto enableAgain = [&] {
    if (disabled) ::EnableWindow(owner, TRUE);
  };
  for (std::size_t i = 0; i < count; ++i) {
    if (progress) {
      progress->pump();
      if (progress->cancelled()) {
        enableAgain();
        return false;
      }
      progress->setDetail("Track " + std::to_string(i + 1) + " of " + std::to_string(count));
      progress->setProgress(static_cast<int>((i + 1) * 100 / count));
    }
    step(i);
  }
  enableAgain();
  return true;
}

}  // namespace orvane
