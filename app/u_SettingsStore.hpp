// Where the main window keeps its three paths between runs of the program:
// named string values in named sections, the names matched without regard to
// the case of the letters a to z, as the Windows registry matches them.
//
// Each platform has its own store behind this interface: an INI file in the
// user's configuration folder on Linux, a registry key of the current user on
// Windows.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace u_SettingsStore {

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;

  // The value Name of Section, or Fallback when the value, its section or the
  // whole store is missing, unreadable or damaged. Never throws but for lack
  // of memory.
  virtual std::string ReadString(std::string_view section, std::string_view name,
                                 std::string_view fallback) const = 0;

  // Sets the value Name of Section to Value, at once and durably, replacing a
  // value whose section and name differ only in letter case. Every other value
  // stays as it was. Throws std::runtime_error (or std::system_error) with a
  // message that names the store when it cannot be written; the stored
  // values are then as they were.
  virtual void WriteString(std::string_view section, std::string_view name,
                           std::string_view value) = 0;
};

// The paths that a first start shows, before the user has set any.
struct Defaults {
  std::string FlightPlanFile;  // the flight plans folder of a standard Condor installation
  std::string CondorPath;      // the folder of a standard Condor installation
  std::string KmlPath;         // the process's current directory
};

// The current user's store. On Linux: the file Tarvello_Tasklume.ini in
// $XDG_CONFIG_HOME (~/.config when that is unset or not absolute), which is
// created with its folder at the first write. Never throws but for lack of
// memory: a store that cannot be opened reads as empty and fails on writing.
std::unique_ptr<SettingsStore> OpenUserSettings();

// The defaults of this platform, the current directory taken now.
// Never throws but for lack of memory.
Defaults StartupDefaults();

}  // namespace u_SettingsStore
