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
// The file is read and indexed once (ReadProfile), so a lookup costs the same
// whatever the size of the file, and a reading of N keys costs N lookups.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace u_ProfileIni {

// The longest value that GetString returns, in bytes (the profile functions
// fill a buffer of 256 bytes including the terminating NUL).
inline constexpr std::size_t MaxValueLength = 255;

// An INI text with the value of every key that a lookup can find, under its
// section and key names folded to lower case.
class Profile {
 public:
  // An empty text: every lookup finds nothing.
  Profile() = default;
  // Indexes Text by the rules above; keeps its own copy of the bytes.
  explicit Profile(std::string text);

  // The trimmed, unquoted value of Key in the first section named Section,
  // or nullopt when there is none. The view lives as long as the Profile.
  std::optional<std::string_view> Find(std::string_view section, std::string_view key) const;

 private:
  // Where a value lies in text_. Positions rather than views, since moving
  // a short string moves its bytes.
  struct Span {
    std::size_t Offset;
    std::size_t Length;
  };

  std::string text_;
  // Folded section name + "\n" + folded key name -> the value. A name never
  // holds a line feed, so the pair is unambiguous.
  std::unordered_map<std::string, Span> values_;
};

// The whole file FileName, indexed; empty when it is missing or cannot be
// read (a folder included), so that it behaves like an empty file. Never
// throws but std::bad_alloc.
Profile ReadProfile(const std::string& fileName);

// The value of Key in Section of Profile, cut to its first MaxValueLength
// bytes; empty when the section or the key is missing.
std::string GetString(const Profile& profile, std::string_view section, std::string_view key);

// The value of Key in Section read as an integer: leading blanks, an optional
// "+" or "-", then decimal digits up to the first other character; a value with
// no digits gives 0, one beyond the range of int gives INT_MAX or INT_MIN.
// Returns Default when the section or the key is missing.
int GetInt(const Profile& profile, std::string_view section, std::string_view key,
           int defaultValue);

}  // namespace u_ProfileIni
