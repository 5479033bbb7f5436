#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "app/u_IniSettings.hpp"
#include "app/u_SettingsStore.hpp"

namespace u_SettingsStore {

namespace {

constexpr const char* FileName = "Tarvello_Tasklume.ini";

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

// The user's home folder: $HOME, or the password database's entry.
std::string HomeFolder() {
  std::string home = Environment("HOME");
  if (home.empty()) {
    if (const passwd* entry = ::getpwuid(::getuid());
        entry != nullptr && entry->pw_dir != nullptr) {
      home = entry->pw_dir;
    }
  }
  return home;
}

// $XDG_CONFIG_HOME when it is an absolute path, as the XDG base directory
// rules ask, else ~/.config.
std::string ConfigFolder() {
  const std::string config = Environment("XDG_CONFIG_HOME");
  if (config.starts_with('/')) {
    return config;
  }
  return HomeFolder() + "/.config";
}

std::string CurrentDirectory() {
  std::string folder(4096, '\0');
  while (::getcwd(folder.data(), folder.size()) == nullptr) {
    if (errno != ERANGE) {
      return ".";
    }
    folder.resize(folder.size() * 2);
  }
  folder.resize(folder.find('\0'));
  return folder;
}

}  // namespace

std::unique_ptr<SettingsStore> OpenUserSettings() {
  return std::make_unique<u_IniSettings::IniSettings>(ConfigFolder() + "/" + FileName);
}

Defaults StartupDefaults() {
  // Condor runs under Wine on Linux; this is where its installer puts it.
  const std::string condor = HomeFolder() + "/.wine/drive_c/Program Files/Condor";
  return {condor + "/FlightPlans", condor, CurrentDirectory()};
}

}  // namespace u_SettingsStore
