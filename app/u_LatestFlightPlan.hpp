// "Latest": the newest flight plan in the folder of the current one.
//
// The folder is the flight plan path up to and including its last separator,
// so a path that names a folder without a trailing separator searches that
// folder's parent. Of the plain files named "*.FPL" in any letter case,
// hidden ones left out, the one with the latest last-write time wins; times
// are compared as local DOS date-and-time stamps (two-second resolution), and
// of equal stamps the file that the file system lists first wins.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/u_ShortPath.hpp"

namespace u_LatestFlightPlan {

// A file that the search found.
struct FoundFile {
  std::string Name;           // its name in the folder
  std::uint32_t DosDateTime;  // last write, local time, as a DOS date (high word) and time
};

// Path up to and including its last separator ("/"; "\" or ":" in the
// Windows style); empty when it holds none.
std::string FolderPart(std::string_view path,
                       u_ShortPath::PathStyle style = u_ShortPath::NativeStyle);

// The DOS stamp of a local date and time: year since 1980 in bits 25-31,
// month, day, hour, minute, and seconds / 2 in bits 0-4. Years outside
// 1980-2107 give 0, the oldest stamp.
std::uint32_t DosDateTime(int year, int month, int day, int hour, int minute, int second);

// True when Folder names an existing directory. Never throws.
// (One implementation per platform.)
bool DirectoryExists(const std::string& folder);

// The plain files of Folder whose names end in ".fpl" in any letter case,
// without hidden and system files and folders, in the order in which the
// file system lists them. On Windows the file system matches "*.FPL" itself,
// short names included, so that where a volume keeps 8.3 names "task.fplx"
// (short name "TASK~1.FPL") is found too. Empty when Folder cannot be read.
// (One implementation per platform.) Never throws but for lack of memory.
std::vector<FoundFile> SearchFlightPlans(const std::string& folder);

enum class Outcome {
  NoFolder,      // the folder part names no directory: the caller beeps
  NoFlightPlan,  // the folder holds no flight plan: nothing happens
  Found,         // Path is the newest flight plan
};

struct Latest {
  Outcome outcome = Outcome::NoFolder;
  std::string Path;  // for Found: folder part + name
};

// The newest flight plan of FlightPlanFile's folder. Never throws but for
// lack of memory.
Latest FindLatest(const std::string& flightPlanFile);

}  // namespace u_LatestFlightPlan
