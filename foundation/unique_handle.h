#pragma once
// One move-only owner per handle kind. A copy would close twice, so copying is deleted.

#include <windows.h>
#include <objbase.h>

#include <utility>

namespace orvane {

template <typename Traits>
class UniqueHandle {
 public:
  using Handle = typename Traits::Handle;

  UniqueHandle() noexcept = default;
  explicit UniqueHandle(Handle handle) noexcept : handle_(handle) {}
  ~UniqueHandle() { reset(); }

  UniqueHandle(const UniqueHandle&) = delete;
  UniqueHandle& operator=(const UniqueHandle&) = delete;
  UniqueHandle(UniqueHandle&& other) noexcept : handle_(other.release()) {}
  UniqueHandle& operator=(UniqueHandle&& other) noexcept {
    if (this != &other) reset(other.release());
    return *this;
  }

  Handle get() const noexcept { return handle_; }
  explicit operator bool() const noexcept { return Traits::isValid(handle_); }

  Handle release() noexcept { return std::exchange(handle_, Traits::invalid()); }
  void reset(Handle handle = Traits::invalid()) noexcept {
    Handle old = std::exchange(handle_, handle);
    if (Traits::isValid(old)) Traits::close(old);
  }

 private:
  Handle handle_ = Traits::invalid();
};

namespace handle_traits {
struct Kernel {  // events, mutexes, mappings, processes, threads
  using Handle = HANDLE;
  static Handle invalid() { return nullptr; }
  static bool isValid(Handle h) { return h != nullptr && h != INVALID_HANDLE_VALUE; }
  static void close(Handle h) { ::CloseHandle(h); }
};
struct File {  // CreateFile answers INVALID_HANDLE_VALUE on failure
  using Handle = HANDLE;
  static Handle invalid() { return INVALID_HANDLE_VALUE; }
  static bool isValid(Handle h) { return h != nullptr && h != INVALID_HANDLE_VALUE; }
  static void close(Handle h) { ::CloseHandle(h); }
};
struct FindFile {
  using Handle = HANDLE;
  static Handle invalid() { return INVALID_HANDLE_VALUE; }
  static bool isValid(Handle h) { return h != nullptr && h != INVALID_HANDLE_VALUE; }
  static void close(Handle h) { ::FindClose(h); }
};
struct Key {
  using Handle = HKEY;
  static Handle invalid() { return nullptr; }
  static bool isValid(Handle h) { return h != nullptr; }
  static void close(Handle h) { ::RegCloseKey(h); }
};
struct Module {
  using Handle = HMODULE;
  static Handle invalid() { return nullptr; }
  static bool isValid(Handle h) { return h != nullptr; }
  static void close(Handle h) { ::FreeLibrary(h); }
};
struct MappedView {
  using Handle = void*;
  static Handle invalid() { return nullptr; }
  static bool isValid(Handle h) { return h != nullptr; }
  static void close(Handle h) { ::UnmapViewOfFile(h); }
};
struct GdiObject {
  using Handle = HGDIOBJ;
  static Handle invalid() { return nullptr; }
  static bool isValid(Handle h) { return h != nullptr; }
  static void close(Handle h) { ::DeleteObject(h); }
};
struct MemoryDc {
  using Handle = HDC;
  static Handle invalid() { return nullptr; }
  static bool isValid(Handle h) { return h != nullptr; }
  static void close(Handle h) { ::DeleteDC(h); }
};
struct Icon {
  using Handle = HICON;
  static Handle invalid() { return nullptr; }
  static bool isValid(Handle h) { return h != nullptr; }
  static void close(Handle h) { ::DestroyIcon(h); }
};
struct Menu {
  using Handle = HMENU;
  static Handle invalid() { return nullptr; }
  static bool isValid(Handle h) { return h != nullptr; }
  static void close(Handle h) { ::DestroyMenu(h); }
};
struct Region {
  using Handle = HRGN;
  static Handle invalid() { return nullptr; }
  static bool isValid(Handle h) { return h != nullptr; }
  static void close(Handle h) { ::DeleteObject(h); }
};
struct Bitmap {
  using Handle = HBITMAP;
  static Handle invalid() { return nullptr; }
  static bool isValid(Handle h) { return h != nullptr; }
  static void close(Handle h) { ::DeleteObject(h); }
};
struct Font {
  using Handle = HFONT;
  static Handle invalid() { return nullptr; }
  static bool isValid(Handle h) { return h != nullptr; }
  static void close(Handle h) { ::DeleteObject(h); }
};
}  // namespace handle_traits

using UniqueKernelHandle = UniqueHandle<handle_traits::Kernel>;
using UniqueEvent = UniqueKernelHandle;
using UniqueMutex = UniqueKernelHandle;
using UniqueMapping = UniqueKernelHandle;
using UniqueProcess = UniqueKernelHandle;
using UniqueThread = UniqueKernelHandle;
using UniqueFile = UniqueHandle<handle_traits::File>;
using UniqueFindFile = UniqueHandle<handle_traits::FindFile>;
using UniqueKey = UniqueHandle<handle_traits::Key>;
using UniqueModule = UniqueHandle<handle_traits::Module>;
using UniqueMappedView = UniqueHandle<handle_traits::MappedView>;
using UniqueGdiObject = UniqueHandle<handle_traits::GdiObject>;
using UniqueBitmap = UniqueHandle<handle_traits::Bitmap>;
using UniqueRegion = UniqueHandle<handle_traits::Region>;
using UniqueFont = UniqueHandle<handle_traits::Font>;
using UniqueMemoryDc = UniqueHandle<handle_traits::MemoryDc>;
using UniqueIcon = UniqueHandle<handle_traits::Icon>;
using UniqueMenu = UniqueHandle<handle_traits::Menu>;

// Selects an object into a DC and restores the previous one at scope end.
class ScopedSelectObject {
 public:
  ScopedSelectObject(HDC dc, HGDIOBJ object) : dc_(dc), old_(::SelectObject(dc, object)) {}
  ~ScopedSelectObject() { ::SelectObject(dc_, old_); }
  ScopedSelectObject(const ScopedSelectObject&) = delete;
  ScopedSelectObject& operator=(const ScopedSelectObject&) = delete;

 private:
  HDC dc_;
  HGDIOBJ old_;
};

// Shows the wait cursor for long work and puts the previous cursor back at scope end.
class ScopedBusyCursor {
 public:
  ScopedBusyCursor() : old_(::SetCursor(::LoadCursor(nullptr, IDC_WAIT))) {}
  ~ScopedBusyCursor() { ::SetCursor(old_); }
  ScopedBusyCursor(const ScopedBusyCursor&) = delete;
  ScopedBusyCursor& operator=(const ScopedBusyCursor&) = delete;

 private:
  HCURSOR old_;
};

// A window's DC (the screen's for a null window), released at scope end.
class ScopedWindowDc {
 public:
  explicit ScopedWindowDc(HWND window = nullptr) : window_(window), dc_(::GetDC(window)) {}
  ~ScopedWindowDc() {
    if (dc_ != nullptr) ::ReleaseDC(window_, dc_);
  }
  ScopedWindowDc(const ScopedWindowDc&) = delete;
  ScopedWindowDc& operator=(const ScopedWindowDc&) = delete;

  HDC get() const { return dc_; }
  explicit operator bool() const { return dc_ != nullptr; }

 private:
  HWND window_;
  HDC dc_;
};

// COM on this thread for the scope. Only an initialisation that succeeded is undone, so a
// thread that had COM already keeps it.
class ScopedComInit {
 public:
  ScopedComInit() : result_(::CoInitialize(nullptr)) {}
  ~ScopedComInit() {
    if (SUCCEEDED(result_)) ::CoUninitialize();
  }
  ScopedComInit(const ScopedComInit&) = delete;
  ScopedComInit& operator=(const ScopedComInit&) = delete;

  bool ok() const { return SUCCEEDED(result_); }

 private:
  HRESULT result_;
};

}  // namespace orvane
