// The Windows settings store: a registry key directly under
// HKEY_CURRENT_USER, one sub-key per section, string values. The registry
// matches key and value names without regard to letter case itself.
// Names and values are 8-bit strings in the ANSI code page.
#pragma once

#include <string>
#include <string_view>

#include "app/u_SettingsStore.hpp"

namespace u_RegistrySettings {

class RegistrySettings final : public u_SettingsStore::SettingsStore {
 public:
  // The store under HKEY_CURRENT_USER\KeyName. The key is created when the
  // store is opened, so that it exists for the life of the window; a key that
  // cannot be created reads as empty and fails on writing.
  explicit RegistrySettings(std::string keyName);

  std::string ReadString(std::string_view section, std::string_view name,
                         std::string_view fallback) const override;

  // Creates the section's sub-key when missing. Throws std::runtime_error
  // naming the key when the value cannot be written.
  void WriteString(std::string_view section, std::string_view name,
                   std::string_view value) override;

 private:
  std::string keyName_;
};

}  // namespace u_RegistrySettings
