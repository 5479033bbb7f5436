// File-system queries shared by the stages.
//
// A Condor installation made on Windows names its folders in any letter case
// ("Landscapes", "NaviCon.dll"); on Linux the names inside the Condor folder
// are therefore looked up without regard to the case of the letters a to z.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace u_Files {

// True when Path names an existing regular file, after following links.
// A folder of that name does not count. Never throws.
bool FileExists(const std::string& path);

// Base + "/" + each of Components in turn, where each component is replaced
// by the name of the existing entry that matches it without regard to the case
// of a-z (an exact match wins; among several others the first in byte order).
// A component that matches nothing, and everything after it, stays as written.
// Components are names, not paths. Never throws.
std::string ResolveNoCase(const std::string& base, const std::vector<std::string>& components);

}  // namespace u_Files
