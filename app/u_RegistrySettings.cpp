/*
 * Implements the settings store on the registry. Every call opens its own key under
 * HKEY_CURRENT_USER, named keyName_ plus a backslash and the section, through the scope-bound Key
 * wrapper. The key is closed before the call returns, so no handle is held between calls.
 */
#include "app/u_RegistrySettings.hpp"

#include <windows.h>

#include <stdexcept>
#include <vector>

namespace u_RegistrySettings {

namespace {

// An open registry key, closed when it goes out of scope.
class Key {
 public:
  Key() = default;
  ~Key() {
    if (handle_ != nullptr) {
      ::RegCloseKey(handle_);
    }
  }
  Key(const Key&) = delete;
  Key& operator=(const Key&) = delete;

  // Out hands the empty handle to a Reg*Ex call to fill; the destructor closes whatever was filled
  // in.
  HKEY* Out() { return &handle_; }
  HKEY Get() const { return handle_; }

 private:
  HKEY handle_ = nullptr;
};

std::string SubKey(const std::string& keyName, std::string_view section) {
  return keyName + "\\" + std::string(section);
}

}  // namespace

RegistrySettings::RegistrySettings(std::string keyName) : keyName_(std::move(keyName)) {
  // The key is created and closed again at once, and the result is not checked; a key that could
  // not be made shows later as fallback reads and throwing writes.
  Key key;
  ::RegCreateKeyExA(HKEY_CURRENT_USER, keyName_.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                    KEY_WRITE, nullptr, key.Out(), nullptr);
}

std::string RegistrySettings::ReadString(std::string_view section, std::string_view name,
                                         std::string_view fallback) const {
  Key key;
  if (::RegOpenKeyExA(HKEY_CURRENT_USER, SubKey(keyName_, section).c_str(), 0, KEY_READ,
                      key.Out()) != ERROR_SUCCESS) {
    return std::string(fallback);
  }
  const std::string valueName(name);
  DWORD type = 0;
  DWORD size = 0;
  // This first query passes no buffer and only learns the value's type and its size in bytes.
  if (::RegQueryValueExA(key.Get(), valueName.c_str(), nullptr, &type, nullptr, &size) !=
          ERROR_SUCCESS ||
      (type != REG_SZ && type != REG_EXPAND_SZ)) {
    return std::string(fallback);
  }
  // The one extra zero byte ends the text even when the stored value lacks its own terminator.
  std::vector<char> data(size + 1, '\0');
  if (::RegQueryValueExA(key.Get(), valueName.c_str(), nullptr, &type,
                         reinterpret_cast<BYTE*>(data.data()), &size) != ERROR_SUCCESS) {
    return std::string(fallback);
  }
  // The stored size counts the terminating NUL, when the writer stored one.
  std::string value(data.data(), size);
  // Example: "abc" stored with its NUL gives size 4 and "abc\0", cut here to "abc"; stored without
  // it, size 3 gives "abc" whole.
  return value.substr(0, value.find('\0'));
}

void RegistrySettings::WriteString(std::string_view section, std::string_view name,
                                   std::string_view value) {
  const std::string subKey = SubKey(keyName_, section);
  Key key;
  const std::string data(value);
  // The size passed counts the terminating NUL of data, as REG_SZ values normally carry one.
  if (::RegCreateKeyExA(HKEY_CURRENT_USER, subKey.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                        KEY_WRITE, nullptr, key.Out(), nullptr) != ERROR_SUCCESS ||
      ::RegSetValueExA(key.Get(), std::string(name).c_str(), 0, REG_SZ,
                       reinterpret_cast<const BYTE*>(data.c_str()),
                       static_cast<DWORD>(data.size() + 1)) != ERROR_SUCCESS) {
    throw std::runtime_error("cannot write the registry key HKEY_CURRENT_USER\\" + subKey);
  }
}

}  // namespace u_RegistrySettings
