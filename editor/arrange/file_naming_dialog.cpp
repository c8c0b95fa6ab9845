#include "editor/arrange/file_naming_dialog.h"

#include "editor/arrange/portable/arrangement_pattern.h"
#include "editor/arrange/portable/pattern_expansion.h"
#include "editor/tool_dialogs/tool_dialog_ids.h"
#include "foundation/message_box.h"
#include "foundation/portable/text.h"
#include "foundation/settings_store.h"
#include "editor/tool_dialogs/tool_dialog.h"

namespace orvane::arrange {
namespace {

constexpr const char* kExampleScratchRoot = "X:\\";

std::string windowText(HWND window) {
  int length = GetWindowTextLengthA(window);
  std::string text(static_cast<std::size_t>(length > 0 ? length : 0) + 1, '\0');
  int got = GetWindowTextA(window, text.data(), static_cast<int>(text.size()));
  text.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
  return text;
}

bool registerNamingClass() {
  WNDCLASSEXA windowClass{sizeof windowClass};
  windowClass.lpfnWndProc = DefDlgProcA;
  windowClass.cbWndExtra = DLGWINDOWEXTRA;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = kFileNamingClass;
  return RegisterClassExA(&windowClass) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

class FileNamingDialog : public ToolDialog {
 public:
  explicit FileNamingDialog(FileNamingRequest& request) : request_(request) {}

 private:
  void onInit() override {
    SetWindowTextA(hwnd(), request_.title.c_str());
    SendMessageA(item(IDC_FC_PATTERN), EM_LIMITTEXT, kPathChars - 1, 0);
    SetWindowTextA(item(IDC_FC_PATTERN), displayFormOf(request_.codeForm).c_str());
    for (const char* element : kPatternElements) SendMessageA(item(IDC_FC_ELEMENTS), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(element));
    SendMessageA(item(IDC_FC_ELEMENTS), LB_SETCURSEL, 0, 0);
    for (const std::string& preset : predefinedPatterns()) {
      std::string shown = displayFormOf(preset);
      SendMessageA(item(IDC_FC_PRESETS), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(shown.c_str()));
    }
    showExample();
  }

  void insert(const std::string& text) {
    HWND edit = item(IDC_FC_PATTERN);
    SendMessageA(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str()));
    SetFocus(edit);
  }

  void insertSelectedElement() {
    LRESULT at = SendMessageA(item(IDC_FC_ELEMENTS), LB_GETCURSEL, 0, 0);
    if (at >= 0 && static_cast<std::size_t>(at) < std::size(kPatternElements)) insert(kPatternElements[at]);
  }

  void showExample() {
    std::string name = sampleName(codeFormOf(windowText(item(IDC_FC_PATTERN))), request_.exampleRoot);
    std::string text = name.empty() ? std::string("No file name can be made from this pattern.")
                                    : "Example: " + name;
    SetWindowTextA(item(IDC_FC_EXAMPLE), text.c_str());
  }

  void onCommand(int id, int code) override {
    switch (id) {
      case IDC_FC_PATTERN:
        if (code == EN_CHANGE) showExample();
        break;
      case IDC_FC_ELEMENTS:
        if (code == LBN_DBLCLK) insertSelectedElement();
        break;
      case IDC_FC_INSERT: insertSelectedElement(); break;
      case IDC_FC_FOLDER: insert("\\"); break;
      case IDC_FC_PRESETS:
        if (code == CBN_SELCHANGE) {
          LRESULT at = SendMessageA(item(IDC_FC_PRESETS), CB_GETCURSEL, 0, 0);
          if (at >= 0 && static_cast<std::size_t>(at) < predefinedPatterns().size())
            SetWindowTextA(item(IDC_FC_PATTERN), displayFormOf(predefinedPatterns()[at]).c_str());
        }
        break;
      case IDOK: onOk(); break;
      case IDCANCEL: EndDialog(hwnd(), IDCANCEL); break;
      default: break;
    }
  }

  void onOk() {
    std::string code = codeFormOf(trimmed(windowText(item(IDC_FC_PATTERN))));
    if (code.empty() || sampleName(code, request_.exampleRoot).empty()) {
      showMessage(hwnd(), kEmptyPatternMessage, kCaption, MB_OK | MB_ICONSTOP);
      SetFocus(item(IDC_FC_PATTERN));
      return;
    }
    request_.codeForm = code;
    EndDialog(hwnd(), IDOK);
  }

  FileNamingRequest& request_;
};

}  // namespace

const std::vector<std::string>& predefinedPatterns() {
  static const std::vector<std::string> patterns = {
      "%a\\%a - %t", "%a\\%l\\%rr - %t", "%a - %t", "%a\\%l\\%a - %l - %rr - %t", "%g\\%a\\%a - %t", "%l\\%rr %t",
  };
  return patterns;
}

std::string sampleName(const std::string& codeForm, const std::string& root) {
  TrackRecord sample{};
  copyBounded(sample.artist, "Tallow Bay");
  copyBounded(sample.title, "Lanterns");
  copyBounded(sample.album, "Harbour Lights");
  copyBounded(sample.path, "X:\\Music\\lanterns.mp3");
  sample.year = 2004;
  sample.trackNumber = 4;
  sample.lengthMs = 215000;
  ExpansionContext context;
  // The sample shows the next number without handing it out.
  context.nextUnique = [] { return settings::readNumber("Unique") + 1; };
  const std::string base = root.empty() ? kExampleScratchRoot : root;
  std::string target;
  if (!arrangedTarget(base, codeForm, sample, "Folk", context, target)) return {};
  if (root.empty()) target.erase(0, std::string_view(kExampleScratchRoot).size());
  return target;
}

bool editFileNaming(HWND owner, FileNamingRequest& request) {
  if (!registerNamingClass()) return false;
  FileNamingDialog dialog(request);
  return dialog.runDialog(nullptr, MAKEINTRESOURCEA(IDD_FILE_NAMING), owner) == IDOK;
}

}  // namespace orvane::arrange
