#include "testing/test_support.h"

#include <commctrl.h>
#include <shellapi.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "foundation/file.h"
#include "foundation/settings_store.h"
#include "foundation/standard_paths.h"
#include "foundation/unique_handle.h"

namespace orvane::testing {

std::string installDir() { return ORVANE_TEST_INSTALL_DIR; }

namespace {

void removeTree(const std::string& folder) {
  // SHFileOperation wants a double-NUL-terminated list and no trailing backslash.
  std::string from = folder;
  while (!from.empty() && from.back() == '\\') from.pop_back();
  from.push_back('\0');
  from.push_back('\0');
  SHFILEOPSTRUCTA op{};
  op.wFunc = FO_DELETE;
  op.pFrom = from.c_str();
  op.fFlags = FOF_NOCONFIRMATION | FOF_NOERRORUI | FOF_SILENT;
  ::SHFileOperationA(&op);
}

void deleteTree(HKEY root, const char* path) { ::RegDeleteTreeA(root, path); }

}  // namespace

TempFolder::TempFolder() {
  char base[MAX_PATH] = {};
  ::GetTempPathA(sizeof(base), base);
  static unsigned counter = 0;
  for (;;) {
    std::string candidate = std::string(base) + "orvane-test-" + std::to_string(::GetCurrentProcessId()) + "-" +
                            std::to_string(++counter);
    if (::CreateDirectoryA(candidate.c_str(), nullptr)) {
      path_ = candidate + "\\";
      break;
    }
  }
}

TempFolder::~TempFolder() { removeTree(path_); }

namespace {
struct SkinnedInstall {
  TempFolder folder;
  bool ready = copyFolder(installDir() + "Skins", folder.file("Skins")) &&
               copyFolder(installDir() + "Multiplayer", folder.file("Multiplayer"));
};
SkinnedInstall& theSkinnedInstall() {
  static SkinnedInstall install;
  return install;
}
}  // namespace

const TempFolder& skinnedInstall() { return theSkinnedInstall().folder; }
bool skinnedInstallReady() { return theSkinnedInstall().ready; }

CleanSettings::CleanSettings(const std::string& installedTo) {
  deleteTree(HKEY_CURRENT_USER, "Software\\Kelmora\\Orvane");
  deleteTree(HKEY_CURRENT_USER, "Software\\kelmora\\orvane");
  settings::setDefaults(HKEY_CURRENT_USER, settings::kSettingsKey);
  paths::forgetInstallFolder();
  if (!installedTo.empty()) settings::writeText(installedTo.c_str(), "InstalledTo");
}

CleanSettings::~CleanSettings() {
  deleteTree(HKEY_CURRENT_USER, "Software\\Kelmora\\Orvane");
  deleteTree(HKEY_CURRENT_USER, "Software\\kelmora\\orvane");
  paths::forgetInstallFolder();
}

bool copyFolder(const std::string& from, const std::string& to) {
  auto doubleNul = [](std::string path) {
    while (!path.empty() && path.back() == '\\') path.pop_back();
    path.push_back('\0');
    path.push_back('\0');
    return path;
  };
  const std::string source = doubleNul(from), target = doubleNul(to);
  SHFILEOPSTRUCTA op{};
  op.wFunc = FO_COPY;
  op.pFrom = source.c_str();
  op.pTo = target.c_str();
  op.fFlags = FOF_NOCONFIRMATION | FOF_NOERRORUI | FOF_SILENT | FOF_NOCONFIRMMKDIR;
  return ::SHFileOperationA(&op) == 0 && !op.fAnyOperationsAborted;
}

bool pumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() >= deadline) return done();
    ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    MSG message;
    while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
      ::TranslateMessage(&message);
      ::DispatchMessageA(&message);
    }
  }
  return true;
}

bool writeFileBytes(const std::string& path, const void* data, std::size_t size) {
  File file(path.c_str(), File::kWrite, File::kCreateAlways);
  return file.isOpen() && (size == 0 || file.write(data, static_cast<std::uint32_t>(size)));
}

std::vector<std::uint8_t> readFileBytes(const std::string& path) {
  File file(path.c_str(), File::kRead, File::kOpenExisting);
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(file.size()));
  if (!bytes.empty()) bytes.resize(file.read(bytes.data(), static_cast<std::uint32_t>(bytes.size()), File::kFromStart));
  return bytes;
}

HWND createTestPopup(const char* className, WNDPROC proc, int width, int height) {
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = proc;
  windowClass.hInstance = ::GetModuleHandleA(nullptr);
  windowClass.lpszClassName = className;
  ::RegisterClassA(&windowClass);  // already there from an earlier test: the same class
  return ::CreateWindowA(className, "", WS_POPUP | WS_VISIBLE, 0, 0, width, height, nullptr, nullptr,
                         windowClass.hInstance, nullptr);
}

WindowPicture::WindowPicture(HWND window) {
  RECT client{};
  ::GetClientRect(window, &client);
  width_ = client.right - client.left;
  height_ = client.bottom - client.top;
  if (width_ <= 0 || height_ <= 0) return;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = width_;
  info.bmiHeader.biHeight = -height_;  // top-down
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  UniqueMemoryDc dc(::CreateCompatibleDC(ScopedWindowDc().get()));
  UniqueBitmap bitmap(::CreateDIBSection(dc.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (!bitmap || !bits) return;
  {
    ScopedSelectObject select(dc.get(), bitmap.get());
    ::SendMessageA(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc.get()), PRF_CLIENT | PRF_CHILDREN);
    ::GdiFlush();
  }
  const auto* p = static_cast<const std::uint32_t*>(bits);
  pixels_.assign(p, p + static_cast<std::size_t>(width_) * height_);
}

COLORREF WindowPicture::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_ || pixels_.empty()) return CLR_INVALID;
  std::uint32_t v = pixels_[static_cast<std::size_t>(y) * width_ + x];
  return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
}

bool setFileAge(const std::string& path, std::chrono::milliseconds age) {
  HANDLE file = ::CreateFileA(path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  FILETIME now;
  ::GetSystemTimeAsFileTime(&now);
  const ULONGLONG ticks = ((ULONGLONG{now.dwHighDateTime} << 32) | now.dwLowDateTime) -
                          static_cast<ULONGLONG>(age.count()) * 10000;  // FILETIME counts 100 ns
  const FILETIME then{static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
  const bool set = ::SetFileTime(file, nullptr, nullptr, &then) != 0;
  ::CloseHandle(file);
  return set;
}

bool WindowPicture::saveBmp(const std::string& path) const {
  if (pixels_.empty()) return false;
  BITMAPFILEHEADER file{};
  BITMAPINFOHEADER header{};
  header.biSize = sizeof(header);
  header.biWidth = width_;
  header.biHeight = -height_;
  header.biPlanes = 1;
  header.biBitCount = 32;
  header.biCompression = BI_RGB;
  const DWORD bytes = static_cast<DWORD>(pixels_.size() * 4);
  file.bfType = 0x4D42;
  file.bfOffBits = sizeof(file) + sizeof(header);
  file.bfSize = file.bfOffBits + bytes;
  std::string data(reinterpret_cast<const char*>(&file), sizeof(file));
  data.append(reinterpret_cast<const char*>(&header), sizeof(header));
  data.append(reinterpret_cast<const char*>(pixels_.data()), bytes);
  return writeFileBytes(path, data.data(), data.size());
}

HANDLE startProcess(const std::string& program, const std::string& arguments) {
  std::string commandLine = "\"" + program + "\"";
  if (!arguments.empty()) commandLine += " " + arguments;
  STARTUPINFOA startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION info{};
  if (!::CreateProcessA(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &info))
    return nullptr;
  ::CloseHandle(info.hThread);
  return info.hProcess;
}

std::string besideThisProgram(const std::string& fileName) {
  char self[MAX_PATH] = {};
  ::GetModuleFileNameA(nullptr, self, sizeof(self));
  std::string path = self;
  return path.substr(0, path.rfind('\\') + 1) + fileName;
}

int runToEnd(const std::string& program, const std::string& arguments, std::chrono::milliseconds limit) {
  HANDLE process = startProcess(program, arguments);
  if (process == nullptr) return -1;
  DWORD code = static_cast<DWORD>(-1);
  if (::WaitForSingleObject(process, static_cast<DWORD>(limit.count())) == WAIT_OBJECT_0) {
    ::GetExitCodeProcess(process, &code);
  } else {
    ::TerminateProcess(process, 1);
  }
  ::CloseHandle(process);
  return static_cast<int>(code);
}

void endProcess(HANDLE process, std::chrono::milliseconds limit) {
  if (process == nullptr) return;
  if (::WaitForSingleObject(process, static_cast<DWORD>(limit.count())) != WAIT_OBJECT_0) {
    ::TerminateProcess(process, 1);
    ::WaitForSingleObject(process, 5000);
  }
}

HWND RunningProgram::startAndWait(const std::string& program, const char* windowClass, const std::string& arguments) {
  end();
  process_ = startProcess(program, arguments);
  if (process_ == nullptr) return nullptr;
  HWND found = nullptr;
  pumpUntil([&] { return (found = ::FindWindowA(windowClass, nullptr)) != nullptr && ::IsWindowVisible(found); });
  return found != nullptr && ::IsWindowVisible(found) ? found : nullptr;
}

bool RunningProgram::waitForExit(std::chrono::milliseconds limit) {
  if (process_ == nullptr) return false;
  if (::WaitForSingleObject(process_, static_cast<DWORD>(limit.count())) != WAIT_OBJECT_0) return false;
  ::CloseHandle(process_);
  process_ = nullptr;
  return true;
}

void RunningProgram::end(std::chrono::milliseconds limit) {
  if (process_ == nullptr) return;
  endProcess(process_, limit);
  ::CloseHandle(process_);
  process_ = nullptr;
}

RECT settledPlace(HWND window) {
  RECT before{}, now{};
  ::GetWindowRect(window, &now);
  do {
    before = now;
    ::Sleep(200);
    ::GetWindowRect(window, &now);
  } while (before.left != now.left || before.top != now.top);
  return now;
}

std::string headerItemText(HWND header, int index) {
  char text[128] = "";
  HDITEMA item{};
  item.mask = HDI_TEXT;
  item.pszText = text;
  item.cchTextMax = sizeof(text);
  if (!::SendMessageA(header, HDM_GETITEMA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item))) return {};
  return text;
}

std::string windowsPath(std::string path) {
  for (char& c : path) c = c == '/' ? '\\' : c;
  return !path.empty() && path[0] == '\\' ? "Z:" + path : path;
}

bool expectWithMutagen(const std::string& resultsFolder, const std::string& path, const std::string& name,
                       const TagFacts& facts) {
  if (!::CopyFileA(path.c_str(), (resultsFolder + name).c_str(), FALSE)) return false;
  std::ofstream out(resultsFolder + "expect.tsv", std::ios::app | std::ios::binary);
  for (const auto& [key, value] : facts) out << name << '\t' << key << '\t' << value << '\n';
  return static_cast<bool>(out);
}

}  // namespace orvane::testing
