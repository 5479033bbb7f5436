// The Windows binding of the landscape library, against the stand-in
// NAVICON.DLL (standin/NaviconStandIn.cpp): loading by LoadLibraryA, the five
// exports by name, single-precision arguments and results, and every way in
// which a library does not load.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "fpl/u_Condor_NaviconDLL.hpp"
#include "support/TestSupport.hpp"

namespace {

using test_support::EncodeTrnHeader;
using test_support::ScratchDir;
using test_support::TrnHeader;
using test_support::WriteFile;
namespace nav = u_Condor_NaviconDLL;

class NaviconDllTest : public test_support::SharedStateTest {
 protected:
  // A landscape file holding Header; its path.
  std::string Landscape(const std::string& name, const TrnHeader& header = {}) {
    const std::string path = scratch_ / (name + ".trn");
    WriteFile(path, EncodeTrnHeader(header));
    return path;
  }

  static bool Released() { return std::isnan(nav::GetMaxX()) && std::isnan(nav::XYToLat(0, 0)); }

  ScratchDir scratch_;
};

TEST_F(NaviconDllTest, ConvertsThroughTheLibrary) {
  nav::NaviconFolder = TASKLUME_STANDIN_DIR;
  // The default header: 100 x 80 cells of 90 m in zone 32 (central meridian 9 E).
  ASSERT_TRUE(nav::LoadNavicon(Landscape("Alps")));
  EXPECT_EQ(nav::GetMaxX(), 9000);
  EXPECT_EQ(nav::GetMaxY(), 7200);
  EXPECT_EQ(nav::XYToLon(0, 0), 9);
  EXPECT_EQ(nav::XYToLat(0, 0), 45);
  EXPECT_EQ(nav::XYToLon(65536, 0), 8);
  EXPECT_EQ(nav::XYToLat(0, 32768), 45.5);
  // Fractions of a metre reach the library as single-precision floats: the
  // result is exact for the float, not for the double it came from.
  EXPECT_EQ(nav::XYToLon(0.25F, 0), 9 - 0.25 / 65536);
  nav::UnloadNavicon();
  EXPECT_TRUE(Released());
  nav::UnloadNavicon();
}

TEST_F(NaviconDllTest, FolderEndingInASeparatorStillLoads) {
  nav::NaviconFolder = std::string(TASKLUME_STANDIN_DIR) + "\\";
  EXPECT_TRUE(nav::LoadNavicon(Landscape("Alps")));
  nav::UnloadNavicon();
}

TEST_F(NaviconDllTest, EachLoadOpensItsOwnLandscape) {
  nav::NaviconFolder = TASKLUME_STANDIN_DIR;
  TrnHeader east;
  east.Zone = 34;
  ASSERT_TRUE(nav::LoadNavicon(Landscape("West")));
  EXPECT_EQ(nav::XYToLon(0, 0), 9);
  nav::UnloadNavicon();
  ASSERT_TRUE(nav::LoadNavicon(Landscape("East", east)));
  EXPECT_EQ(nav::XYToLon(0, 0), 21);
  nav::UnloadNavicon();
}

struct RefusedCase {
  const char* name;
  std::string folder;   // NaviconFolder
  bool validLandscape;  // whether the .trn file would open
};

// Every one of these makes LoadNavicon return false, leaves nothing loaded
// and lets UnloadNavicon run as after any reading.
TEST_F(NaviconDllTest, RefusesWhatIsNotTheLibraryOrNotALandscape) {
  WriteFile(scratch_ / "text/NAVICON.DLL", "This is not the simulator's NaviCon.dll.\r\n");
  TrnHeader refused;
  refused.Zone = 0;
  const RefusedCase cases[] = {
      {"no library in the folder", scratch_ / "empty", true},
      {"a text file named NAVICON.DLL", scratch_ / "text", true},
      {"a library without XYToLat", TASKLUME_MISSING_EXPORT_DIR, true},
      {"NaviConInit false: no landscape file", TASKLUME_STANDIN_DIR, false},
  };
  for (const RefusedCase& c : cases) {
    SCOPED_TRACE(c.name);
    nav::NaviconFolder = c.folder;
    const std::string trn = c.validLandscape ? Landscape("Alps") : scratch_ / "missing.trn";
    EXPECT_FALSE(nav::LoadNavicon(trn));
    EXPECT_TRUE(Released());
    nav::UnloadNavicon();
  }
  SCOPED_TRACE("NaviConInit false: header refused");
  nav::NaviconFolder = TASKLUME_STANDIN_DIR;
  EXPECT_FALSE(nav::LoadNavicon(Landscape("Refused", refused)));
  EXPECT_TRUE(Released());
}

}  // namespace
