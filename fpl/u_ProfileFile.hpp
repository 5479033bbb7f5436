// A flight plan file as the reader sees it: values of an INI file, looked up
// by section and key as the Windows private-profile functions look them up
// (names matched without regard to case, values cut to 255 bytes).
//
// On Windows the values come from GetPrivateProfileStringA and
// GetPrivateProfileIntA themselves; elsewhere from u_ProfileIni, which reads
// the file once and follows the same rules. One implementation per platform.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace u_ProfileFile {

// The longest value that GetString gives, bytes (the profile functions fill
// a buffer of 256 bytes, the terminating NUL included).
inline constexpr std::size_t MaxValueLength = 255;

class ProfileFile {
 public:
  // The file FileName. A file that is missing or cannot be read (a folder
  // included) behaves like an empty file. On Windows a relative FileName is
  // taken from the current folder: the profile functions, given a name
  // without a folder, would look in the Windows folder instead.
  // Never throws but std::bad_alloc.
  explicit ProfileFile(const std::string& fileName);
  ~ProfileFile();
  ProfileFile(const ProfileFile&) = delete;
  ProfileFile& operator=(const ProfileFile&) = delete;

  // The value of Key in Section, at most MaxValueLength bytes of it; empty when the
  // section or the key is missing.
  std::string GetString(std::string_view section, std::string_view key) const;

  // The value of Key in Section read as an integer (leading digits after an
  // optional sign); Default when the section or the key is missing.
  int GetInt(std::string_view section, std::string_view key, int defaultValue) const;

 private:
  struct Source;
  std::unique_ptr<Source> source_;
};

}  // namespace u_ProfileFile
