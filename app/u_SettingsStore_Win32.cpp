/*
 * Supplies the Windows settings store, a registry key named after the program, and the Windows
 * defaults: a fixed Condor folder and the current directory.
 */
#include <windows.h>

#include <memory>
#include <string>

#include "app/u_RegistrySettings.hpp"
#include "app/u_SettingsStore.hpp"

namespace u_SettingsStore {

namespace {

std::string CurrentDirectory() {
  const DWORD size = ::GetCurrentDirectoryA(0, nullptr);
  std::string folder(size, '\0');
  const DWORD length = ::GetCurrentDirectoryA(size, folder.data());
  // The first call returns the size needed including its NUL, the second the length without it; a
  // failure, or a directory that grew between the calls, falls back to ".".
  if (length == 0 || length >= size) {
    return ".";
  }
  folder.resize(length);
  return folder;
}

}  // namespace

std::unique_ptr<SettingsStore> OpenUserSettings() {
  return std::make_unique<u_RegistrySettings::RegistrySettings>("Tarvello_Tasklume");
}

Defaults StartupDefaults() {
  return {"C:\\Program Files\\Condor\\FlightPlans", "C:\\Program Files\\Condor",
          CurrentDirectory()};
}

}  // namespace u_SettingsStore
