// Camera placemarks: the camera's position and the written heading.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "KmlTestSupport.hpp"
#include "kml/u_CameraView.hpp"
#include "kml/u_Vector.hpp"
#include "pipeline/u_Number.hpp"

namespace {

using u_Vector::Pi;

// The value between Open and Close in Line, parsed as a number.
double ValueBetween(const std::string& line, const std::string& open, const std::string& close) {
  // The first Open and the first Close on the line; the number is the text from the end of Open up
  // to Close.
  const std::size_t start = line.find(open);
  const std::size_t end = line.find(close);
  EXPECT_NE(start, std::string::npos) << line;
  EXPECT_NE(end, std::string::npos) << line;
  const std::string text = line.substr(start + open.size(), end - start - open.size());
  // Text that does not parse becomes NaN, so every later comparison with it fails instead of
  // passing on a default.
  return u_Number::ParseNumber(text).value_or(NAN);
}

// Heading Pi/4 is 45 degrees, northeast; the written altitude is the given one plus 520 here and
// in the altitude test below (1000 gives 1520, 0 gives 520), and 78 appears as the tilt.
TEST(WriteCamera, StandsBackFromTheTurnpointAgainstItsHeading) {
  kml_test::CapturedOutput out;
  u_CameraView::WriteCamera("TP1", 60, 10, 1000, Pi / 4, 2.5, 78);
  const std::vector<std::string> lines = out.Lines();
  ASSERT_EQ(lines.size(), 12u);
  const std::vector<std::string> fixed = {
      "  <Placemark>",
      "    <name>Camera TP1</name>",
      "    <Camera id=\"Camera TP1\">",
      "        <altitudeMode>absolute</altitudeMode>",
      "        <longitude>  9.984449</longitude>",
      "        <latitude> 59.992225</latitude>",
      "        <altitude>  1520</altitude>",
      "        <heading> 45</heading>",
      "        <tilt>78</tilt>",
      "        <roll>0</roll>",
      "      </Camera>",
      "  </Placemark>",
  };
  EXPECT_EQ(lines, fixed);

  // Both offsets are positive: the camera stands southwest of the turnpoint, opposite the
  // northeast heading.
  const double lonOffset = 10 - ValueBetween(lines[4], "<longitude>", "</longitude>");
  const double latOffset = 60 - ValueBetween(lines[5], "<latitude>", "</latitude>");
  EXPECT_GT(lonOffset, 0) << "west of the turnpoint";
  EXPECT_GT(latOffset, 0) << "south of the turnpoint";
  EXPECT_LT(lonOffset, 0.1);
  // At 45 degrees the camera stands back equal ground distances south and west, and at latitude 60
  // a degree of longitude spans half the ground of a degree of latitude (cos 60 = 0.5), so the
  // latitude offset is half the longitude offset.
  EXPECT_NEAR(latOffset, lonOffset / 2, 2e-6) << "cos 60 halves the latitude offset";
}

TEST(WriteCamera, WritesTheHeadingInWholeDegreesWithinZeroTo360) {
  struct Case {
    const char* name;
    double heading;
    const char* expected;
  };
  // Headings are given in radians and written in whole degrees; -0.1 rad is about -5.73 degrees,
  // which becomes 354.27 and is written 354, while 359.6 degrees rounds up to 360, so 360 can
  // appear although normalizing gives values below it.
  const Case cases[] = {
      {"north", 0, "        <heading>  0</heading>"},
      {"south", Pi, "        <heading>180</heading>"},
      {"more than a full turn", 2 * Pi + Pi / 4, "        <heading> 45</heading>"},
      {"negative", -0.1, "        <heading>354</heading>"},
      {"less than half a degree short of 360", 359.6 * Pi / 180, "        <heading>360</heading>"},
      {"two full turns and a half", 5 * Pi, "        <heading>180</heading>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    kml_test::CapturedOutput out;
    u_CameraView::WriteCamera("TP", 46, 14, 500, c.heading, 2.5, 78);
    EXPECT_EQ(out.Lines().at(7), c.expected);
  }
}

TEST(WriteCamera, PadsAltitudeAndWritesWideLongitudesWhole) {
  kml_test::CapturedOutput out;
  // Heading Pi/2 points east, so the camera stands west: the longitude grows more negative and the
  // latitude stays 38.9; at eleven characters the longitude overflows the width that pads "
  // 9.984449" and is written whole.
  u_CameraView::WriteCamera("W", 38.9, -119.7658, 0, Pi / 2, 2.5, 78);
  const std::vector<std::string> lines = out.Lines();
  EXPECT_EQ(lines.at(6), "        <altitude>   520</altitude>");
  EXPECT_EQ(lines.at(4), "        <longitude>-119.787792</longitude>");
  EXPECT_EQ(lines.at(5), "        <latitude> 38.900000</latitude>");
}

TEST(NormalizeHeading, StepsBy360IntoZeroTo360) {
  struct Case {
    double degrees;
    double expected;
  };
  // Whole turns of 360 are removed in either direction: 725 gives 5, -725 gives 355, and 360 and
  // -360 give 0, so results lie in [0, 360).
  const Case cases[] = {{0, 0},     {359.5, 359.5}, {360, 0},   {725, 5},
                        {-10, 350}, {-360, 0},      {-725, 355}};
  for (const Case& c : cases) {
    SCOPED_TRACE(u_Number::FormatFixed(c.degrees, 1, 1));
    EXPECT_EQ(u_CameraView::NormalizeHeading(c.degrees), c.expected);
  }
}

}  // namespace
