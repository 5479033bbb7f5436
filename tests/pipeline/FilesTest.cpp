/*
 * Checks two filesystem helpers against real files in a scratch folder. FileExists is true for
 * regular files and for symlinks to them, and false for folders, missing names and the empty path.
 * ResolveNoCase matches each path component against the folder's entries, ignoring case. Once a
 * component has no match, that component and every later one keep the spelling they were given.
 */
#include "pipeline/u_Files.hpp"

#include <filesystem>

#include <gtest/gtest.h>

#include "support/TestSupport.hpp"

namespace {

using test_support::ScratchDir;
using test_support::WriteFile;

TEST(Files, FileExistsCountsRegularFilesOnly) {
  ScratchDir dir;
  WriteFile(dir / "task.fpl", "x");
  std::filesystem::create_directory(dir / "folder.fpl");
  std::filesystem::create_symlink(dir / "task.fpl", dir / "link.fpl");

  EXPECT_TRUE(u_Files::FileExists(dir / "task.fpl"));
  EXPECT_TRUE(u_Files::FileExists(dir / "link.fpl"));
  EXPECT_FALSE(u_Files::FileExists(dir / "folder.fpl"));
  EXPECT_FALSE(u_Files::FileExists(dir / "missing.fpl"));
  EXPECT_FALSE(u_Files::FileExists(""));
}

// The last two cases show the fallback: from the first unmatched component onward, the given
// spelling is used unchanged.
TEST(Files, ResolveNoCaseFindsEachComponent) {
  ScratchDir dir;
  const std::string base = dir.Path().string();
  WriteFile(dir / "Landscapes/AlpsEast/AlpsEast.TRN", "x");
  WriteFile(dir / "NaviCon.dll", "x");

  struct Case {
    std::vector<std::string> components;
    std::string expected;
  } cases[] = {
      {{"landscapes", "alpseast", "alpseast.trn"}, base + "/Landscapes/AlpsEast/AlpsEast.TRN"},
      {{"Navicon.dll"}, base + "/NaviCon.dll"},
      {{"landscapes", "missing", "alpseast.trn"}, base + "/Landscapes/missing/alpseast.trn"},
      {{"nothing", "Landscapes"}, base + "/nothing/Landscapes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(u_Files::ResolveNoCase(base, c.components), c.expected);
  }
}

// Three files differ only in case, so the result shows which one a component picks.
TEST(Files, ResolveNoCasePrefersTheExactName) {
  ScratchDir dir;
  WriteFile(dir / "navicon.dll", "a");
  WriteFile(dir / "NaviCon.dll", "b");
  WriteFile(dir / "NAVICON.DLL", "c");
  const std::string base = dir.Path().string();

  EXPECT_EQ(u_Files::ResolveNoCase(base, {"NaviCon.dll"}), base + "/NaviCon.dll");
  // Without an exact match, this test fixes NAVICON.DLL as the result among the three
  // case-insensitive matches.
  EXPECT_EQ(u_Files::ResolveNoCase(base, {"Navicon.dll"}), base + "/NAVICON.DLL");
}

}  // namespace
