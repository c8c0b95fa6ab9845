#pragma once
// The settings store: typed helpers over HKEY_CURRENT_USER\Software\Kelmora\Orvane.
// Every helper opens or creates its key and closes it before returning. A null root key or
// sub-key means the process-wide default. A missing value reads as 0 or empty; writes that
// cannot create the key are dropped. Readers overwrite their destination only on success,
// except where a helper's own comment says otherwise.

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace orvane::settings {

inline constexpr const char* kSettingsKey = "Software\\Kelmora\\Orvane";
inline constexpr const char* kSubKeyPrefix = "Software\\kelmora\\orvane\\";
inline constexpr const char* kSkinKey = "Software\\kelmora\\orvane\\skin";
inline constexpr const char* kCharReplaceKey = "Software\\kelmora\\orvane\\DiscRip\\CharReplace";

void setDefaults(HKEY root, const char* subKey);

std::uint32_t readNumber(const char* name, HKEY root = nullptr, const char* subKey = nullptr);
void writeNumber(std::uint32_t value, const char* name, HKEY root = nullptr, const char* subKey = nullptr);

// dest is set to "" first and stays empty when the key or value is missing; longer texts are cut.
void readText(char* dest, std::size_t destSize, const char* name, HKEY root = nullptr,
              const char* subKey = nullptr);
std::string readText(const char* name, HKEY root = nullptr, const char* subKey = nullptr);
void writeText(const char* text, const char* name, HKEY root = nullptr, const char* subKey = nullptr);

bool valueExists(const char* name, HKEY root = nullptr, const char* subKey = nullptr);
bool keyExists(HKEY root = nullptr, const char* subKey = nullptr);

bool readBinarySize(const char* name, std::uint32_t* size, HKEY root = nullptr, const char* subKey = nullptr);
// True when found; at most size bytes are copied.
bool readBinary(const char* name, void* dest, std::uint32_t size, HKEY root = nullptr,
                const char* subKey = nullptr);
void writeBinary(const char* name, const void* data, std::uint32_t size, HKEY root = nullptr,
                 const char* subKey = nullptr);

float readFloat(const char* name, HKEY root = nullptr, const char* subKey = nullptr);
void writeFloat(float value, const char* name, HKEY root = nullptr, const char* subKey = nullptr);

void deleteKey(HKEY root, const char* parentPath, const char* subKeyName);
void deleteValue(const char* name, HKEY root = nullptr, const char* subKey = nullptr);

bool listSubKeys(const char* subKey, HKEY root, std::vector<std::string>& names);
bool listValues(const char* subKey, HKEY root, std::vector<std::string>& names,
                std::vector<std::uint32_t>* types = nullptr);

// "Software\kelmora\orvane\" + name.
std::string subKeyPath(const char* name);

}  // namespace orvane::settings
