#include "plugins/sound_outputs/wave_out/wave_out_options.h"

#include <windows.h>
#include <mmsystem.h>

#include <algorithm>

#include "foundation/dialog_template.h"
#include "foundation/unique_handle.h"
#include "foundation/window_base.h"

namespace orvane::waveout {
namespace {

constexpr const char* kKey = "Software\\Kelmora\\Orvane";
constexpr const char* kDeviceValue = "WaveOutDevice";
constexpr const char* kBlockValue = "WaveOutBlockMs";
constexpr const char* kDefaultDevice = "Default device";

constexpr WORD kDeviceList = 101;
constexpr WORD kBlockBox = 102;

std::uint32_t heldBlock(std::uint32_t milliseconds) {
  return std::clamp(milliseconds, kMinBlockMilliseconds, kMaxBlockMilliseconds);
}

std::string deviceName(UINT device) {
  WAVEOUTCAPSA caps{};
  if (::waveOutGetDevCapsA(device, &caps, sizeof(caps)) != MMSYSERR_NOERROR) return {};
  caps.szPname[sizeof(caps.szPname) - 1] = '\0';
  return caps.szPname;
}

// The options page: the device by name and the block length, written on OK.
class OptionsDialog final : public WindowBase {
 protected:
  LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    switch (message) {
      case WM_INITDIALOG:
        onInit();
        return TRUE;
      case WM_COMMAND:
        if (LOWORD(wParam) == IDOK) {
          onOk();
          return 0;
        }
        if (LOWORD(wParam) == IDCANCEL) {
          ::EndDialog(hwnd(), IDCANCEL);
          return 0;
        }
        break;
      case WM_CLOSE:
        ::EndDialog(hwnd(), IDCANCEL);
        return 0;
      default:
        break;
    }
    return WindowBase::handleMessage(message, wParam, lParam);
  }

 private:
  void onInit() {
    const WaveOutSettings settings = readSettings();
    HWND list = ::GetDlgItem(hwnd(), kDeviceList);
    ::SendMessageA(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(kDefaultDevice));
    LRESULT chosen = 0;
    const UINT devices = ::waveOutGetNumDevs();
    for (UINT i = 0; i < devices; ++i) {
      const std::string name = deviceName(i);
      if (name.empty()) continue;
      const LRESULT row = ::SendMessageA(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
      if (name == settings.deviceName) chosen = row;
    }
    ::SendMessageA(list, CB_SETCURSEL, static_cast<WPARAM>(chosen), 0);
    ::SendDlgItemMessageA(hwnd(), kBlockBox, EM_LIMITTEXT, 10, 0);
    ::SetDlgItemInt(hwnd(), kBlockBox, heldBlock(settings.blockMilliseconds), FALSE);
  }

  void onOk() {
    WaveOutSettings settings = readSettings();
    const LRESULT row = ::SendDlgItemMessageA(hwnd(), kDeviceList, CB_GETCURSEL, 0, 0);
    char name[MAXPNAMELEN + 1] = {};
    if (row > 0 && ::SendDlgItemMessageA(hwnd(), kDeviceList, CB_GETLBTEXTLEN, static_cast<WPARAM>(row), 0) <
                       static_cast<LRESULT>(sizeof(name))) {
      ::SendDlgItemMessageA(hwnd(), kDeviceList, CB_GETLBTEXT, static_cast<WPARAM>(row),
                            reinterpret_cast<LPARAM>(name));
    }
    settings.deviceName = name;
    BOOL read = FALSE;
    const UINT block = ::GetDlgItemInt(hwnd(), kBlockBox, &read, FALSE);
    // A number too long for 32 bits does not read: the old length stays.
    if (read) settings.blockMilliseconds = heldBlock(block);
    writeSettings(settings);
    ::EndDialog(hwnd(), IDOK);
  }
};

}  // namespace

WaveOutSettings readSettings() {
  WaveOutSettings settings;
  char name[MAXPNAMELEN + 1] = {};
  DWORD size = sizeof(name) - 1;
  if (::RegGetValueA(HKEY_CURRENT_USER, kKey, kDeviceValue, RRF_RT_REG_SZ, nullptr, name, &size) == ERROR_SUCCESS) {
    settings.deviceName = name;
  }
  DWORD block = 0;
  size = sizeof(block);
  if (::RegGetValueA(HKEY_CURRENT_USER, kKey, kBlockValue, RRF_RT_REG_DWORD, nullptr, &block, &size) == ERROR_SUCCESS) {
    settings.blockMilliseconds = heldBlock(block);
  }
  return settings;
}

void writeSettings(const WaveOutSettings& settings) {
  HKEY opened = nullptr;
  if (::RegCreateKeyExA(HKEY_CURRENT_USER, kKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &opened, nullptr) !=
      ERROR_SUCCESS) {
    return;
  }
  const UniqueKey key(opened);
  ::RegSetValueExA(key.get(), kDeviceValue, 0, REG_SZ, reinterpret_cast<const BYTE*>(settings.deviceName.c_str()),
                   static_cast<DWORD>(settings.deviceName.size() + 1));
  const DWORD block = heldBlock(settings.blockMilliseconds);
  ::RegSetValueExA(key.get(), kBlockValue, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&block), sizeof(block));
}

StreamOptions streamOptions(const WaveOutSettings& settings) {
  StreamOptions options;
  options.blockMilliseconds = heldBlock(settings.blockMilliseconds);
  if (!settings.deviceName.empty()) {
    const UINT devices = ::waveOutGetNumDevs();
    for (UINT i = 0; i < devices; ++i) {
      if (deviceName(i) == settings.deviceName) {
        options.device = i;
        break;
      }
    }
  }
  return options;
}

void showOptionsPage() {
  DialogTemplate t(DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU, 220, 100, L"Wave Out",
                   L"MS Shell Dlg");
  t.addItem(SS_LEFT, 7, 9, 70, 10, 0xFFFF, L"Static", L"Device:");
  t.addItem(CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 80, 7, 133, 80, kDeviceList, L"ComboBox", L"");
  t.addItem(SS_LEFT, 7, 29, 70, 10, 0xFFFF, L"Static", L"Block length (ms):");
  t.addItem(ES_NUMBER | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 80, 27, 40, 12, kBlockBox, L"Edit", L"");
  t.addItem(SS_LEFT, 7, 46, 206, 20, 0xFFFF, L"Static",
            L"100 to 2000. Five blocks are kept queued; longer blocks ride out a busy machine, shorter ones answer "
            L"sooner.");
  t.addItem(BS_DEFPUSHBUTTON | WS_TABSTOP, 109, 79, 50, 14, IDOK, L"Button", L"OK");
  t.addItem(BS_PUSHBUTTON | WS_TABSTOP, 163, 79, 50, 14, IDCANCEL, L"Button", L"Cancel");
  // The plug-in library itself: its dialogs belong to it.
  HMODULE module = nullptr;
  ::GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCSTR>(&showOptionsPage), &module);
  OptionsDialog dialog;
  dialog.runDialog(module, t.get(), ::GetActiveWindow());
}

}  // namespace orvane::waveout
