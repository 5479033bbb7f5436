// The flight plan reader: log lines, flags and shared state after every kind
// of reading, through the built-in landscape engine.
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FplFixtures.hpp"
#include "fpl/u_Condor_FPL.hpp"
#include "fpl/u_Condor_NaviconDLL.hpp"
#include "fpl/u_LandscapeEngine.hpp"
#include "pipeline/u_GenericTask.hpp"
#include "support/TestSupport.hpp"

namespace {

using fpl_fixtures::TrnHeader;
using fpl_fixtures::WriteLandscape;
using test_support::ScratchDir;
using test_support::SharedStateTest;
using test_support::WriteFile;
using u_Condor_FPL::ConversionError;
using u_GenericTask::TaskRecord;
using u_GenericTask::Tasks;
using u_GenericTask::TaskValid;
using Lines = std::vector<std::string>;

// N in decimal digits.
std::string Decimal(int n) {
  // Sixteen characters hold any int. to_chars writes no terminator, so its end pointer sets the
  // string's length.
  char digits[16];
  return std::string(digits, std::to_chars(digits, digits + sizeof digits, n).ptr);
}

// One turnpoint's keys, in the order the simulator writes them.
std::string Turnpoint(int n, const std::string& name, const std::string& x, const std::string& y,
                      const std::string& z = "500", const std::string& radius = "3000",
                      const std::string& angle = "360", const std::string& width = "1000",
                      const std::string& height = "2000") {
  // Lines end in CRLF, as the simulator writes them, and the default values make a valid
  // turnpoint.
  const std::string i = Decimal(n);
  return "TPName" + i + "=" + name + "\r\nTPPosX" + i + "=" + x + "\r\nTPPosY" + i + "=" + y +
         "\r\nTPPosZ" + i + "=" + z + "\r\nTPRadius" + i + "=" + radius + "\r\nTPAngle" + i + "=" +
         angle + "\r\nTPWidth" + i + "=" + width + "\r\nTPHeight" + i + "=" + height + "\r\n";
}

// The position that the engine gives for the default landscape at X, Y.
u_LandscapeEngine::LatLon EngineAt(double x, double y) {
  // The default TRN header is encoded and then decoded; the Alps landscape written in SetUp uses
  // it too, so positions can be compared exactly.
  const auto landscape = u_LandscapeEngine::DecodeHeader(fpl_fixtures::EncodeTrnHeader({}));
  return u_LandscapeEngine::ToLatLon(*landscape, x, y);
}

// Each test gets a scratch folder with a Condor folder holding the Alps landscape, with the reader
// pointed at that folder and at log_.
class CondorFplTest : public SharedStateTest {
 protected:
  void SetUp() override {
    SharedStateTest::SetUp();
    condor_ = scratch_ / "Condor";
    WriteLandscape(condor_, "Alps");
    // The reader and the Navicon layer both look for landscapes in the same folder.
    u_Condor_FPL::CondorFolder = condor_;
    u_Condor_NaviconDLL::NaviconFolder = condor_;
    // Every log line of a reading lands in log_.
    u_Condor_FPL::LogMemo = &log_;
  }

  // Writes Text as the flight plan and reads it.
  void Read(const std::string& text) {
    // The plan file is overwritten each time, so one test may read several plans in turn.
    WriteFile(plan_, text);
    u_Condor_FPL::ReadFlightPlan(plan_);
  }

  // State that an earlier successful reading left behind.
  static void SetPreviousReading() {
    // The numbers fill Lat, Lon, Alt, Radius, Angle, Width and Height in that order, so the
    // start's Width is 6 and its Height is 7.
    Tasks = {TaskRecord{"Old start", 1, 2, 3, 4, 5, 6, 7}, TaskRecord{"Old middle", 8, 9},
             TaskRecord{"Old finish", 10, 11}};
    TaskValid = true;
    u_Condor_FPL::LandscapeName = "Previous";
    u_Condor_FPL::TopLeftLat = 1;
    u_Condor_FPL::TopLeftLon = 2;
    u_Condor_FPL::BottomRightLat = 3;
    u_Condor_FPL::BottomRightLon = 4;
  }

  // Checks that a failed reading left SetPreviousReading's task and corners untouched.
  static void ExpectPreviousTaskAndCorners() {
    ASSERT_EQ(Tasks.size(), 3u);
    EXPECT_EQ(Tasks[0].Name, "Old start");
    EXPECT_EQ(Tasks[0].Width, 6);
    EXPECT_EQ(Tasks[2].Name, "Old finish");
    EXPECT_EQ(u_Condor_FPL::TopLeftLat, 1);
    EXPECT_EQ(u_Condor_FPL::TopLeftLon, 2);
    EXPECT_EQ(u_Condor_FPL::BottomRightLat, 3);
    EXPECT_EQ(u_Condor_FPL::BottomRightLon, 4);
  }

  // The tests treat NaN from GetMaxX as the sign that no landscape is loaded, that is, that the
  // library was released after reading.
  static bool LibraryReleased() { return std::isnan(u_Condor_NaviconDLL::GetMaxX()); }

  // scratch_ is declared before plan_, whose initializer uses it, since members are built in
  // declaration order.
  ScratchDir scratch_;
  std::string condor_;
  std::string plan_ = scratch_ / "task.fpl";
  u_GenericTask::LineList log_;
};

TEST_F(CondorFplTest, ReadsATaskOfTwoTurnpoints) {
  // Turnpoint 0 (the takeoff) and turnpoint 3 are beyond what Count reads:
  // their values would fail if they were read.
  Read("[Version]\r\nCondor version=2200\r\n[Task]\r\nLandscape=Alps\r\nCount=3\r\n" +
       Turnpoint(0, "Takeoff", "bad", "bad", "bad") +
       Turnpoint(1, "Start", "12345.678", "2500.25", "1200", "3000", "90", "1500", "2500") +
       Turnpoint(2, "Finish", "-700", "10000", "300", "500", "360", "400", "0") +
       Turnpoint(3, "Beyond", "bad", "bad"));

  // Count=3 reads turnpoints 1 and 2, so the log holds the landscape and two waypoints.
  EXPECT_EQ(log_.Lines(),
            (Lines{"FPL - Landscape: Alps", "FPL - Waypoint: Start", "FPL - Waypoint: Finish"}));
  EXPECT_TRUE(TaskValid);
  EXPECT_FALSE(u_Condor_FPL::FplError);
  EXPECT_EQ(u_Condor_FPL::LandscapeName, "Alps");
  EXPECT_TRUE(LibraryReleased());

  // The bottom right corner is the engine's position at X=0, Y=0, and the top left corner is its
  // position at 9000, 7200.
  EXPECT_EQ(u_Condor_FPL::BottomRightLat, EngineAt(0, 0).Lat);
  EXPECT_EQ(u_Condor_FPL::BottomRightLon, EngineAt(0, 0).Lon);
  EXPECT_EQ(u_Condor_FPL::TopLeftLat, EngineAt(9000, 7200).Lat);
  EXPECT_EQ(u_Condor_FPL::TopLeftLon, EngineAt(9000, 7200).Lon);

  ASSERT_EQ(Tasks.size(), 2u);
  const TaskRecord& start = Tasks[0];
  EXPECT_EQ(start.Name, "Start");
  // X and Y reach the library as single-precision floats.
  const auto atFloat = EngineAt(12345.678f, 2500.25f);
  EXPECT_EQ(start.Lat, atFloat.Lat);
  EXPECT_EQ(start.Lon, atFloat.Lon);
  // The double result differs, which shows the float step matters.
  EXPECT_NE(start.Lon, EngineAt(12345.678, 2500.25).Lon);
  EXPECT_EQ(start.Alt, 1200);
  // The radius is divided by 1000: 3000 becomes 3 here, and 500 becomes 0.5 for the finish.
  EXPECT_EQ(start.Radius, 3);
  EXPECT_EQ(start.Angle, 90);
  EXPECT_EQ(start.Width, 1500);
  EXPECT_EQ(start.Height, 2500);

  const TaskRecord& finish = Tasks[1];
  EXPECT_EQ(finish.Name, "Finish");
  // A position outside the landscape is converted as it is.
  EXPECT_EQ(finish.Lat, EngineAt(-700, 10000).Lat);
  EXPECT_EQ(finish.Lon, EngineAt(-700, 10000).Lon);
  EXPECT_EQ(finish.Alt, 300);
  EXPECT_EQ(finish.Radius, 0.5);
  EXPECT_EQ(finish.Angle, 360);
  EXPECT_EQ(finish.Width, 400);
  EXPECT_EQ(finish.Height, 0);
}

TEST_F(CondorFplTest, ReadsTurnpointNumbersBeyondNine) {
  // These lines end in LF while the turnpoint lines end in CRLF, and both are read.
  std::string plan = "[Task]\nLandscape=Alps\nCount=12\n";
  // Count=12 reads turnpoints 1 to 11, so turnpoints 10 and 11 test keys with two-digit numbers.
  for (int n = 1; n <= 11; ++n) {
    plan += Turnpoint(n, "TP" + Decimal(n), "0", "0", Decimal(n * 100));
  }
  Read(plan);
  EXPECT_TRUE(TaskValid);
  ASSERT_EQ(Tasks.size(), 11u);
  EXPECT_EQ(Tasks[9].Name, "TP10");
  // Tasks[10] is TP11, whose Z is 11 × 100 = 1100.
  EXPECT_EQ(Tasks[10].Alt, 1100);
  EXPECT_EQ(log_.Lines().back(), "FPL - Waypoint: TP11");
}

struct FailureCase {
  const char* name;
  std::string plan;  // empty: no flight plan file at all
  Lines lines;       // "{trn}" stands for the landscape file path as built
  // The LandscapeName expected after the reading.
  const char* landscapeName;
};

// Failures before any turnpoint is read: the task and the corners of the
// previous reading stay, TaskValid is false.
TEST_F(CondorFplTest, LogsExpectedFailures) {
  // The header has a Zone of 0, which the "landscape header refused" case expects to end in "not
  // found".
  WriteLandscape(condor_, "Broken", [] {
    TrnHeader header;
    header.Zone = 0;
    return header;
  }());
  // The folder exists but holds no .trn file.
  WriteFile(condor_ + "/landscapes/Empty/readme.txt", "no landscape file here");
  const std::string tps = Turnpoint(1, "A", "0", "0") + Turnpoint(2, "B", "0", "0");
  const Lines noLandscape = {"FPL - Flight plan landscape not found"};
  // Count problems are found before the library is asked.
  const auto countProblem = [](const char* name) {
    return Lines{std::string("FPL - Landscape: ") + name, "FPL - FlightPlan file problem",
                 "FPL - Error - unable to process the flight plan"};
  };
  const auto notFound = [](const char* name) {
    return Lines{std::string("FPL - Landscape: ") + name, "FPL - {trn} not found",
                 "FPL - Error - unable to process the flight plan"};
  };
  // Until a landscape name is found, LandscapeName keeps the previous reading's value; once a name
  // is found, it is set even if the reading then fails.
  const FailureCase cases[] = {
      {"no flight plan file", "", noLandscape, "Previous"},
      {"not a flight plan", "Just some text\n", noLandscape, "Previous"},
      {"landscape in another section", "[Other]\nLandscape=Alps\n[Task]\nCount=3\n" + tps,
       noLandscape, "Previous"},
      {"empty landscape", "[Task]\nLandscape=\nCount=3\n" + tps, noLandscape, "Previous"},
      {"empty quoted landscape", "[Task]\nLandscape=\"\"\nCount=3\n" + tps, noLandscape,
       "Previous"},
      // The Count rows name a landscape that does not exist: no "not found"
      // line shows that the library is not asked.
      {"Count missing", "[Task]\nLandscape=Nowhere\n" + tps, countProblem("Nowhere"), "Nowhere"},
      {"Count 2", "[Task]\nLandscape=Nowhere\nCount=2\n" + tps, countProblem("Nowhere"), "Nowhere"},
      {"Count 1", "[Task]\nLandscape=Nowhere\nCount=1\n" + tps, countProblem("Nowhere"), "Nowhere"},
      {"Count 0", "[Task]\nLandscape=Nowhere\nCount=0\n" + tps, countProblem("Nowhere"), "Nowhere"},
      {"Count negative", "[Task]\nLandscape=Nowhere\nCount=-3\n" + tps, countProblem("Nowhere"),
       "Nowhere"},
      {"Count not a number", "[Task]\nLandscape=Nowhere\nCount=three\n" + tps,
       countProblem("Nowhere"), "Nowhere"},
      {"landscape missing", "[Task]\nLandscape=Nowhere\nCount=3\n" + tps, notFound("Nowhere"),
       "Nowhere"},
      {"landscape folder without its file", "[Task]\nLandscape=Empty\nCount=3\n" + tps,
       notFound("Empty"), "Empty"},
      {"landscape header refused", "[Task]\nLandscape=Broken\nCount=3\n" + tps, notFound("Broken"),
       "Broken"},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetPreviousReading();
    log_.Clear();
    // This leaves no file for the first case; the later cases write one again.
    std::filesystem::remove(plan_);
    if (c.plan.empty()) {
      u_Condor_FPL::ReadFlightPlan(plan_);
    } else {
      Read(c.plan);
    }
    Lines expected = c.lines;
    const std::string name = c.landscapeName;
    for (std::string& line : expected) {
      // The placeholder becomes the path the reader builds: the folder, landscapes, the name, then
      // the name with .trn.
      if (line == "FPL - {trn} not found") {
        line = "FPL - " + condor_ + "/landscapes/" + name + "/" + name + ".trn not found";
      }
    }
    EXPECT_EQ(log_.Lines(), expected);
    EXPECT_TRUE(u_Condor_FPL::FplError);
    EXPECT_FALSE(TaskValid);
    EXPECT_EQ(u_Condor_FPL::LandscapeName, c.landscapeName);
    EXPECT_TRUE(LibraryReleased());
    // An ASSERT in the helper returns only from the helper, so the loop goes on.
    ExpectPreviousTaskAndCorners();
  }
}

struct ConversionCase {
  const char* name;
  std::string turnpoints;
  int count;
  std::string message;
  std::string key;
  Lines waypointLines;
};

// A value that is not a number ends the reading with a ConversionError after
// that turnpoint's waypoint line; the library is released.
TEST_F(CondorFplTest, ThrowsForAValueThatIsNotANumber) {
  const std::string first = Turnpoint(1, "A", "0", "0");
  const Lines a = {"FPL - Waypoint: A"};
  const Lines ab = {"FPL - Waypoint: A", "FPL - Waypoint: B"};
  // In the last case, Count=5 reads turnpoints 1 to 4; turnpoint 3 is absent, so an empty name is
  // logged before its TPPosX3 fails.
  const ConversionCase cases[] = {
      {"comma as decimal separator", Turnpoint(1, "A", "12,5", "0"), 3,
       "'12,5' is not a valid floating point value", "TPPosX1", a},
      {"too large for a double", Turnpoint(1, "A", "0", "0", "500", "1e999"), 3,
       "'1e999' is not a valid floating point value", "TPRadius1", a},
      {"text as read, blanks inside quotes kept", Turnpoint(1, "A", "0", "\" x \""), 3,
       "' x ' is not a valid floating point value", "TPPosY1", a},
      {"empty value", first + Turnpoint(2, "B", "0", "0", ""), 3,
       "'' is not a valid floating point value", "TPPosZ2", ab},
      {"missing key", first + "TPName2=B\r\nTPPosX2=0\r\n", 3,
       "'' is not a valid floating point value", "TPPosY2", ab},
      {"Count beyond the turnpoints present",
       first + Turnpoint(2, "B", "0", "0"),
       5,
       "'' is not a valid floating point value",
       "TPPosX3",
       {"FPL - Waypoint: A", "FPL - Waypoint: B", "FPL - Waypoint: "}},
  };
  for (const ConversionCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetPreviousReading();
    log_.Clear();
    WriteFile(plan_,
              "[Task]\r\nLandscape=Alps\r\nCount=" + Decimal(c.count) + "\r\n" + c.turnpoints);
    try {
      u_Condor_FPL::ReadFlightPlan(plan_);
      ADD_FAILURE() << "no ConversionError";
    } catch (const ConversionError& error) {
      EXPECT_EQ(std::string(error.what()), c.message);
      EXPECT_EQ(error.Key(), c.key);
    }
    Lines expected = {"FPL - Landscape: Alps"};
    expected.insert(expected.end(), c.waypointLines.begin(), c.waypointLines.end());
    EXPECT_EQ(log_.Lines(), expected);
    // A ConversionError does not set FplError, unlike the logged failures.
    EXPECT_FALSE(u_Condor_FPL::FplError);
    EXPECT_FALSE(TaskValid);
    EXPECT_TRUE(LibraryReleased());
    // The corners are fresh; Tasks ends with the failing turnpoint.
    EXPECT_EQ(u_Condor_FPL::BottomRightLat, EngineAt(0, 0).Lat);
    // The failing turnpoint's record is already in Tasks, so Tasks has one record per waypoint
    // line.
    EXPECT_EQ(Tasks.size(), c.waypointLines.size());
  }
}

// The keys of a turnpoint are read in the order TPPosX, TPPosY, TPPosZ,
// TPRadius, TPAngle, TPHeight, TPWidth: with every key from one on broken, the
// error names that key's value and the record holds what came before.
TEST_F(CondorFplTest, ReadsTheKeysOfATurnpointInOrder) {
  // failing picks the first broken key, and the keys before it get good values. With failing = 3
  // (TPRadius), X and Y give Lat and Lon, Alt is 700, and Radius and everything after it stay 0.
  const char* const keys[] = {"TPPosX",  "TPPosY",   "TPPosZ", "TPRadius",
                              "TPAngle", "TPHeight", "TPWidth"};
  const char* const good[] = {"900", "1800", "700", "2000", "180", "1500", "1000"};
  for (std::size_t failing = 0; failing < std::size(keys); ++failing) {
    SCOPED_TRACE(keys[failing]);
    test_support::ResetSharedState();
    // The folder is set again after the shared state is reset.
    u_Condor_FPL::CondorFolder = condor_;
    std::string plan = "[Task]\nLandscape=Alps\nCount=3\nTPName1=First\n";
    for (std::size_t k = 0; k < std::size(keys); ++k) {
      plan += std::string(keys[k]) + "1=" + (k < failing ? good[k] : "bad" + std::string(keys[k])) +
              "\n";
    }
    WriteFile(plan_, plan);
    try {
      u_Condor_FPL::ReadFlightPlan(plan_);
      ADD_FAILURE() << "no ConversionError";
    } catch (const ConversionError& error) {
      EXPECT_EQ(std::string(error.what()),
                "'bad" + std::string(keys[failing]) + "' is not a valid floating point value");
      EXPECT_EQ(error.Key(), std::string(keys[failing]) + "1");
    }
    ASSERT_EQ(Tasks.size(), 1u);
    const TaskRecord& record = Tasks[0];
    EXPECT_EQ(record.Name, "First");
    // Lat and Lon need both X and Y, so they are set only when failing is past TPPosY.
    EXPECT_EQ(record.Lat, failing > 1 ? EngineAt(900, 1800).Lat : 0);
    EXPECT_EQ(record.Lon, failing > 1 ? EngineAt(900, 1800).Lon : 0);
    EXPECT_EQ(record.Alt, failing > 2 ? 700 : 0);
    // The radius of 2000 is stored as 2.
    EXPECT_EQ(record.Radius, failing > 3 ? 2 : 0);
    EXPECT_EQ(record.Angle, failing > 4 ? 180 : 0);
    EXPECT_EQ(record.Height, failing > 5 ? 1500 : 0);
    // TPWidth is read last, and some key is always broken, so it never gets a value.
    EXPECT_EQ(record.Width, 0);
  }
}

TEST_F(CondorFplTest, ReadsNumbersInTheFlightPlanSyntax) {
  // Single or double quotes are stripped, blanks around the number are ignored, and signs and
  // exponents are accepted.
  const struct {
    const char* text;
    double alt;
  } cases[] = {
      {"12.5", 12.5},  {"\" 12.5 \"", 12.5}, {"1.25E1", 12.5}, {"125e-1", 12.5},
      {"+12.5", 12.5}, {"-12.5", -12.5},     {"12", 12},       {"'12.5'", 12.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Read("[Task]\nLandscape=Alps\nCount=3\n" + Turnpoint(1, "A", "0", "0", c.text) +
         Turnpoint(2, "B", "0", "0"));
    EXPECT_TRUE(TaskValid);
    ASSERT_EQ(Tasks.size(), 2u);
    EXPECT_EQ(Tasks[0].Alt, c.alt);
  }
}

// A turnpoint for which the library gives no usable latitude and longitude
// stops the reading like any other failure, naming the turnpoint and the keys.
TEST_F(CondorFplTest, LogsATurnpointWithoutAValidPosition) {
  // -5e8 gives a longitude but no latitude; 1e39 is beyond the float range
  // that the library takes.
  const struct {
    const char* x;
    const char* y;
  } cases[] = {{"1e10", "0"},     {"-5e8", "0"}, {"1e39", "0"},
               {"-3e38", "3e38"}, {"3e38", "0"}, {"-3e38", "1e5"}};
  // Count=4 reads three turnpoints; the reading stops at Far, so C is never logged.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.x) + ", " + c.y);
    SetPreviousReading();
    log_.Clear();
    Read("[Task]\nLandscape=Alps\nCount=4\n" + Turnpoint(1, "A", "0", "0") +
         Turnpoint(2, "Far", c.x, c.y) + Turnpoint(3, "C", "0", "0"));
    EXPECT_EQ(log_.Lines(),
              (Lines{"FPL - Landscape: Alps", "FPL - Waypoint: A", "FPL - Waypoint: Far",
                     "FPL - Waypoint 2 (Far): no valid latitude and longitude at TPPosX2=" +
                         std::string(c.x) + ", TPPosY2=" + c.y,
                     "FPL - Error - unable to process the flight plan"}));
    EXPECT_TRUE(u_Condor_FPL::FplError);
    EXPECT_FALSE(TaskValid);
    EXPECT_TRUE(LibraryReleased());
  }
}

// Flight plans are a few kilobytes; a huge file is refused before it is read.
TEST_F(CondorFplTest, RefusesAFlightPlanLargerThanTheLimit) {
  const std::string task = "[Task]\r\nLandscape=Alps\r\nCount=3\r\n" + Turnpoint(1, "A", "0", "0") +
                           Turnpoint(2, "B", "0", "0");
  // A file at the limit is read, and one byte more is refused: 16777217 against 16777216.
  for (const std::uintmax_t size :
       {u_Condor_FPL::MaxFlightPlanSize, u_Condor_FPL::MaxFlightPlanSize + 1}) {
    SCOPED_TRACE(size);
    log_.Clear();
    WriteFile(plan_, task);
    // The rest of the file is a hole: no disk space, read as NUL bytes.
    std::filesystem::resize_file(plan_, size);
    u_Condor_FPL::ReadFlightPlan(plan_);
    if (size == u_Condor_FPL::MaxFlightPlanSize) {
      EXPECT_TRUE(TaskValid);
      // The NUL bytes after the text do not disturb the reading: the log holds the landscape and
      // two waypoints.
      EXPECT_EQ(log_.Lines().size(), 3u);
    } else {
      EXPECT_EQ(log_.Lines(), (Lines{"FPL - Flight plan file too large: 16777217 bytes, at most "
                                     "16777216",
                                     "FPL - Error - unable to process the flight plan"}));
      EXPECT_TRUE(u_Condor_FPL::FplError);
      EXPECT_FALSE(TaskValid);
    }
  }
}

TEST_F(CondorFplTest, KeepsNamesAsRawBytesCutAt255) {
  // 0xFC is ü in Windows-1252; the name is 307 bytes long and is cut to its first 255.
  const std::string longName = "Z\xFCrich " + std::string(300, 'x');
  Read("[Task]\nLandscape=Alps\nCount=3\n" + Turnpoint(1, longName, "0", "0") +
       Turnpoint(2, "Col de l'\xC9pine", "0", "0"));
  ASSERT_EQ(Tasks.size(), 2u);
  EXPECT_EQ(Tasks[0].Name, longName.substr(0, 255));
  // Names stay raw bytes: 0xC9 is neither converted nor replaced, in Tasks or in the log.
  EXPECT_EQ(Tasks[1].Name, "Col de l'\xC9pine");
  EXPECT_EQ(log_.Lines(),
            (Lines{"FPL - Landscape: Alps", "FPL - Waypoint: " + longName.substr(0, 255),
                   "FPL - Waypoint: Col de l'\xC9pine"}));
}

// A UTF-8 name cut at 255 bytes inside a character loses that character only;
// a Windows-1252 name keeps all 255 bytes.
TEST_F(CondorFplTest, CutsAUtf8NameAtAWholeCharacter) {
  // Worked cut points: 128 two-byte characters make 256 bytes, and 255 would split the last one,
  // so 254 are kept. "x" plus 85 three-byte characters makes 256 bytes, and 255 would end two
  // bytes into the 85th, so 253 are kept. With "xyz", 255 bytes end exactly after the 84th
  // character, so all 255 are kept.
  std::string u128;
  std::string euro85;
  for (int i = 0; i < 128; ++i) {
    u128 += "\xC3\xBC";  // U+00FC, two bytes
  }
  for (int i = 0; i < 85; ++i) {
    euro85 += "\xE2\x82\xAC";  // U+20AC, three bytes
  }
  const struct {
    const char* name;
    std::string value;
    std::string kept;
  } cases[] = {
      {"two-byte character cut after its first byte", u128, u128.substr(0, 254)},
      {"three-byte character cut after two bytes", "x" + euro85, "x" + euro85.substr(0, 252)},
      {"cut between characters", "xyz" + euro85, "xyz" + euro85.substr(0, 252)},
      {"plain letters, then a character cut after its first byte",
       "\xC3\xBC" + std::string(252, 'a') + "\xC3\xBC", "\xC3\xBC" + std::string(252, 'a')},
      // Windows-1252 text, which the simulator writes: nothing is dropped.
      {"Windows-1252 ending in a letter that starts a UTF-8 sequence",
       std::string(254, 'a') + "\xE9x", std::string(254, 'a') + "\xE9"},
  };
  // In the last case the name is not valid UTF-8, so byte 255, 0xE9, is kept even though it could
  // start a UTF-8 sequence.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    log_.Clear();
    Read("[Task]\nLandscape=Alps\nCount=3\n" + Turnpoint(1, c.value, "0", "0") +
         Turnpoint(2, "B", "0", "0"));
    ASSERT_EQ(Tasks.size(), 2u);
    EXPECT_EQ(Tasks[0].Name, c.kept);
    EXPECT_EQ(log_.Lines()[1], "FPL - Waypoint: " + c.kept);
  }
}

TEST_F(CondorFplTest, RefusesLandscapeNamesThatLeaveTheLandscapesFolder) {
  // Each name would leave the landscapes folder or name a subfolder. The last one holds a NUL byte
  // and is built with its length of 8, since a literal would end at the NUL.
  const std::string names[] = {
      "..",         ".",          "../Outside",  "Alps/..",
      "Alps/../..", "sub/folder", "back\\slash", std::string("nul\0byte", 8)};
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const std::string trnPath = condor_ + "/landscapes/" + name + "/" + name + ".trn";
    // Were the name followed, it would find a landscape file there.
    if (name.find('\0') == std::string::npos) {
      WriteFile(trnPath, fpl_fixtures::EncodeTrnHeader({}));
    }
    log_.Clear();
    Read("[Task]\nLandscape=" + name + "\nCount=3\n" + Turnpoint(1, "A", "0", "0") +
         Turnpoint(2, "B", "0", "0"));
    // For every name but the NUL one, a landscape file lies at the built path, yet the reader logs
    // it as not found.
    EXPECT_EQ(log_.Lines(), (Lines{"FPL - Landscape: " + name, "FPL - " + trnPath + " not found",
                                   "FPL - Error - unable to process the flight plan"}));
    EXPECT_TRUE(u_Condor_FPL::FplError);
    EXPECT_FALSE(TaskValid);
    // There is no previous reading in this test, and a refused name adds no turnpoint.
    EXPECT_TRUE(Tasks.empty());
  }
}

TEST_F(CondorFplTest, FindsTheLandscapeInAnyLetterCase) {
  // The folder and file names differ in letter case from those the reader builds for Alps:
  // Landscapes, ALPS and alps.TRN.
  const std::string condor = scratch_ / "Windows Condor";
  test_support::WriteFile(condor + "/Landscapes/ALPS/alps.TRN", fpl_fixtures::EncodeTrnHeader({}));
  u_Condor_FPL::CondorFolder = condor;
  Read("[Task]\nLandscape=Alps\nCount=3\n" + Turnpoint(1, "A", "0", "0") +
       Turnpoint(2, "B", "0", "0"));
  EXPECT_TRUE(TaskValid);
  EXPECT_EQ(log_.Lines().size(), 3u);
  EXPECT_EQ(u_Condor_FPL::BottomRightLat, EngineAt(0, 0).Lat);
}

TEST_F(CondorFplTest, ASecondReadingReplacesTheFirst) {
  TrnHeader east;
  // A right easting of 600000 moves the East landscape so that its corner lies more than a degree
  // east of the Alps corner.
  east.RightEasting = 600000;
  WriteLandscape(condor_, "East", east);
  Read("[Task]\nLandscape=Alps\nCount=4\n" + Turnpoint(1, "A", "0", "0") +
       Turnpoint(2, "B", "0", "0") + Turnpoint(3, "C", "0", "0"));
  ASSERT_EQ(Tasks.size(), 3u);
  // This value is kept for comparison after the second reading.
  const double alpsLon = u_Condor_FPL::BottomRightLon;

  log_.Clear();
  Read("[Task]\nLandscape=East\nCount=3\n" + Turnpoint(1, "D", "0", "0") +
       Turnpoint(2, "E", "0", "0"));
  EXPECT_TRUE(TaskValid);
  EXPECT_EQ(u_Condor_FPL::LandscapeName, "East");
  EXPECT_GT(u_Condor_FPL::BottomRightLon, alpsLon + 1);
  ASSERT_EQ(Tasks.size(), 2u);
  EXPECT_EQ(Tasks[0].Name, "D");
  EXPECT_EQ(Tasks[1].Name, "E");
  // E is at X=0, Y=0, the point the bottom right corner comes from.
  EXPECT_EQ(Tasks[1].Lon, u_Condor_FPL::BottomRightLon);
}

TEST_F(CondorFplTest, ReadsWithoutALogAttached) {
  // With no log attached, the reading still completes and log_ gets nothing.
  u_Condor_FPL::LogMemo = nullptr;
  Read("[Task]\nLandscape=Alps\nCount=3\n" + Turnpoint(1, "A", "0", "0") +
       Turnpoint(2, "B", "0", "0"));
  EXPECT_TRUE(TaskValid);
  EXPECT_TRUE(log_.Lines().empty());
}

}  // namespace
