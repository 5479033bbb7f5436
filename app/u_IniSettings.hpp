// A settings store in an INI file of our own:
//
//   [Paths]
//   CondorPath=/home/ann/.wine/drive_c/Program Files/Condor
//
// Sections and names are matched without regard to the case of a-z; the
// first section and the first name of a spelling win, as on reading a Windows
// profile. A value is written as it is, but for "\" and control characters,
// and a space at either end, which are escaped ("\\", "\n", "\x20", ...), so
// that every path comes back byte for byte. Lines that are none of these
// (comments, damage) are kept as they are.
//
// Every access reads the file anew, so several running programs never undo
// each other's changes; a write replaces the file in one step, so a crash
// never leaves half a file behind.
#pragma once

#include <string>
#include <string_view>

#include "app/u_SettingsStore.hpp"

namespace u_IniSettings {

// Files larger than this are not settings of ours: they read as empty and
// are never replaced.
inline constexpr std::size_t MaxFileSize = 1024 * 1024;

class IniSettings final : public u_SettingsStore::SettingsStore {
 public:
  // The store in the file Path; nothing is read or created yet.
  explicit IniSettings(std::string path);

  std::string ReadString(std::string_view section, std::string_view name,
                         std::string_view fallback) const override;

  // Creates the file and its folder when missing. When Path is a symbolic
  // link, the file it points to is replaced and the link stays. Refuses
  // (throws std::runtime_error) to replace a file that exists but cannot be
  // read or is larger than MaxFileSize, rather than lose what it holds.
  void WriteString(std::string_view section, std::string_view name,
                   std::string_view value) override;

  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

// Value as it is written after "=" (see the file comment).
std::string EscapeValue(std::string_view value);

// The inverse of EscapeValue for the text after "=", its unescaped spaces
// and tabs at either end removed. An unknown escape stays as it is written.
std::string UnescapeValue(std::string_view text);

}  // namespace u_IniSettings
