// File-system queries shared by the stages, and how a path is put together.
//
// A Condor installation made on Windows names its folders in any letter case
// ("Landscapes", "NaviCon.dll"); on Linux the names inside the Condor folder
// are therefore looked up without regard to the case of the letters a to z.
// On Windows the file system does that itself, and paths are 8-bit strings in
// the ANSI code page, handed to the system's "A" functions unchanged.
// One implementation per platform.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace u_Files {

// The separator that joins a folder and a name: "\" on Windows, "/" elsewhere.
#ifdef _WIN32
inline constexpr char PathSeparator = '\\';
inline constexpr std::string_view NameStartsAfter = "\\:";
#else
inline constexpr char PathSeparator = '/';
inline constexpr std::string_view NameStartsAfter = "/";
#endif

// The file-name part of Path: everything after its last separator (on
// Windows after its last "\" or ":"); Path itself when it holds none.
inline std::string FileNamePart(std::string_view path) {
  return std::string(path.substr(path.find_last_of(NameStartsAfter) + 1));
}

// True when Path names an existing regular file, after following links.
// A folder of that name does not count, nor does a FIFO, socket or device:
// what is not a regular file is never opened for reading. Never throws.
bool FileExists(const std::string& path);

// The size in bytes of the regular file Path, after following links;
// nullopt when FileExists(Path) is false. Never throws.
std::optional<std::uintmax_t> FileSize(const std::string& path);

// True when A and B name the same existing file, whatever the spelling of
// their paths (links, "..", another name of a hard link). Never throws.
bool SameFile(const std::string& a, const std::string& b);

// Base + "/" + each of Components in turn, where each component is replaced
// by the name of the existing entry that matches it without regard to the case
// of a-z (an exact match wins; among several others the first in byte order).
// A component that matches nothing, and everything after it, stays as written.
// On Windows, whose file system matches names that way itself, Base and the
// components joined by "\" as written. Components are names, not paths.
// Never throws.
std::string ResolveNoCase(const std::string& base, const std::vector<std::string>& components);

}  // namespace u_Files
