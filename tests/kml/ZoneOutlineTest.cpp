// Zone outlines: leg and turn directions, circles and sectors.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "KmlTestSupport.hpp"
#include "kml/u_Vector.hpp"
#include "kml/u_ZoneOutline.hpp"
#include "pipeline/u_Number.hpp"
#include "support/TestSupport.hpp"

namespace {

using kml_test::Turnpoint;
using u_Number::FormatFixed;
using u_Vector::Pi;

// Alt stays text so the written altitude can be compared exactly, e.g. "1234".
struct Point {
  double Lon;
  double Lat;
  std::string Alt;
};

// The line is split at its first two commas. A part that does not parse becomes NaN, which then
// fails any EXPECT_NEAR it reaches.
Point ParseCoordinateLine(const std::string& line) {
  const std::size_t first = line.find(',');
  const std::size_t second = line.find(',', first + 1);
  EXPECT_NE(second, std::string::npos) << line;
  Point p;
  p.Lon = u_Number::ParseNumber(line.substr(0, first)).value_or(NAN);
  p.Lat = u_Number::ParseNumber(line.substr(first + 1, second - first - 1)).value_or(NAN);
  p.Alt = line.substr(second + 1);
  return p;
}

// Offsets of a zone of Radius km at Lat, degrees.
double LatOffset(double radius) {
  // The radius is treated as an arc on a sphere of 6371 km; 3 km gives 0.0269796 degrees.
  return std::atan(radius / 6371) * 180 / Pi;
}
// Longitude degrees shrink with cos(lat), so the offset grows by 1/cos(lat), twice the latitude
// offset at 60 degrees.
double LonOffset(double radius, double lat) {
  return LatOffset(radius) / std::cos(lat * Pi / 180);
}

// Six decimals, as the outline writer prints coordinates.
std::string Coordinates(double lon, double lat, const std::string& alt) {
  return FormatFixed(lon, 1, 6) + "," + FormatFixed(lat, 1, 6) + "," + alt;
}

TEST(WriteCircle, RunsCounterClockwiseFromEastAndCloses) {
  kml_test::CapturedOutput out;
  const double lat = 60;
  const double lon = 10;
  // The altitude 1234.4 is written with no decimals, as "1234".
  u_ZoneOutline::WriteCircle(lat, lon, 2, 1234.4);
  const std::vector<std::string> lines = out.Lines();
  // 24 steps of 15 degrees give 24 points plus a closing copy of the first.
  ASSERT_EQ(lines.size(), 25u);
  const double dLat = LatOffset(2);
  const double dLon = LonOffset(2, lat);
  EXPECT_EQ(lines[0], Coordinates(lon + dLon, lat, "1234"));
  // Six steps of 15 degrees counter-clockwise from east reach north; twelve reach west, eighteen
  // south.
  EXPECT_EQ(lines[6], Coordinates(lon, lat + dLat, "1234")) << "due north";
  EXPECT_EQ(lines[12], Coordinates(lon - dLon, lat, "1234")) << "due west";
  EXPECT_EQ(lines[18], Coordinates(lon, lat - dLat, "1234")) << "due south";
  EXPECT_EQ(lines[24], lines[0]);
  // Both values are rounded to six decimals, hence a 2e-6 tolerance on the doubled difference.
  EXPECT_NEAR(ParseCoordinateLine(lines[0]).Lon - lon,
              2 * (ParseCoordinateLine(lines[6]).Lat - lat), 2e-6)
      << "at latitude 60 dLon is twice dLat";
  EXPECT_NEAR(ParseCoordinateLine(lines[3]).Lon - lon, std::cos(Pi / 4) * dLon, 1e-6)
      << "north-east";
  EXPECT_NEAR(ParseCoordinateLine(lines[3]).Lat - lat, std::sin(Pi / 4) * dLat, 1e-6)
      << "north-east";
}

// A worked example: 3 km is 0.0269796 degrees of latitude and, at 46 degrees
// north, 0.0388387 degrees of longitude; the arc runs from bearing 135 to 225
// in steps of 15 degrees.
TEST(WriteSector, NinetyDegreesFacingSouth) {
  kml_test::CapturedOutput out;
  const double lat = 46;
  const double lon = 14;
  // The arguments are latitude, longitude, 3 km, a 90-degree opening, a centre bearing of pi (due
  // south) and altitude 500. The arc spans 180-45 to 180+45 degrees.
  u_ZoneOutline::WriteSector(lat, lon, 3, 90, Pi, 500);
  const std::vector<std::string> expected = {
      "14.000000,46.000000,500",  // the centre
      "14.027463,45.980923,500",  // 135 degrees, south-east
      "14.019419,45.976635,500", "14.010052,45.973940,500",
      "14.000000,45.973020,500",  // 180 degrees, due south
      "13.989948,45.973940,500", "13.980581,45.976635,500",
      "13.972537,45.980923,500",  // 225 degrees, south-west
      "14.000000,46.000000,500",  // the centre again
  };
  const std::vector<std::string> lines = out.Lines();
  EXPECT_EQ(lines, expected);
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE("mirror pair " + FormatFixed(k, 1, 0));
    const Point west = ParseCoordinateLine(lines.at(7 - k));
    const Point east = ParseCoordinateLine(lines.at(1 + k));
    EXPECT_EQ(FormatFixed(west.Lat, 1, 6), FormatFixed(east.Lat, 1, 6));
    EXPECT_NEAR(east.Lon - lon, lon - west.Lon, 1.5e-6);
  }
}

TEST(WriteSector, SegmentCountFollowsTheOpening) {
  struct Case {
    double angle;
    std::size_t segments;
  };
  // Multiples of 15 degrees give angle/15 segments and 37.5 gives 3. No opening, not even 0 or
  // -100, gives fewer than 2.
  const Case cases[] = {{90, 6},   {180, 12}, {60, 4}, {45, 3},   {37.5, 3}, {30, 2},
                        {22.5, 2}, {10, 2},   {0, 2},  {360, 24}, {-100, 2}, {720, 48}};
  for (const Case& c : cases) {
    SCOPED_TRACE("angle " + FormatFixed(c.angle, 1, 1));
    kml_test::CapturedOutput out;
    u_ZoneOutline::WriteSector(46, 14, 1, c.angle, 0, 0);
    // A sector prints its centre, segments+1 arc points and the centre again, hence segments+3
    // lines.
    EXPECT_EQ(out.Lines().size(), c.segments + 3);
  }
}

TEST(WriteSector, ZeroOpeningIsALineOutAndBack) {
  kml_test::CapturedOutput out;
  // Facing pi/2 with no opening, all three arc points fall on one spot due east, so the outline
  // runs out to the edge and back.
  u_ZoneOutline::WriteSector(46, 14, 1, 0, Pi / 2, 0);
  const std::vector<std::string> lines = out.Lines();
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[1], lines[2]);
  EXPECT_EQ(lines[2], lines[3]);
  EXPECT_EQ(lines[1], Coordinates(14 + LonOffset(1, 46), 46, "0")) << "due east";
}

class DirectionTest : public test_support::SharedStateTest {};

TEST_F(DirectionTest, LegBearingBetweenTheSamePositionIsHalfPi) {
  kml_test::SetTask({Turnpoint("A", 46.2, 14.1, 0, 0, 360), Turnpoint("B", 46.2, 14.1, 0, 0, 360)});
  // The indices refer to positions in the task; two records at the same place give pi/2, not NaN.
  EXPECT_EQ(u_ZoneOutline::LegBearing(0, 1), Pi / 2);
}

// Position at Distance degrees of arc from latitude 0, longitude 0 along
// Bearing degrees.
u_GenericTask::TaskRecord FromOrigin(double bearing, double distance) {
  // This is the direct great-circle formula reduced for a start at latitude 0, longitude 0, where
  // the start's sine terms vanish.
  const double b = bearing * Pi / 180;
  const double d = distance * Pi / 180;
  const double lat = std::asin(std::sin(d) * std::cos(b)) * 180 / Pi;
  const double lon = std::atan2(std::sin(b) * std::sin(d), std::cos(d)) * 180 / Pi;
  return Turnpoint("P", lat, lon, 0, 0, 360);
}

TEST_F(DirectionTest, BisectorPointsIntoTheTurn) {
  struct Case {
    const char* name;
    u_GenericTask::TaskRecord previous;
    u_GenericTask::TaskRecord next;
    double expected;
  };
  // The bisector points into the turn, midway between the bearings towards the previous and the
  // next point. Legs at 10 and 300 degrees span 70 degrees across north, so the result is 335, not
  // the opposite 155. Even a leg of 1e-7 degrees counts as a real direction.
  const Case cases[] = {
      {"previous north, next east", Turnpoint("N", 10, 0, 0, 0, 360),
       Turnpoint("E", 0, 10, 0, 0, 360), Pi / 4},
      {"legs at 10 and 300 degrees give 335, not 155", FromOrigin(10, 5), FromOrigin(300, 8),
       335 * Pi / 180},
      {"legs at 80 and 100 degrees give 90", FromOrigin(80, 1), FromOrigin(100, 2), Pi / 2},
      {"a tiny but real leg keeps its direction", Turnpoint("N", 1e-7, 0, 0, 0, 360),
       Turnpoint("E", 0, 1, 0, 0, 360), Pi / 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    kml_test::SetTask({c.previous, Turnpoint("At", 0, 0, 0, 0, 360), c.next});
    EXPECT_NEAR(u_ZoneOutline::BisectorBearing(0, 1, 2), c.expected, 1e-9);
  }
}

TEST_F(DirectionTest, BisectorTowardsTheSamePreviousAndNextIsTheirBearing) {
  kml_test::SetTask({Turnpoint("Out", 46.5, 14.5, 0, 0, 360),
                     Turnpoint("At", 46.2, 14.1, 0, 0, 360),
                     Turnpoint("Back", 46.5, 14.5, 0, 0, 360)});
  // When both neighbours coincide the turn has no angle, and the bisector is the bearing towards
  // them.
  EXPECT_NEAR(u_ZoneOutline::BisectorBearing(0, 1, 2), u_ZoneOutline::LegBearing(1, 0), 1e-12);
}

// Where the turn has no bisector, the computation would divide by zero and
// the document would carry "Nan"; each case has a direction of its own.
TEST_F(DirectionTest, DegenerateTurnsFallBackToADefinedDirection) {
  struct Case {
    const char* name;
    u_GenericTask::TaskRecord previous;
    u_GenericTask::TaskRecord at;
    u_GenericTask::TaskRecord next;
    double expected;
  };
  const auto tp = [](double lat, double lon) { return Turnpoint("T", lat, lon, 0, 0, 360); };
  // With one neighbour on the turnpoint or antipodal to it, the other leg gives the direction;
  // (-46.2,-165.9) is the antipode of (46.2,14.1). A straight course points to the right of
  // travel, so eastward gives south, northward east and westward north. Both neighbours on the
  // turnpoint give north.
  const Case cases[] = {
      {"previous on the turnpoint: along the next leg", tp(0, 0), tp(0, 0), tp(0, 10), Pi / 2},
      {"next on the turnpoint: along the previous leg", tp(10, 0), tp(0, 0), tp(0, 0), 0},
      {"previous antipodal: along the next leg", tp(-46.2, -165.9), tp(46.2, 14.1), tp(46.2, 15),
       u_Vector::InitialBearing(u_Vector::LatLonToVector(46.2, 14.1),
                                u_Vector::LatLonToVector(46.2, 15))},
      {"straight through eastwards: right of the course", tp(0, -1), tp(0, 0), tp(0, 1), Pi},
      {"straight through northwards: right of the course", tp(-1, 0), tp(0, 0), tp(1, 0), Pi / 2},
      {"straight through westwards: right of the course", tp(0, 1), tp(0, 0), tp(0, -1), 0},
      {"both neighbours on the turnpoint: north", tp(46.2, 14.1), tp(46.2, 14.1), tp(46.2, 14.1),
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    kml_test::SetTask({c.previous, c.at, c.next});
    const double bearing = u_ZoneOutline::BisectorBearing(0, 1, 2);
    EXPECT_NEAR(bearing, c.expected, 1e-9);
    // Every fallback stays in [0, 2pi).
    EXPECT_TRUE(bearing >= 0 && bearing < u_Vector::TwoPi) << bearing;
  }
}

}  // namespace
