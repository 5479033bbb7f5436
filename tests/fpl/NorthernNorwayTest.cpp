// The Northern Norway correction against its worked example.
#include <gtest/gtest.h>

#include "fpl/u_Condor_FPL.hpp"
#include "fpl/u_NorthernNorway.hpp"
#include "pipeline/u_GenericTask.hpp"
#include "support/TestSupport.hpp"

namespace {

using test_support::SharedStateTest;
using u_GenericTask::TaskRecord;
using u_GenericTask::Tasks;

// Reference values, evaluated from the formulas with 40-digit arithmetic.
// Lat 63.5, Lon 5.25: latitude after the northward shift alone, then the final
// latitude and longitude.
constexpr double ShiftedLat = 68.867205170951562175;
constexpr double ExampleLat = 68.846355771444739395;
constexpr double ExampleLon = 25.212349876705695133;
// Lat 70, Lon 20.
constexpr double CornerLat = 75.258983486250411412;
constexpr double CornerLon = 46.051353452543904321;
// Double arithmetic against the 40-digit values.
constexpr double Tolerance = 1e-12;

using NorthernNorwayTest = SharedStateTest;

TEST_F(NorthernNorwayTest, WorkedExample) {
  double lat = 63.5;
  double lon = 5.25;
  u_NorthernNorway::CorrectPosition(lat, lon);
  EXPECT_NEAR(lat, ExampleLat, Tolerance);
  EXPECT_NEAR(lon, ExampleLon, Tolerance);

  // About 5.3 degrees north and 20 degrees east.
  EXPECT_NEAR(lat - 63.5, 5.3, 0.05);
  EXPECT_NEAR(lon - 5.25, 20, 0.1);
  // The northward shift alone moves it a little more than 5.3 degrees; the
  // last step takes back about a fiftieth of a degree.
  EXPECT_GT(ShiftedLat - 63.5, 5.3);
  EXPECT_LT(ShiftedLat - 63.5, 5.4);
  EXPECT_NEAR(ShiftedLat - lat, 0.02, 0.002);
  // With the incoming longitude in the last step the position would lie about
  // 0.08 degrees further north.
  const double withIncomingLon = ShiftedLat - 0.004 * 5.25 + 0.08;
  EXPECT_NEAR(withIncomingLon - lat, 0.08, 0.001);
}

TEST_F(NorthernNorwayTest, CorrectsCornersAndEveryTurnpointOnce) {
  u_Condor_FPL::TopLeftLat = 63.5;
  u_Condor_FPL::TopLeftLon = 5.25;
  u_Condor_FPL::BottomRightLat = 70;
  u_Condor_FPL::BottomRightLon = 20;
  Tasks = {TaskRecord{"Start", 70, 20}, TaskRecord{"Finish", 63.5, 5.25}};

  u_NorthernNorway::ConvertNorthernNorway();

  EXPECT_NEAR(u_Condor_FPL::TopLeftLat, ExampleLat, Tolerance);
  EXPECT_NEAR(u_Condor_FPL::TopLeftLon, ExampleLon, Tolerance);
  EXPECT_NEAR(u_Condor_FPL::BottomRightLat, CornerLat, Tolerance);
  EXPECT_NEAR(u_Condor_FPL::BottomRightLon, CornerLon, Tolerance);
  // A corner and a turnpoint with the same incoming position end together.
  EXPECT_EQ(Tasks[0].Lat, u_Condor_FPL::BottomRightLat);
  EXPECT_EQ(Tasks[0].Lon, u_Condor_FPL::BottomRightLon);
  EXPECT_EQ(Tasks[1].Lat, u_Condor_FPL::TopLeftLat);
  EXPECT_EQ(Tasks[1].Lon, u_Condor_FPL::TopLeftLon);
}

TEST_F(NorthernNorwayTest, WithoutTurnpointsOnlyTheCornersMove) {
  u_Condor_FPL::TopLeftLat = 63.5;
  u_Condor_FPL::TopLeftLon = 5.25;
  u_Condor_FPL::BottomRightLat = 70;
  u_Condor_FPL::BottomRightLon = 20;
  u_NorthernNorway::ConvertNorthernNorway();
  EXPECT_NEAR(u_Condor_FPL::TopLeftLat, ExampleLat, Tolerance);
  EXPECT_NEAR(u_Condor_FPL::BottomRightLon, CornerLon, Tolerance);
  EXPECT_TRUE(Tasks.empty());
}

}  // namespace
