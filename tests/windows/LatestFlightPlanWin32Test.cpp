// The Windows search of "Latest" against the real file system: which file
// attributes leave a flight plan out. The search's other rules are tested by
// the shared tests (tests/app/LatestFlightPlanTest.cpp), which run here too.
#include <windows.h>

#include <string>

#include <gtest/gtest.h>

#include "app/u_LatestFlightPlan.hpp"
#include "support/TestSupport.hpp"

namespace {

TEST(LatestFlightPlanWin32, HiddenAndSystemFilesAreLeftOut) {
  struct Case {
    const char* name;
    DWORD attributes;
    bool found;
  };
  const Case cases[] = {
      {"readonly.fpl", FILE_ATTRIBUTE_READONLY, true},
      {"archive.fpl", FILE_ATTRIBUTE_ARCHIVE, true},
      {"hidden.fpl", FILE_ATTRIBUTE_HIDDEN, false},
      {"system.fpl", FILE_ATTRIBUTE_SYSTEM, false},
      {"both.fpl", FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test_support::ScratchDir dir;
    const std::string path = dir / c.name;
    test_support::WriteFile(path, "[Task]\r\n");
    ASSERT_TRUE(::SetFileAttributesA(path.c_str(), c.attributes));
    const u_LatestFlightPlan::Latest latest = u_LatestFlightPlan::FindLatest(dir / "");
    EXPECT_EQ(latest.Path, c.found ? path : "");
    // A read-only file stays in the scratch folder otherwise.
    ::SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
  }
}

}  // namespace
