/*
 * Tests the main window's logic without any window. The tests cover loading paths from a settings
 * store, shortening them for display, taking over typed or picked paths, finding the latest flight
 * plan and running a conversion. u_MainCore keeps its paths in shared state, so each test resets
 * that state before and after. Most tests record store writes in a RecordingStore as
 * "Section/Name=value" strings; one test uses a real INI file to check that the names written are
 * the names read back.
 */
#include "app/u_MainCore.hpp"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "RecordingStore.hpp"
#include "app/u_IniSettings.hpp"
#include "support/TestSupport.hpp"

namespace {

namespace fs = std::filesystem;
using test_support::ReadFile;
using test_support::RecordingStore;
using test_support::ScratchDir;
using test_support::WriteFile;
using u_MainCore::PathBox;

// The order is FlightPlanFile, CondorPath, KmlPath, as the first test confirms by reading them
// back.
const u_SettingsStore::Defaults kDefaults = {
    "/home/ann/.wine/drive_c/Program Files/Condor/FlightPlans",
    "/home/ann/.wine/drive_c/Program Files/Condor", "/home/ann/work"};

class MainCoreTest : public test_support::SharedStateTest {
 protected:
  void SetUp() override {
    SharedStateTest::SetUp();
    // Reset clears the shared paths so that no test sees the paths of an earlier one. It runs
    // again in TearDown for the tests that follow.
    u_MainCore::Reset();
  }
  void TearDown() override {
    u_MainCore::Reset();
    SharedStateTest::TearDown();
  }
  RecordingStore store_;
};

TEST_F(MainCoreTest, FirstStartShowsTheDefaultsAndStoresNothing) {
  u_MainCore::FormCreate(store_, kDefaults);
  EXPECT_EQ(u_MainCore::FlightPlanFile, kDefaults.FlightPlanFile);
  EXPECT_EQ(u_MainCore::CondorPath, kDefaults.CondorPath);
  EXPECT_EQ(u_MainCore::KmlPath, kDefaults.KmlPath);
  // With false, a box shows a shortened path made of the root and the last component. With true,
  // it shows the full path.
  EXPECT_EQ(u_MainCore::BoxText(PathBox::FlightPlan, false), "/.../FlightPlans");
  EXPECT_EQ(u_MainCore::BoxText(PathBox::Condor, false), "/.../Condor");
  EXPECT_EQ(u_MainCore::BoxText(PathBox::Kml, true), "/home/ann/work");
  // The defaults are shown but never written, so a first start leaves the store empty.
  EXPECT_TRUE(store_.writes.empty());
}

// The edit boxes and the pickers write under the names the windows have
// always used; a real store then holds one value per path.
TEST_F(MainCoreTest, WritingNamesAreReadBackThroughTheReadingNames) {
  ScratchDir dir;
  u_IniSettings::IniSettings ini(dir / "Tarvello_Tasklume.ini");
  u_MainCore::FormCreate(ini, kDefaults);

  // The KML path is written twice, typed as KMLpath and then picked as KMLPath. The file still
  // holds a single line, in the picker's spelling.
  u_MainCore::Leave(PathBox::Kml, true, "/typed");
  u_MainCore::TakeOver(PathBox::Kml, "/picked");
  u_MainCore::TakeOver(PathBox::FlightPlan, "/plans/task.fpl");
  u_MainCore::Leave(PathBox::Condor, true, "/condor");
  EXPECT_EQ(
      ReadFile(dir.Path() / "Tarvello_Tasklume.ini"),
      "[Paths]\nKMLPath=/picked\nCondorPath=/condor\n\n[Files]\nFlightPlanFile=/plans/task.fpl\n");

  u_MainCore::Reset();
  // Loading again from the same store must return each written value through the reading names.
  u_MainCore::FormCreate(ini, kDefaults);
  EXPECT_EQ(u_MainCore::FlightPlanFile, "/plans/task.fpl");
  EXPECT_EQ(u_MainCore::CondorPath, "/condor");
  EXPECT_EQ(u_MainCore::KmlPath, "/picked");
}

TEST_F(MainCoreTest, LeavingTakesOverTypedTextOnly) {
  u_MainCore::FormCreate(store_, kDefaults);

  struct Case {
    const char* what;
    PathBox box;
    bool modified;
    std::string text;
    std::string path;   // the path afterwards
    std::string shown;  // the box afterwards
    std::vector<std::string> writes;
  };
  // A box left without typing keeps its path, whatever text it held. Typed text is taken as it
  // stands, spaces and trailing separator included. The shortened view drops a trailing separator
  // but keeps spaces, and an emptied path shows as "/.../".
  const Case cases[] = {
      {"left without typing",
       PathBox::Condor,
       false,
       "ignored",
       kDefaults.CondorPath,
       "/.../Condor",
       {}},
      {"typed with a trailing separator",
       PathBox::Condor,
       true,
       "/opt/Condor2/",
       "/opt/Condor2/",
       "/.../Condor2",
       {"Paths/CondorPath=/opt/Condor2/"}},
      {"typed with spaces",
       PathBox::Kml,
       true,
       " /tmp/out ",
       " /tmp/out ",
       "/.../out ",
       {"Paths/KMLpath= /tmp/out "}},
      {"emptied", PathBox::FlightPlan, true, "", "", "/.../", {"Files/FlightPlanFile="}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    store_.writes.clear();
    const u_MainCore::Reaction reaction = u_MainCore::Leave(c.box, c.modified, c.text);
    EXPECT_FALSE(reaction.Beep);
    EXPECT_EQ(reaction.ErrorMessage, "");
    EXPECT_EQ(u_MainCore::PathOf(c.box), c.path);
    EXPECT_EQ(u_MainCore::BoxText(c.box, false), c.shown);
    EXPECT_EQ(u_MainCore::BoxText(c.box, true), c.path);
    EXPECT_EQ(store_.writes, c.writes);
  }
}

TEST_F(MainCoreTest, CancelledPickerChangesNothing) {
  u_MainCore::FormCreate(store_, kDefaults);
  // An empty picker result means the picker was cancelled: no error, no change and no write.
  EXPECT_EQ(u_MainCore::TakeOver(PathBox::Kml, "").ErrorMessage, "");
  EXPECT_EQ(u_MainCore::KmlPath, kDefaults.KmlPath);
  EXPECT_TRUE(store_.writes.empty());
}

// A store that cannot be written is reported; the path still holds for this
// run of the program.
TEST_F(MainCoreTest, FailedStoreIsReportedAndThePathKept) {
  u_MainCore::FormCreate(store_, kDefaults);
  store_.failing = true;
  const u_MainCore::Reaction reaction = u_MainCore::Leave(PathBox::Condor, true, "/condor");
  // The reported message puts a fixed prefix before the store's own error text.
  EXPECT_EQ(reaction.ErrorMessage, "Cannot save the settings: cannot write the store: disk full");
  EXPECT_EQ(u_MainCore::CondorPath, "/condor");
}

TEST_F(MainCoreTest, LatestBeepsForAMissingFolderAndStoresWhatItFinds) {
  ScratchDir dir;
  WriteFile(dir.Path() / "plans/task.FPL", "[Task]\r\n");
  u_MainCore::FormCreate(store_, kDefaults);

  // The folder of the current flight plan decides where Latest searches. A missing folder beeps
  // and leaves the path as it was.
  u_MainCore::TakeOver(PathBox::FlightPlan, dir / "missing/old.fpl");
  store_.writes.clear();
  EXPECT_TRUE(u_MainCore::Latest().Beep);
  EXPECT_EQ(u_MainCore::FlightPlanFile, dir / "missing/old.fpl");

  // Any name inside an existing folder works here. The newest flight plan there, matched in any
  // letter case, replaces the path and is stored.
  u_MainCore::TakeOver(PathBox::FlightPlan, dir / "plans/old.fpl");
  store_.writes.clear();
  EXPECT_FALSE(u_MainCore::Latest().Beep);
  EXPECT_EQ(u_MainCore::FlightPlanFile, dir / "plans/task.FPL");
  EXPECT_EQ(store_.writes,
            std::vector<std::string>{"Files/FlightPlanFile=" + dir / "plans/task.FPL"});

  // The scratch folder itself holds no flight plan file, only folders, so there is no beep, no
  // change and no write.
  u_MainCore::TakeOver(PathBox::FlightPlan, dir / "old.fpl");
  store_.writes.clear();
  const u_MainCore::Reaction nothing = u_MainCore::Latest();
  EXPECT_FALSE(nothing.Beep);
  EXPECT_EQ(u_MainCore::FlightPlanFile, dir / "old.fpl");
  EXPECT_TRUE(store_.writes.empty());
}

TEST_F(MainCoreTest, CreateRunsTheConversionAndReportsItsError) {
  ScratchDir dir;
  test_support::MakeCondorFolder(dir.Path() / "Condor", {"Julian"});
  WriteFile(dir.Path() / "task.fpl",
            test_support::FlightPlanText(
                "Julian", {{.name = "Takeoff"}, {.name = "Start"}, {.name = "Finish"}}));
  u_MainCore::FormCreate(store_, kDefaults);
  u_MainCore::TakeOver(PathBox::FlightPlan, dir / "task.fpl");
  u_MainCore::TakeOver(PathBox::Condor, dir / "Condor");
  u_MainCore::TakeOver(PathBox::Kml, dir.Path().string());
  u_GenericTask::LineList log;

  EXPECT_EQ(u_MainCore::Create(log).ErrorMessage, "");
  EXPECT_EQ(log.Lines().at(3), "task.fpl -> task.kml done.");
  EXPECT_TRUE(fs::exists(dir.Path() / "task.kml"));

  // A missing output folder makes the write fail, and the error names the KML file that was
  // attempted.
  u_MainCore::TakeOver(PathBox::Kml, dir / "missing");
  const u_MainCore::Reaction failed = u_MainCore::Create(log);
  EXPECT_NE(failed.ErrorMessage.find(dir / "missing/task.kml"), std::string::npos)
      << failed.ErrorMessage;
  // The log holds three lines, one fewer than the earlier run left, so each run starts from an
  // empty log.
  EXPECT_EQ(log.Lines().size(), 3u);

  // A value that is not a number: the box names the key too.
  WriteFile(
      dir.Path() / "comma.fpl",
      test_support::FlightPlanText(
          "Julian", {{.name = "Takeoff"}, {.name = "Start", .z = "501,5"}, {.name = "Finish"}}));
  u_MainCore::TakeOver(PathBox::FlightPlan, dir / "comma.fpl");
  // The comma in the second point (index 1) raises a conversion error with key TPPosZ1. The key
  // appears on its own line below the message.
  EXPECT_EQ(u_MainCore::Create(log).ErrorMessage,
            "'501,5' is not a valid floating point value\nFlight plan key: TPPosZ1");
}

}  // namespace
