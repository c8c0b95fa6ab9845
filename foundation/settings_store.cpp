#include "foundation/settings_store.h"

#include <cstring>
#include <mutex>

#include "foundation/portable/text.h"
#include "foundation/unique_handle.h"

namespace orvane::settings {
namespace {

struct Defaults {
  std::mutex lock;
  HKEY root = HKEY_CURRENT_USER;
  std::string subKey = kSettingsKey;
};

Defaults& defaults() {
  static Defaults d;
  return d;
}

struct Location {
  HKEY root;
  std::string subKey;
};

Location locate(HKEY root, const char* subKey) {
  Defaults& d = defaults();
  std::lock_guard guard(d.lock);
  return {root ? root : d.root, subKey ? std::string(subKey) : d.subKey};
}

// Keys are created with a class text naming the kind of helper that made them; it has no other use.
UniqueKey createKey(const Location& where, const char* keyClass, REGSAM access = KEY_ALL_ACCESS) {
  HKEY key = nullptr;
  DWORD disposition = 0;
  if (::RegCreateKeyExA(where.root, where.subKey.c_str(), 0, const_cast<char*>(keyClass), REG_OPTION_NON_VOLATILE,
                        access, nullptr, &key, &disposition) != ERROR_SUCCESS)
    return {};
  return UniqueKey(key);
}

UniqueKey openKey(const Location& where, REGSAM access = KEY_READ) {
  HKEY key = nullptr;
  if (::RegOpenKeyExA(where.root, where.subKey.c_str(), 0, access, &key) != ERROR_SUCCESS) return {};
  return UniqueKey(key);
}

}  // namespace

void setDefaults(HKEY root, const char* subKey) {
  Defaults& d = defaults();
  std::lock_guard guard(d.lock);
  d.root = root ? root : HKEY_CURRENT_USER;
  d.subKey = subKey ? subKey : kSettingsKey;
}

std::uint32_t readNumber(const char* name, HKEY root, const char* subKey) {
  UniqueKey key = createKey(locate(root, subKey), "REG_DWORD", KEY_READ);
  if (!key) return 0;
  DWORD value = 0, type = 0, size = sizeof(value);
  if (::RegQueryValueExA(key.get(), name, nullptr, &type, reinterpret_cast<BYTE*>(&value), &size) != ERROR_SUCCESS ||
      size != sizeof(value))
    return 0;
  return value;
}

void writeNumber(std::uint32_t value, const char* name, HKEY root, const char* subKey) {
  UniqueKey key = createKey(locate(root, subKey), "REG_DWORD");
  if (!key) return;
  DWORD v = value;
  ::RegSetValueExA(key.get(), name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&v), sizeof(v));
}

void readText(char* dest, std::size_t destSize, const char* name, HKEY root, const char* subKey) {
  if (dest == nullptr || destSize == 0) return;
  dest[0] = '\0';
  std::string text = readText(name, root, subKey);
  copyBounded(dest, destSize, text);
}

std::string readText(const char* name, HKEY root, const char* subKey) {
  UniqueKey key = createKey(locate(root, subKey), "REG_SZ", KEY_READ);
  if (!key) return {};
  DWORD type = 0, size = 0;
  if (::RegQueryValueExA(key.get(), name, nullptr, &type, nullptr, &size) != ERROR_SUCCESS || size == 0) return {};
  std::string text(size, '\0');
  if (::RegQueryValueExA(key.get(), name, nullptr, &type, reinterpret_cast<BYTE*>(text.data()), &size) != ERROR_SUCCESS)
    return {};
  text.resize(std::min<std::size_t>(size, text.size()));
  // A stored text may or may not carry its terminating zero; cut at the first one.
  text.resize(std::strlen(text.c_str()));
  return text;
}

void writeText(const char* text, const char* name, HKEY root, const char* subKey) {
  UniqueKey key = createKey(locate(root, subKey), "REG_SZ");
  if (!key) return;
  const char* t = text ? text : "";
  ::RegSetValueExA(key.get(), name, 0, REG_SZ, reinterpret_cast<const BYTE*>(t), static_cast<DWORD>(std::strlen(t) + 1));
}

bool valueExists(const char* name, HKEY root, const char* subKey) {
  UniqueKey key = openKey(locate(root, subKey));
  if (!key) return false;
  return ::RegQueryValueExA(key.get(), name, nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
}

bool keyExists(HKEY root, const char* subKey) { return static_cast<bool>(openKey(locate(root, subKey))); }

bool readBinarySize(const char* name, std::uint32_t* size, HKEY root, const char* subKey) {
  UniqueKey key = createKey(locate(root, subKey), "REG_BINARY", KEY_READ);
  if (!key) return false;
  DWORD s = 0;
  if (::RegQueryValueExA(key.get(), name, nullptr, nullptr, nullptr, &s) != ERROR_SUCCESS) return false;
  if (size) *size = s;
  return true;
}

bool readBinary(const char* name, void* dest, std::uint32_t size, HKEY root, const char* subKey) {
  UniqueKey key = createKey(locate(root, subKey), "REG_BINARY", KEY_READ);
  if (!key) return false;
  DWORD stored = 0;
  if (::RegQueryValueExA(key.get(), name, nullptr, nullptr, nullptr, &stored) != ERROR_SUCCESS) return false;
  std::string buffer(stored, '\0');
  if (stored != 0 &&
      ::RegQueryValueExA(key.get(), name, nullptr, nullptr, reinterpret_cast<BYTE*>(buffer.data()), &stored) !=
          ERROR_SUCCESS)
    return false;
  std::memcpy(dest, buffer.data(), std::min<std::size_t>(size, stored));
  return true;
}

void writeBinary(const char* name, const void* data, std::uint32_t size, HKEY root, const char* subKey) {
  UniqueKey key = createKey(locate(root, subKey), "REG_BINARY");
  if (!key) return;
  ::RegSetValueExA(key.get(), name, 0, REG_BINARY, static_cast<const BYTE*>(data), size);
}

float readFloat(const char* name, HKEY root, const char* subKey) {
  float value = 0.0f;
  std::uint32_t size = 0;
  if (!readBinarySize(name, &size, root, subKey) || size != sizeof(value)) return 0.0f;
  if (!readBinary(name, &value, sizeof(value), root, subKey)) return 0.0f;
  return value;
}

void writeFloat(float value, const char* name, HKEY root, const char* subKey) {
  writeBinary(name, &value, sizeof(value), root, subKey);
}

void deleteKey(HKEY root, const char* parentPath, const char* subKeyName) {
  UniqueKey parent = openKey(locate(root, parentPath), KEY_ALL_ACCESS);
  if (!parent || subKeyName == nullptr) return;
  ::RegDeleteKeyA(parent.get(), subKeyName);
}

void deleteValue(const char* name, HKEY root, const char* subKey) {
  UniqueKey key = openKey(locate(root, subKey), KEY_SET_VALUE);
  if (!key) return;
  ::RegDeleteValueA(key.get(), name);
}

bool listSubKeys(const char* subKey, HKEY root, std::vector<std::string>& names) {
  names.clear();
  UniqueKey key = openKey(locate(root, subKey));
  if (!key) return false;
  char name[261];
  for (DWORD i = 0;; ++i) {
    DWORD length = sizeof(name);
    LONG status = ::RegEnumKeyExA(key.get(), i, name, &length, nullptr, nullptr, nullptr, nullptr);
    if (status == ERROR_NO_MORE_ITEMS) break;
    if (status == ERROR_SUCCESS) names.emplace_back(name, length);
  }
  return true;
}

bool listValues(const char* subKey, HKEY root, std::vector<std::string>& names, std::vector<std::uint32_t>* types) {
  names.clear();
  if (types) types->clear();
  UniqueKey key = openKey(locate(root, subKey));
  if (!key) return false;
  char name[16384];
  for (DWORD i = 0;; ++i) {
    DWORD length = sizeof(name);
    DWORD type = 0;
    LONG status = ::RegEnumValueA(key.get(), i, name, &length, nullptr, &type, nullptr, nullptr);
    if (status == ERROR_NO_MORE_ITEMS) break;
    if (status != ERROR_SUCCESS) continue;
    names.emplace_back(name, length);
    if (types) types->push_back(type);
  }
  return true;
}

std::string subKeyPath(const char* name) { return std::string(kSubKeyPrefix) + (name ? name : ""); }

}  // namespace orvane::settings
