/*
 * Lists a folder through readdir and keeps each entry whose name passes the flight plan test and
 * whose stat shows a regular file. Each kept entry is stamped with its modification time, turned
 * into local time and then into a DOS stamp. DirectoryExists is a plain stat check.
 */
#include <dirent.h>
#include <sys/stat.h>

#include <ctime>

#include "app/u_LatestFlightPlan.hpp"
#include "pipeline/u_Text.hpp"

namespace u_LatestFlightPlan {

namespace {

// Hidden files on Linux are those whose name begins with ".".
bool IsFlightPlanName(std::string_view name) {
  // The size test asks for at least one character before ".fpl"; a name of exactly ".fpl" fails
  // both tests.
  return !name.starts_with('.') && name.size() > 4 &&
         u_Text::EqualNoCase(name.substr(name.size() - 4), ".fpl");
}

std::uint32_t LocalDosDateTime(std::time_t time) {
  std::tm local{};
  // A time that localtime_r cannot convert gets 0, the oldest stamp, so it loses to any file with
  // a convertible time.
  if (::localtime_r(&time, &local) == nullptr) {
    return 0;
  }
  return DosDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                     local.tm_min, local.tm_sec);
}

}  // namespace

bool DirectoryExists(const std::string& folder) {
  struct stat status {};
  return ::stat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

std::vector<FoundFile> SearchFlightPlans(const std::string& folder) {
  std::vector<FoundFile> found;
  DIR* directory = ::opendir(folder.c_str());
  if (directory == nullptr) {
    return found;
  }
  // readdir's order is the file system's listing order.
  while (const dirent* entry = ::readdir(directory)) {
    const std::string_view name = entry->d_name;
    struct stat status {};
    // fstatat with no flags follows symbolic links, so a link to a regular file counts; the name
    // test runs first, so other entries are never stat'ed.
    if (IsFlightPlanName(name) && ::fstatat(::dirfd(directory), entry->d_name, &status, 0) == 0 &&
        S_ISREG(status.st_mode)) {
      found.push_back({std::string(name), LocalDosDateTime(status.st_mtime)});
    }
  }
  ::closedir(directory);
  return found;
}

}  // namespace u_LatestFlightPlan
