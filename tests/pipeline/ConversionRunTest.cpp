/*
 * Runs u_ConversionRun::RunConversion end to end in a scratch folder and checks what each run
 * leaves behind: the lines in its log, the folders it stores in the FPL, Navicon and KML globals,
 * and the files in the out folder. Before every test, SetUp builds a Condor folder holding the
 * landscape Julian, an empty out folder and task.fpl, and the helpers write further flight plans
 * from FplTurnpoint lists. A run empties the log it is given before adding its own lines, so one
 * LineList serves several runs within a test. The last two tests check u_RunOutcome, which sorts a
 * run into written, logged failure or error and formats the error texts.
 */
#include "pipeline/u_ConversionRun.hpp"

#include <filesystem>
#include <system_error>

#include <gtest/gtest.h>

#include "fpl/u_Condor_FPL.hpp"
#include "fpl/u_Condor_NaviconDLL.hpp"
#include "kml/u_MakeKML.hpp"
#include "pipeline/u_RunOutcome.hpp"
#include "support/TestSupport.hpp"

namespace {

using test_support::FlightPlanText;
using test_support::FplTurnpoint;
using test_support::ReadFile;
using test_support::ScratchDir;
using test_support::WriteFile;
using Lines = std::vector<std::string>;

// The corners of the default landscape header (UTM 33T, bottom right at
// 600000 E 5050000 N, 200 x 150 km), as GeographicLib's GeoConvert gives them.
const std::string kTopLeftLine = "Landscape top left: Lat: 46.945988, Long: 13.685969";
// A successful run logs these as its eighth and ninth lines; the NorthernNorway test compares the
// eighth.
const std::string kBottomRightLine = "Landscape bottom right: Lat: 45.596348, Long: 16.282161";

// A takeoff, a start, one turnpoint and a finish.
std::vector<FplTurnpoint> ThreeLegTask() {
  // The start's height of 2000 and the finish's width of 500 become the summary's altitudes;
  // fields left out take FplTurnpoint's defaults.
  return {{.name = "Takeoff"},
          {.name = "Start", .x = "120000", .y = "80000", .height = "2000"},
          {.name = "Middle", .x = "60000", .y = "100000", .angle = "90"},
          {.name = "Finish", .x = "100000", .y = "20000", .width = "500"}};
}

class ConversionRunTest : public test_support::SharedStateTest {
 protected:
  void SetUp() override {
    // The base SetUp runs first. Every test then gets the Julian landscape, an empty out folder
    // for the is_empty checks, and task.fpl.
    SharedStateTest::SetUp();
    test_support::MakeCondorFolder(dir_.Path() / "Condor", {"Julian"});
    std::filesystem::create_directory(dir_.Path() / "out");
    WriteFlightPlan("task.fpl", "Julian", ThreeLegTask());
  }

  void WriteFlightPlan(const std::string& name, std::string_view landscape,
                       const std::vector<FplTurnpoint>& turnpoints) {
    WriteFile(dir_.Path() / name, FlightPlanText(landscape, turnpoints));
  }

  // comma.fpl, whose third turnpoint's altitude "501,5" is not a number, and
  // short.fpl, which the reader refuses for its Count of 2.
  void WriteFailingFlightPlans() {
    std::vector<FplTurnpoint> comma = ThreeLegTask();
    // The comma makes this value unparseable; its flight plan key is TPPosZ2, as the outcome test
    // shows.
    comma[2].z = "501,5";
    WriteFlightPlan("comma.fpl", "Julian", comma);
    WriteFlightPlan("short.fpl", "Julian", {{.name = "Takeoff"}, {.name = "Start"}});
  }

  bool Run(const std::string& flightPlan) {
    // Every call passes the same log_, which the run empties first.
    return u_ConversionRun::RunConversion(dir_ / flightPlan, condor(), out(), log_);
  }

  std::string condor() const { return dir_ / "Condor"; }
  std::string out() const { return dir_ / "out"; }
  bool Written(const std::string& name) const {
    // Only existence is checked, not content.
    return std::filesystem::exists(dir_.Path() / "out" / name);
  }

  ScratchDir dir_;
  u_GenericTask::LineList log_;
};

TEST_F(ConversionRunTest, SuccessLogsTheReaderThenTheSummary) {
  EXPECT_TRUE(Run("task.fpl"));

  // Waypoints are logged from the start on, and the takeoff gets no line. 2000 m / 0.3048 =
  // 6561.68 ft, and 500 m gives 1640.42 ft.
  const Lines expected = {"FPL - Landscape: Julian",
                          "FPL - Waypoint: Start",
                          "FPL - Waypoint: Middle",
                          "FPL - Waypoint: Finish",
                          "task.fpl -> task.kml done.",
                          "Maximum Start Altitude: 2000.00 m, 6561.68 ft",
                          "Minimum Finish Altitude: 500.00 m, 1640.42 ft",
                          kTopLeftLine,
                          kBottomRightLine};
  EXPECT_EQ(log_.Lines(), expected);
  EXPECT_TRUE(Written("task.kml"));
  // A successful run leaves the Condor folder in both reader globals and the out folder in the KML
  // global.
  EXPECT_EQ(u_Condor_FPL::CondorFolder, condor());
  EXPECT_EQ(u_Condor_NaviconDLL::NaviconFolder, condor());
  EXPECT_EQ(u_MakeKML::KmlFolder, out());
}

// The run's log is often a local of its caller: a line logged after the run
// must not reach it (AddressSanitizer reports the dead object otherwise).
TEST_F(ConversionRunTest, LogIsDetachedWhenTheRunEnds) {
  WriteFailingFlightPlans();
  const struct {
    const char* name;
    std::string flightPlan;
    std::string kmlFolder;
  } cases[] = {
      {"written", dir_ / "task.fpl", out()},
      {"refused by the reader", dir_ / "short.fpl", out()},
      {"number error", dir_ / "comma.fpl", out()},
      {"destination missing", dir_ / "task.fpl", dir_ / "nowhere"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    {
      u_GenericTask::LineList runLog;
      // The number error and the missing destination throw. Only the log's state matters here, so
      // the error is dropped.
      try {
        u_ConversionRun::RunConversion(c.flightPlan, condor(), c.kmlFolder, runLog);
      } catch (const std::exception&) {
      }
      // Every ending, whether success, refusal or error, logs at least one line.
      EXPECT_FALSE(runLog.Lines().empty());
    }
    EXPECT_EQ(u_Condor_FPL::LogMemo, nullptr);
    // LogMemo is null after each run, so this later line finds no log to write to.
    u_Condor_FPL::LogLine("FPL - a line after the run");
  }
}

TEST_F(ConversionRunTest, MissingInputsStopWithOneLineAndChangeNothing) {
  std::filesystem::create_directory(dir_.Path() / "folder.fpl");
  ScratchDir notCondor;
  // The Navicon.dll check comes before the flight plan check: with both missing, only the Navicon
  // line appears. A folder named like a flight plan counts as missing.
  struct Case {
    const char* name;
    std::string flightPlan;
    std::string condor;
    std::string line;
  } cases[] = {
      {"both missing", dir_ / "missing.fpl", notCondor.Path().string(),
       "Cannot find Navicon.dll in Condor path - terminating."},
      {"no Navicon.dll", dir_ / "task.fpl", notCondor.Path().string(),
       "Cannot find Navicon.dll in Condor path - terminating."},
      {"flight plan missing", dir_ / "missing.fpl", condor(),
       "Cannot find Flight plan - terminating."},
      {"flight plan is a folder", dir_ / "folder.fpl", condor(),
       "Cannot find Flight plan - terminating."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The line added before each run must be gone afterwards, since the run starts by emptying the
    // log.
    log_.Add("line of an earlier run");
    EXPECT_FALSE(u_ConversionRun::RunConversion(c.flightPlan, c.condor, out(), log_));
    EXPECT_EQ(log_.Lines(), Lines{c.line});
    // A stopped run stores no Condor folder, leaves no log attached and writes nothing.
    EXPECT_EQ(u_Condor_FPL::CondorFolder, "");
    EXPECT_EQ(u_Condor_FPL::LogMemo, nullptr);
    EXPECT_TRUE(std::filesystem::is_empty(out()));
  }
}

// The KML file must never replace the flight plan it is made from, whatever
// path leads to it; the flight plan stays as it was.
TEST_F(ConversionRunTest, RefusesToWriteOverItsOwnFlightPlan) {
  // self.kml holds flight-plan text, so converting it into its own folder would produce
  // out/self.kml, the same file.
  WriteFlightPlan("out/self.kml", "Julian", ThreeLegTask());
  std::filesystem::create_directory_symlink(dir_.Path() / "out", dir_.Path() / "outlink");
  WriteFlightPlan("linked.fpl", "Julian", ThreeLegTask());
  // out/linked.kml is a second name for linked.fpl, so writing it would replace the plan even
  // though the paths differ. The refusal must rest on the file's identity, not on the path text.
  std::filesystem::create_hard_link(dir_.Path() / "linked.fpl", dir_.Path() / "out/linked.kml");
  // All three flight plans hold the same text, so this one copy checks each case afterwards.
  const std::string plan = ReadFile(dir_.Path() / "linked.fpl");
  const struct {
    const char* name;
    std::string flightPlan;
    std::string kmlFolder;
  } cases[] = {
      {"x.kml into its own folder", dir_ / "out/self.kml", out()},
      {"the same folder through a link", dir_ / "out/self.kml", dir_ / "outlink"},
      {"the same folder spelled with ..", dir_ / "out/self.kml", dir_ / "out/../out/"},
      {"a hard link of the flight plan", dir_ / "linked.fpl", out()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(u_ConversionRun::RunConversion(c.flightPlan, condor(), c.kmlFolder, log_));
    EXPECT_EQ(log_.Lines(),
              Lines{"Cannot write the KML file over its own flight plan - terminating."});
    EXPECT_EQ(ReadFile(c.flightPlan), plan);
  }
  // Into another folder, x.kml is converted as any flight plan.
  ScratchDir elsewhere;
  EXPECT_TRUE(u_ConversionRun::RunConversion(dir_ / "out/self.kml", condor(),
                                             elsewhere.Path().string(), log_));
  // Index 4 is the done line, after the landscape and three waypoint lines.
  EXPECT_EQ(log_.Lines()[4], "self.kml -> self.kml done.");
}

TEST_F(ConversionRunTest, ReaderFailureWritesNoFileAndNoSummary) {
  WriteFlightPlan("short.fpl", "Julian", {{.name = "Takeoff"}, {.name = "Start"}});

  EXPECT_FALSE(Run("short.fpl"));
  // When the reader refuses the plan, its own two error lines follow the landscape line, and no
  // summary or corner lines come.
  const Lines expected = {"FPL - Landscape: Julian", "FPL - FlightPlan file problem",
                          "FPL - Error - unable to process the flight plan"};
  EXPECT_EQ(log_.Lines(), expected);
  EXPECT_TRUE(std::filesystem::is_empty(out()));
}

TEST_F(ConversionRunTest, MissingDestinationRaisesWithoutALineOfItsOwn) {
  try {
    u_ConversionRun::RunConversion(dir_ / "task.fpl", condor(), dir_ / "nowhere", log_);
    FAIL() << "no error raised";
  } catch (const std::system_error& error) {
    // The error carries ENOENT, and the run logs no line for it beyond the reader's four.
    EXPECT_EQ(error.code().value(), ENOENT);
  }
  const Lines expected = {"FPL - Landscape: Julian", "FPL - Waypoint: Start",
                          "FPL - Waypoint: Middle", "FPL - Waypoint: Finish"};
  EXPECT_EQ(log_.Lines(), expected);
}

TEST_F(ConversionRunTest, NumberErrorRaisesAfterTheFailingWaypoint) {
  std::vector<FplTurnpoint> task = ThreeLegTask();
  task[2].z = "501,5";
  WriteFlightPlan("comma.fpl", "Julian", task);

  try {
    Run("comma.fpl");
    FAIL() << "no error raised";
  } catch (const u_Condor_FPL::ConversionError& error) {
    // Middle is logged before its altitude fails, so the log stops after it and nothing is
    // written.
    EXPECT_STREQ(error.what(), "'501,5' is not a valid floating point value");
  }
  const Lines expected = {"FPL - Landscape: Julian", "FPL - Waypoint: Start",
                          "FPL - Waypoint: Middle"};
  EXPECT_EQ(log_.Lines(), expected);
  EXPECT_TRUE(std::filesystem::is_empty(out()));
}

TEST_F(ConversionRunTest, NorthernNorwayIsCorrectedInAnyLetterCase) {
  const std::vector<std::string> names = {"NorthernNorway", "northernnorway",  "NORTHERNNORWAY",
                                          "nORTHERNnORWAY", "Northern Norway", "NorthernNorway2"};
  // Every name gets a landscape in the Condor folder so the reader finds each one.
  test_support::MakeCondorFolder(dir_.Path() / "Condor", names);
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    WriteFlightPlan("nn.fpl", name, ThreeLegTask());
    ASSERT_TRUE(Run("nn.fpl"));
    // The correction moves every position more than five degrees north.
    const bool corrected = name.size() == 14;
    EXPECT_EQ(u_Condor_FPL::TopLeftLat > 52, corrected);
    EXPECT_EQ(u_GenericTask::Tasks.front().Lat > 50, corrected);
    // Index 7 holds the top-left corner line, which differs once the correction applies.
    EXPECT_EQ(log_.Lines()[7] == kTopLeftLine, !corrected);
  }
}

TEST_F(ConversionRunTest, KmlNameIsTheFileNameUpToItsFirstPoint) {
  // The name keeps everything before the first point and gains ".kml". So "my.task.fpl" becomes
  // my.kml, a name with no point gets .kml appended, and ".fpl" leaves an empty stem, giving
  // ".kml".
  const struct {
    const char* fileName;
    const char* kmlName;
  } cases[] = {{"task1.fpl", "task1.kml"},
               {"my.task.fpl", "my.kml"},
               {"task1", "task1.kml"},
               {".fpl", ".kml"},
               {"a.b.c.fpl", "a.kml"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fileName);
    WriteFlightPlan(c.fileName, "Julian", ThreeLegTask());
    ASSERT_TRUE(Run(c.fileName));
    EXPECT_EQ(log_.Lines()[4], std::string(c.fileName) + " -> " + c.kmlName + " done.");
    EXPECT_TRUE(Written(c.kmlName));
  }
  // Empty input and a name with no point come back unchanged.
  EXPECT_EQ(u_ConversionRun::StripExtension(""), "");
  EXPECT_EQ(u_ConversionRun::StripExtension("noext"), "noext");
}

TEST_F(ConversionRunTest, SummaryTakesStartHeightAndFinishWidth) {
  // Altitudes print with two decimals in metres and in feet (metres / 0.3048): 0.125 m shows as
  // 0.13 m and 0.41 ft, and 1 m as 3.28 ft. "1e3" is read as 1000.
  const struct {
    const char* height;
    const char* width;
    const char* startLine;
    const char* finishLine;
  } cases[] = {
      {"1", "0", "Maximum Start Altitude: 1.00 m, 3.28 ft",
       "Minimum Finish Altitude: 0.00 m, 0.00 ft"},
      {"0.5", "-0.005", "Maximum Start Altitude: 0.50 m, 1.64 ft",
       "Minimum Finish Altitude: -0.01 m, -0.02 ft"},
      {"1e3", "0.125", "Maximum Start Altitude: 1000.00 m, 3280.84 ft",
       "Minimum Finish Altitude: 0.13 m, 0.41 ft"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.startLine);
    // Two turnpoints: the start's width and the finish's height must not be used.
    WriteFlightPlan("two.fpl", "Julian",
                    {{.name = "Takeoff"},
                     {.name = "S", .width = "777", .height = c.height},
                     {.name = "F", .x = "50000", .width = c.width, .height = "888"}});
    ASSERT_TRUE(Run("two.fpl"));
    // With two waypoints the done line is index 3, so the start and finish altitudes sit at 4 and
    // 5.
    EXPECT_EQ(log_.Lines()[4], c.startLine);
    EXPECT_EQ(log_.Lines()[5], c.finishLine);
  }
}

TEST_F(ConversionRunTest, SecondRunStartsWithAnEmptyLogAndOverwrites) {
  WriteFlightPlan("broken.fpl", "", ThreeLegTask());
  EXPECT_FALSE(Run("broken.fpl"));
  // An empty landscape name stops the reader at once, with this single line.
  EXPECT_EQ(log_.Lines(), Lines{"FPL - Flight plan landscape not found"});

  ASSERT_TRUE(Run("task.fpl"));
  // The earlier failure's line is gone, so the log started empty.
  EXPECT_EQ(log_.Lines().front(), "FPL - Landscape: Julian");
  const std::string first = ReadFile(dir_.Path() / "out" / "task.kml");

  std::vector<FplTurnpoint> moved = ThreeLegTask();
  moved[2].name = "Moved";
  WriteFlightPlan("task.fpl", "Julian", moved);
  ASSERT_TRUE(Run("task.fpl"));
  // Nine lines, not eighteen: the log holds only this run, and the KML file is replaced rather
  // than kept.
  EXPECT_EQ(log_.Lines().size(), 9u);
  const std::string second = ReadFile(dir_.Path() / "out" / "task.kml");
  EXPECT_NE(second, first);
  EXPECT_NE(second.find("<name>Moved</name>"), std::string::npos);
  EXPECT_EQ(second.find("<name>Middle</name>"), std::string::npos);
}

}  // namespace

// What the programs are told of a run: the kind of ending and, for an error,
// its message, with the lines logged before it kept.
TEST_F(ConversionRunTest, OutcomeTellsTheThreeEndingsApart) {
  WriteFailingFlightPlans();

  struct Case {
    std::string flightPlan;
    std::string kmlFolder;
    u_RunOutcome::Kind kind;
    std::string message;  // empty: none expected; "*": any non-empty text
    std::string key;
    std::size_t lines;
  };
  // A logged failure is a reader refusal with its lines in the log and no message. An error
  // carries a message and, for a bad value, its flight plan key, here TPPosZ2 for Middle's
  // altitude. Lines logged before an error stay: 3 for the number error, 4 for the missing folder.
  const Case cases[] = {
      {"task.fpl", out(), u_RunOutcome::Kind::Written, "", "", 9},
      {"short.fpl", out(), u_RunOutcome::Kind::LoggedFailure, "", "", 3},
      {"comma.fpl", out(), u_RunOutcome::Kind::Error, "'501,5' is not a valid floating point value",
       "TPPosZ2", 3},
      {"task.fpl", dir_ / "nowhere", u_RunOutcome::Kind::Error, "*", "", 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flightPlan + " into " + c.kmlFolder);
    const u_RunOutcome::Outcome outcome =
        u_RunOutcome::Run(dir_ / c.flightPlan, condor(), c.kmlFolder, log_);
    EXPECT_EQ(outcome.kind, c.kind);
    if (c.message == "*") {
      // The destination error's text names the missing folder.
      EXPECT_NE(outcome.Message.find(c.kmlFolder), std::string::npos) << outcome.Message;
    } else {
      EXPECT_EQ(outcome.Message, c.message);
    }
    EXPECT_EQ(outcome.Key, c.key);
    EXPECT_EQ(log_.Lines().size(), c.lines);
  }
}

// The window's error box keeps the error's own text on its first line; the
// command line puts the file and the key before it.
TEST(RunOutcome, ErrorTextsNameTheKey) {
  const u_RunOutcome::Outcome number{u_RunOutcome::Kind::Error,
                                     "'501,5' is not a valid floating point value", "TPPosZ2"};
  const u_RunOutcome::Outcome write{u_RunOutcome::Kind::Error,
                                    "cannot write out/a.kml: Permission denied", ""};
  // The key is appended on a new line only when it is present.
  EXPECT_EQ(u_RunOutcome::ErrorBoxText(number),
            "'501,5' is not a valid floating point value\nFlight plan key: TPPosZ2");
  EXPECT_EQ(u_RunOutcome::ErrorBoxText(write), "cannot write out/a.kml: Permission denied");
  // The command-line form is the file, then the key when present, then the message, joined by ":
  // ".
  EXPECT_EQ(u_RunOutcome::ErrorLine("plans/a.fpl", number),
            "plans/a.fpl: TPPosZ2: '501,5' is not a valid floating point value");
  EXPECT_EQ(u_RunOutcome::ErrorLine("plans/a.fpl", write),
            "plans/a.fpl: cannot write out/a.kml: Permission denied");
}
