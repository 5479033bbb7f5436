// The flight plan reader against a landscape library that may answer
// anything, as a library of another platform may: this executable links a
// fake of the library's operations in place of the built-in engine.
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fpl/u_Condor_FPL.hpp"
#include "fpl/u_Condor_NaviconDLL.hpp"
#include "pipeline/u_GenericTask.hpp"
#include "support/TestSupport.hpp"

namespace {

struct Answer {
  double Lat = 0;
  double Lon = 0;
};

// What the fake library gives for the corners (X 0 and X GetMaxX()) and for
// every other point.
Answer CornerAnswer;
Answer PointAnswer;
bool Loaded = false;

constexpr double FakeMaxX = 1000;

const Answer& AnswerAt(float x) {
  return x == 0 || x == FakeMaxX ? CornerAnswer : PointAnswer;
}

}  // namespace

namespace u_Condor_NaviconDLL {

std::string NaviconFolder;

bool LoadNavicon(const std::string&) {
  Loaded = true;
  return true;
}

void UnloadNavicon() {
  Loaded = false;
}

double GetMaxX() {
  return FakeMaxX;
}

double GetMaxY() {
  return FakeMaxX;
}

double XYToLon(float x, float) {
  return AnswerAt(x).Lon;
}

double XYToLat(float x, float) {
  return AnswerAt(x).Lat;
}

void Reset() {
  NaviconFolder.clear();
  Loaded = false;
}

}  // namespace u_Condor_NaviconDLL

namespace {

using Lines = std::vector<std::string>;

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

class FakeLibraryTest : public test_support::SharedStateTest {
 protected:
  void SetUp() override {
    SharedStateTest::SetUp();
    CornerAnswer = {46, 13};
    PointAnswer = {46.5, 13.5};
    u_Condor_FPL::CondorFolder = scratch_ / "Condor";
    u_Condor_FPL::LogMemo = &log_;
    test_support::WriteFile(plan_,
                            "[Task]\nLandscape=Alps\nCount=3\n"
                            "TPName1=A\nTPPosX1=500\nTPPosY1=0\nTPPosZ1=0\nTPRadius1=0\n"
                            "TPAngle1=0\nTPWidth1=0\nTPHeight1=0\n"
                            "TPName2=B\nTPPosX2=500\nTPPosY2=7\nTPPosZ2=0\nTPRadius2=0\n"
                            "TPAngle2=0\nTPWidth2=0\nTPHeight2=0\n");
  }

  test_support::ScratchDir scratch_;
  std::string plan_ = scratch_ / "task.fpl";
  u_GenericTask::LineList log_;
};

TEST_F(FakeLibraryTest, RefusesAnyAnswerThatIsNoPosition) {
  const struct {
    const char* name;
    Answer answer;
    bool valid;
  } cases[] = {
      {"ordinary", {46.5, 13.5}, true},
      {"north-east bounds", {90, 180}, true},
      {"south-west bounds", {-90, -180}, true},
      {"latitude NaN", {NaN, 13.5}, false},
      {"longitude NaN", {46.5, NaN}, false},
      {"latitude infinite", {Inf, 13.5}, false},
      {"longitude -infinite", {46.5, -Inf}, false},
      {"latitude above 90", {90.000001, 13.5}, false},
      {"latitude below -90", {-91, 13.5}, false},
      {"longitude beyond 180", {46.5, 180.5}, false},
      {"longitude below -180", {46.5, -181}, false},
  };
  const std::string header = "FPL - " + (scratch_ / "Condor") + "/landscapes/Alps/Alps.trn";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    log_.Clear();
    // Once for the turnpoints, once for the corners.
    PointAnswer = c.answer;
    // First pass: the turnpoints get the case's answer while the corners keep a valid one, so an
    // invalid answer must stop the reader at waypoint A, after its name is logged.
    CornerAnswer = {46, 13};
    u_Condor_FPL::ReadFlightPlan(plan_);
    EXPECT_EQ(u_GenericTask::TaskValid, c.valid);
    EXPECT_FALSE(Loaded);
    if (!c.valid) {
      EXPECT_EQ(log_.Lines(),
                (Lines{"FPL - Landscape: Alps", "FPL - Waypoint: A",
                       "FPL - Waypoint 1 (A): no valid latitude and longitude at TPPosX1=500, "
                       "TPPosY1=0",
                       "FPL - Error - unable to process the flight plan"}));
    }

    log_.Clear();
    PointAnswer = {46.5, 13.5};
    // Second pass: only the corners get the case's answer, so an invalid one is reported against
    // the landscape file before any waypoint is logged.
    CornerAnswer = c.answer;
    u_Condor_FPL::ReadFlightPlan(plan_);
    EXPECT_EQ(u_GenericTask::TaskValid, c.valid);
    EXPECT_FALSE(Loaded);
    // A valid answer leaves the log unchecked in both passes; only TaskValid and Loaded are
    // compared.
    if (!c.valid) {
      EXPECT_EQ(log_.Lines(),
                (Lines{"FPL - Landscape: Alps",
                       header + ": no valid latitude and longitude for the landscape's corners",
                       "FPL - Error - unable to process the flight plan"}));
    }
  }
}

}  // namespace
