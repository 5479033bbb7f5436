/*
 * Picks the newest flight plan in the folder of a given path. FindLatest cuts the folder with
 * FolderPart, then checks and searches it with the platform's DirectoryExists and
 * SearchFlightPlans. Of the entries found, it keeps the one with the largest DOS stamp, the kind
 * of stamp that DosDateTime builds.
 */
#include "app/u_LatestFlightPlan.hpp"

namespace u_LatestFlightPlan {

std::string FolderPart(std::string_view path, u_ShortPath::PathStyle style) {
  const std::size_t last =
      path.find_last_of(style == u_ShortPath::PathStyle::Windows ? "\\:" : "/");
  return last == std::string_view::npos ? std::string() : std::string(path.substr(0, last + 1));
}

std::uint32_t DosDateTime(int year, int month, int day, int hour, int minute, int second) {
  // The year field has seven bits, 0 to 127 years above 1980, so any other year cannot be packed.
  if (year < 1980 || year > 2107) {
    return 0;
  }
  const auto field = [](int value, int shift) {
    return static_cast<std::uint32_t>(value) << shift;
  };
  return field(year - 1980, 25) | field(month, 21) | field(day, 16) | field(hour, 11) |
         field(minute, 5) | field(second / 2, 0);
}

Latest FindLatest(const std::string& flightPlanFile) {
  const std::string folder = FolderPart(flightPlanFile);
  if (folder.empty() || !DirectoryExists(folder)) {
    return {Outcome::NoFolder, {}};
  }
  const std::vector<FoundFile> found = SearchFlightPlans(folder);
  if (found.empty()) {
    return {Outcome::NoFlightPlan, {}};
  }
  // Strict greater-than keeps the earlier entry on equal stamps, so of a tie the first listed
  // wins.
  const FoundFile* best = &found.front();
  for (const FoundFile& file : found) {
    if (file.DosDateTime > best->DosDateTime) {
      best = &file;
    }
  }
  return {Outcome::Found, folder + best->Name};
}

}  // namespace u_LatestFlightPlan
