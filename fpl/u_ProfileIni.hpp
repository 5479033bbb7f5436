// Values of an INI file, read the way the Windows private-profile functions
// read them, for the flight plan reader on systems without those functions.
//
// Rules: lines end at LF (a CR before it is dropped); a line whose first
// non-blank character is ";" is a comment; "[Name]" opens a section; a line
// "Key=Value" holds a key, other lines are ignored. Section and key names are
// trimmed of blanks (space, tab) and matched without regard to the case of
// a-z. Only the first section of a name is searched, and in it the first key
// of a name wins. A value is trimmed of blanks, then of one pair of matching
// surrounding quotes (' or "), and kept as raw bytes. A file that cannot be
// read behaves like an empty one.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace u_ProfileIni {

// The longest value that GetString returns, in bytes (the profile functions
// fill a buffer of 256 bytes including the terminating NUL).
inline constexpr std::size_t MaxValueLength = 255;

// The value of Key in Section of the file FileName, cut to its first
// MaxValueLength bytes; empty when the file, the section or the key is missing.
// Never throws for a missing or unreadable file.
std::string GetString(const std::string& fileName, std::string_view section, std::string_view key);

// The value of Key in Section read as an integer: leading blanks, an optional
// "+" or "-", then decimal digits up to the first other character; a value with
// no digits gives 0, one beyond the range of int gives INT_MAX or INT_MIN.
// Returns Default when the file, the section or the key is missing.
int GetInt(const std::string& fileName, std::string_view section, std::string_view key,
           int defaultValue);

}  // namespace u_ProfileIni
