#include "foundation/shared_value.h"

#include <cstring>
#include <string>

namespace orvane {

bool SharedValue::create(const char* name, std::uint32_t size, bool* created) {
  // Re-creating opens into locals first, so the old handles are released only once the new ones exist.
  std::string mutexName = std::string("SMutex_") + name;
  std::string mappingName = std::string("SSharedData_") + name;
  UniqueMutex mutex(::CreateMutexA(nullptr, FALSE, mutexName.c_str()));
  UniqueMapping mapping(
      ::CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, size, mappingName.c_str()));
  UniqueMappedView view;
  if (mapping) view.reset(::MapViewOfFile(mapping.get(), FILE_MAP_WRITE, 0, 0, size));
  const bool ok = mapping && view;
  if (created) *created = ok;
  if (!ok) return false;
  destroy();
  mutex_ = std::move(mutex);
  mapping_ = std::move(mapping);
  view_ = std::move(view);
  size_ = size;
  return true;
}

bool SharedValue::set(const void* source) {
  if (!view_) return false;
  if (held_) {
    std::memcpy(view_.get(), source, size_);
    return true;
  }
  lock();
  std::memcpy(view_.get(), source, size_);
  unlock();
  return true;
}

bool SharedValue::get(void* destination) const {
  if (!view_) return false;
  if (held_) {
    std::memcpy(destination, view_.get(), size_);
    return true;
  }
  if (mutex_) ::WaitForSingleObject(mutex_.get(), INFINITE);
  std::memcpy(destination, view_.get(), size_);
  if (mutex_) ::ReleaseMutex(mutex_.get());
  return true;
}

void SharedValue::lock() {
  if (mutex_) ::WaitForSingleObject(mutex_.get(), INFINITE);
  held_ = true;
}

void SharedValue::unlock() {
  if (held_ && mutex_) ::ReleaseMutex(mutex_.get());
  held_ = false;
}

void SharedValue::destroy() {
  if (held_) unlock();
  view_.reset();
  mapping_.reset();
  mutex_.reset();
  size_ = 0;
}

}  // namespace orvane
