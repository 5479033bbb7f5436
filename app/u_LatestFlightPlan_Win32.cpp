#include <windows.h>

#include "app/u_LatestFlightPlan.hpp"

namespace u_LatestFlightPlan {

namespace {

// The last-write time as a local DOS date and time; 0 when the system
// cannot convert it (a date outside the DOS range).
std::uint32_t LocalDosDateTime(const FILETIME& lastWrite) {
  FILETIME local{};
  WORD date = 0;
  WORD time = 0;
  if (!::FileTimeToLocalFileTime(&lastWrite, &local) ||
      !::FileTimeToDosDateTime(&local, &date, &time)) {
    return 0;
  }
  return (static_cast<std::uint32_t>(date) << 16) | time;
}

}  // namespace

bool DirectoryExists(const std::string& folder) {
  const DWORD attributes = ::GetFileAttributesA(folder.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

std::vector<FoundFile> SearchFlightPlans(const std::string& folder) {
  std::vector<FoundFile> found;
  WIN32_FIND_DATAA entry;
  // The file system matches the pattern without regard to letter case.
  const HANDLE search = ::FindFirstFileA((folder + "*.FPL").c_str(), &entry);
  if (search == INVALID_HANDLE_VALUE) {
    return found;
  }
  constexpr DWORD skipped =
      FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
  do {
    if ((entry.dwFileAttributes & skipped) == 0) {
      found.push_back({entry.cFileName, LocalDosDateTime(entry.ftLastWriteTime)});
    }
  } while (::FindNextFileA(search, &entry));
  ::FindClose(search);
  return found;
}

}  // namespace u_LatestFlightPlan
