#include "app/u_LatestFlightPlan.hpp"

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "HideFile.hpp"
#include "support/TestSupport.hpp"

namespace {

namespace fs = std::filesystem;
using test_support::ScratchDir;
using test_support::WriteFile;
using u_LatestFlightPlan::FindLatest;
using u_LatestFlightPlan::Outcome;

// An even second (in every time zone of whole minutes), far from the
// changes of daylight saving time: 2025-12-06 05:46:40 UTC.
constexpr std::int64_t BaseTime = 1765000000;

void WriteWithTime(const fs::path& path, std::int64_t seconds) {
  WriteFile(path, "[Task]\r\n");
  const auto time = std::chrono::sys_seconds(std::chrono::seconds(seconds));
  fs::last_write_time(path, std::chrono::file_clock::from_sys(time));
}

// Relative (written with "/") under Dir, in the platform's own spelling.
std::string PathIn(const ScratchDir& dir, std::string_view relative) {
  return (dir.Path() / fs::path(relative).make_preferred()).string();
}

// The names of Folder in the order the file system lists them.
std::vector<std::string> ListingOrder(const fs::path& folder) {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  return names;
}

TEST(LatestFlightPlan, DosStampHasTwoSecondResolution) {
  using u_LatestFlightPlan::DosDateTime;
  EXPECT_EQ(DosDateTime(1980, 1, 1, 0, 0, 0), 0x00210000u);
  EXPECT_EQ(DosDateTime(2026, 12, 16, 1, 42, 11), 0x5D900D45u);
  EXPECT_EQ(DosDateTime(2026, 12, 16, 1, 42, 10), DosDateTime(2026, 12, 16, 1, 42, 11));
  EXPECT_LT(DosDateTime(2026, 12, 16, 1, 42, 11), DosDateTime(2026, 12, 16, 1, 42, 12));
  EXPECT_EQ(DosDateTime(2107, 12, 31, 23, 59, 59), 0xFF9FBF7Du);
  EXPECT_EQ(DosDateTime(1979, 12, 31, 23, 59, 59), 0u);
  EXPECT_EQ(DosDateTime(2108, 1, 1, 0, 0, 0), 0u);
}

TEST(LatestFlightPlan, FolderPartEndsAtTheLastSeparator) {
  using u_LatestFlightPlan::FolderPart;
  using u_ShortPath::PathStyle;
  EXPECT_EQ(FolderPart("/home/ann/FlightPlans", PathStyle::Posix), "/home/ann/");
  EXPECT_EQ(FolderPart("/home/ann/FlightPlans/", PathStyle::Posix), "/home/ann/FlightPlans/");
  EXPECT_EQ(FolderPart("task.fpl", PathStyle::Posix), "");
  EXPECT_EQ(FolderPart(R"(C:\Program Files\Condor\FlightPlans)", PathStyle::Windows),
            R"(C:\Program Files\Condor\)");
  EXPECT_EQ(FolderPart("C:task.fpl", PathStyle::Windows), "C:");
  EXPECT_EQ(FolderPart("task.fpl", PathStyle::Windows), "");
}

// Only plain, visible files named *.fpl in any letter case take part.
TEST(LatestFlightPlan, NewestPlainFlightPlanWins) {
  ScratchDir dir;
  WriteWithTime(dir.Path() / "old.FPL", BaseTime);
  WriteWithTime(dir.Path() / "newer.fpl", BaseTime + 100);
  WriteWithTime(dir.Path() / ".hidden.fpl", BaseTime + 500);
  test_support::HideFile(dir.Path() / ".hidden.fpl");
  WriteWithTime(dir.Path() / "notes.txt", BaseTime + 500);
#ifndef _WIN32
  // Windows matches "*.FPL" against short names too, and "TASK~1.FPL" would
  // match there.
  WriteWithTime(dir.Path() / "task.fplx", BaseTime + 500);
#endif
  // Made now, the folder is newer than every file.
  fs::create_directory(dir.Path() / "folder.fpl");

  const u_LatestFlightPlan::Latest latest = FindLatest(dir / "any-name");
  EXPECT_EQ(latest.outcome, Outcome::Found);
  EXPECT_EQ(latest.Path, dir / "newer.fpl");
}

// Files written within the same two seconds have one date; the one listed
// first wins, whichever was written last.
TEST(LatestFlightPlan, FirstListedWinsAmongEqualDates) {
  ScratchDir dir;
  const std::vector<std::string> names = {"a.fpl", "b.fpl", "c.fpl", "d.fpl"};
  for (std::size_t i = 0; i < names.size(); ++i) {
    WriteWithTime(dir.Path() / names[i], BaseTime + (i % 2));
  }
  const std::string first = ListingOrder(dir.Path()).front();
  EXPECT_EQ(FindLatest(dir / "").Path, dir / first);
}

TEST(LatestFlightPlan, MissingFolderAndEmptyFolder) {
  ScratchDir dir;
  fs::create_directory(dir.Path() / "FlightPlans");
  WriteWithTime(dir.Path() / "FlightPlans" / "task.fpl", BaseTime);

  struct Case {
    std::string flightPlanFile;
    Outcome outcome;
    std::string path;
  };
  const Case cases[] = {
      {PathIn(dir, "missing/task.fpl"), Outcome::NoFolder, ""},
      {"task.fpl", Outcome::NoFolder, ""},
      {"", Outcome::NoFolder, ""},
      // A folder without a trailing separator: its parent is searched.
      {dir / "FlightPlans", Outcome::NoFlightPlan, ""},
      {PathIn(dir, "FlightPlans/"), Outcome::Found, PathIn(dir, "FlightPlans/task.fpl")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flightPlanFile);
    const u_LatestFlightPlan::Latest latest = FindLatest(c.flightPlanFile);
    EXPECT_EQ(latest.outcome, c.outcome);
    EXPECT_EQ(latest.Path, c.path);
  }
}

}  // namespace
