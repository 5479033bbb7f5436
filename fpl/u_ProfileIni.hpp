// Values of an INI file, read the way the Windows private-profile functions
// read them, for the flight plan reader on systems without those functions.
//
// Rules: lines end at LF (a CR before it is dropped); a line whose first
// non-blank character is ";" is a comment; "[Name]" opens a section; a line
// "Key=Value" holds a key, other lines are ignored. Section and key names are
// trimmed of blanks (space, tab) and matched without regard to the case of
// a-z. Only the first section of a name is searched, and in it the first key
// of a name wins. A value is trimmed of blanks, then of one pair of matching
// surrounding quotes (' or "), and kept as raw bytes.
//
// The file is read once (ReadProfile) and its values looked up in the text,
// so a reading of many keys does not read the file again for each.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace u_ProfileIni {

// The longest value that GetString returns, in bytes (the profile functions
// fill a buffer of 256 bytes including the terminating NUL).
inline constexpr std::size_t MaxValueLength = 255;

// The whole file FileName as bytes; empty when it is missing or cannot be read
// (a folder included), so that it behaves like an empty file. Never throws.
std::string ReadProfile(const std::string& fileName);

// The value of Key in Section of the INI text Profile, cut to its first
// MaxValueLength bytes; empty when the section or the key is missing.
std::string GetString(std::string_view profile, std::string_view section, std::string_view key);

// The value of Key in Section read as an integer: leading blanks, an optional
// "+" or "-", then decimal digits up to the first other character; a value with
// no digits gives 0, one beyond the range of int gives INT_MAX or INT_MIN.
// Returns Default when the section or the key is missing.
int GetInt(std::string_view profile, std::string_view section, std::string_view key,
           int defaultValue);

}  // namespace u_ProfileIni
