#pragma once
// A named block of shared memory of fixed size, "SSharedData_" + name, guarded by its own named
// mutex "SMutex_" + name. Read and written whole. Zero at first creation.

#include <windows.h>

#include <cstdint>

#include "foundation/unique_handle.h"

namespace orvane {

class SharedValue {
 public:
  SharedValue() = default;
  SharedValue(const char* name, std::uint32_t size) { create(name, size); }
  SharedValue(SharedValue&&) noexcept = default;
  SharedValue& operator=(SharedValue&&) noexcept = default;
  ~SharedValue() { destroy(); }

  // created (optional) tells whether both the mapping and the view exist.
  bool create(const char* name, std::uint32_t size, bool* created = nullptr);
  bool isValid() const { return static_cast<bool>(view_); }

  bool set(const void* source);
  bool get(void* destination) const;
  bool setNumber(std::int32_t value) { return size_ == 4 && set(&value); }
  bool getNumber(std::int32_t& value) const { return size_ == 4 && get(&value); }
  std::int32_t number() const { std::int32_t v = 0; getNumber(v); return v; }

  // For a read-modify-write: while held, set and get do not touch the mutex.
  void lock();
  void unlock();
  bool held() const { return held_; }

  void destroy();
  std::uint32_t size() const { return size_; }

 private:
  UniqueMapping mapping_;
  UniqueMappedView view_;
  UniqueMutex mutex_;
  std::uint32_t size_ = 0;
  bool held_ = false;
};

// Holds a value's mutex for a read-modify-write and releases it at scope end.
class ScopedValueLock {
 public:
  explicit ScopedValueLock(SharedValue& value) : value_(value) { value_.lock(); }
  ~ScopedValueLock() { value_.unlock(); }
  ScopedValueLock(const ScopedValueLock&) = delete;
  ScopedValueLock& operator=(const ScopedValueLock&) = delete;

 private:
  SharedValue& value_;
};

}  // namespace orvane
