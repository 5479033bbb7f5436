// Sphere vector geometry: the values the bearings are built on.
#include <cmath>
#include <numbers>
#include <string>

#include <gtest/gtest.h>

#include "kml/u_Vector.hpp"

namespace {

using u_Vector::Pi;
using u_Vector::VectorRecord;

// 1e-15 allows about four units in the last place for values near 1 and two near pi, so these
// checks demand nearly exact results.
constexpr double Tight = 1e-15;

// With a tolerance of 0 this is an exact comparison of each component.
void ExpectVector(const VectorRecord& actual, const VectorRecord& expected, double tolerance) {
  EXPECT_NEAR(actual.X, expected.X, tolerance);
  EXPECT_NEAR(actual.Y, expected.Y, tolerance);
  EXPECT_NEAR(actual.Z, expected.Z, tolerance);
}

// std::numbers::pi is the double nearest to pi, as the constants must be.
TEST(VectorConstants, PiAndDegreesAreTheDoublesNearestToPi) {
  EXPECT_EQ(Pi, std::numbers::pi);
  EXPECT_EQ(u_Vector::TwoPi, 2 * std::numbers::pi);
  EXPECT_EQ(u_Vector::DegreesToRadians(180), std::numbers::pi);
  EXPECT_EQ(u_Vector::DegreesToRadians(-90), -std::numbers::pi / 2);
}

TEST(ArcCosine, KeepsTheProgramsQuadrantAndClampsOutsideTheRange) {
  struct Case {
    const char* name;
    double x;
    double expected;
  };
  // For x between -1 and 0 the result is the true arccosine minus pi, e.g. -0.5 gives -pi/3
  // instead of 2pi/3, while -1 still gives pi and 0 gives pi/2. Values just past either end give
  // the end results rather than NaN.
  const Case cases[] = {
      {"one", 1, 0},
      {"minus one", -1, Pi},
      {"zero", 0, Pi / 2},
      {"one half", 0.5, Pi / 3},
      {"minus one half is pi/3 below the true 2pi/3", -0.5, -Pi / 3},
      {"a little above one", 1 + 1e-12, 0},
      {"a little below minus one", -1 - 1e-12, Pi},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(u_Vector::ArcCosine(c.x), c.expected, Tight);
  }
  // Zero must give exactly the double nearest pi/2, not merely a close value.
  EXPECT_EQ(u_Vector::ArcCosine(0), 1.5707963267948966);
}

TEST(LatLonToVector, PutsThePoleOnYAndLongitude90OnZ) {
  struct Case {
    const char* name;
    double lat;
    double lon;
    VectorRecord expected;
  };
  // On a unit sphere, latitude lifts the vector towards +Y, and longitude turns it from +X at 0 to
  // +Z at 90 east.
  const Case cases[] = {
      {"origin", 0, 0, {1, 0, 0}},
      {"equator at 90 east", 0, 90, {0, 0, 1}},
      {"north pole", 90, 0, {0, 1, 0}},
      {"equator at 180", 0, 180, {-1, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectVector(u_Vector::LatLonToVector(c.lat, c.lon), c.expected, Tight);
  }
  const VectorRecord origin = u_Vector::LatLonToVector(0, 0);
  EXPECT_EQ(origin.X, 1.0);
  EXPECT_EQ(origin.Y, 0.0);
  EXPECT_EQ(origin.Z, 0.0);
}

TEST(VectorOperations, CrossProductOrderMidpointAndNormalize) {
  ExpectVector(u_Vector::CrossProduct({1, 0, 0}, {0, 1, 0}), {0, 0, 1}, 0);
  // Swapping the operands flips the sign, so callers must keep the operand order.
  ExpectVector(u_Vector::CrossProduct({0, 1, 0}, {1, 0, 0}), {0, 0, -1}, 0);
  // 1*4 + 2*(-5) + 3*6 = 12.
  EXPECT_EQ(u_Vector::DotProduct({1, 2, 3}, {4, -5, 6}), 12);
  EXPECT_EQ(u_Vector::VectorLength({3, 0, 4}), 5);
  // The midpoint is the plain component mean, (1+3)/2, (2+6)/2, (3-9)/2, with no normalization
  // back onto the sphere.
  ExpectVector(u_Vector::VectorMidpoint({1, 2, 3}, {3, 6, -9}), {2, 4, -3}, 0);

  VectorRecord v{3, 0, 4};
  // Normalization works in place: (3,0,4) has length 5 and becomes (0.6,0,0.8).
  u_Vector::NormalizeVector(v);
  ExpectVector(v, {0.6, 0, 0.8}, Tight);
}

TEST(VectorAngle, IsNegativeWhenObtuseAndHalfPiForAZeroProduct) {
  // The obtuse pair, truly 3pi/4 apart, gives -pi/4, the same minus-pi shift as ArcCosine.
  EXPECT_NEAR(u_Vector::VectorAngle({1, 0, 0}, {-1, 1, 0}), -Pi / 4, Tight);
  EXPECT_NEAR(u_Vector::VectorAngle({1, 0, 0}, {1, 1, 0}), Pi / 4, Tight);
  // A zero-length operand yields pi/2 rather than dividing by zero.
  EXPECT_EQ(u_Vector::VectorAngle({1, 2, 3}, {0, 0, 0}), Pi / 2);
  EXPECT_EQ(u_Vector::VectorAngle({0, 0, 0}, {0, 0, 0}), Pi / 2);
  EXPECT_EQ(u_Vector::VectorAngle({1, 0, 0}, {0, 5, 0}), Pi / 2);
}

// The initial great-circle bearing by the textbook formula, as an independent
// reference.
double ReferenceBearing(double lat1, double lon1, double lat2, double lon2) {
  const double f1 = lat1 * Pi / 180;
  const double f2 = lat2 * Pi / 180;
  const double dl = (lon2 - lon1) * Pi / 180;
  const double b =
      std::atan2(std::sin(dl) * std::cos(f2),
                 std::cos(f1) * std::sin(f2) - std::sin(f1) * std::cos(f2) * std::cos(dl));
  // atan2 returns values in (-pi, pi]. Adding 2pi moves the western half into [pi, 2pi), so the
  // reference runs from 0 to 2pi like the tested bearing.
  return b < 0 ? b + 2 * Pi : b;
}

TEST(InitialBearing, RunsClockwiseFromNorth) {
  struct Case {
    const char* name;
    double lat1, lon1, lat2, lon2;
    double expected;
  };
  const Case cases[] = {
      {"east along the equator", 0, 0, 0, 10, Pi / 2},
      {"north along the meridian", 0, 0, 10, 0, 0},
      {"south along the meridian", 0, 0, -10, 0, Pi},
      {"west along the equator", 0, 0, 0, -10, 3 * Pi / 2},
      {"south-east, where the angle needs the quadrant fix-up", 0, 0, -10, 10,
       ReferenceBearing(0, 0, -10, 10)},
      {"north-west", 0, 0, 10, -10, ReferenceBearing(0, 0, 10, -10)},
      {"from Slovenia to Austria", 46.2, 14.1, 47.3, 13.2,
       ReferenceBearing(46.2, 14.1, 47.3, 13.2)},
      {"across the date line", -40.5, 179.5, -41.0, -179.0,
       ReferenceBearing(-40.5, 179.5, -41.0, -179.0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const double bearing = u_Vector::InitialBearing(u_Vector::LatLonToVector(c.lat1, c.lon1),
                                                    u_Vector::LatLonToVector(c.lat2, c.lon2));
    EXPECT_NEAR(bearing, c.expected, 1e-12);
    EXPECT_GE(bearing, 0);
    EXPECT_LE(bearing, u_Vector::TwoPi);
  }
  // Due east along the equator must be exactly pi/2.
  EXPECT_EQ(
      u_Vector::InitialBearing(u_Vector::LatLonToVector(0, 0), u_Vector::LatLonToVector(0, 10)),
      Pi / 2);
}

TEST(InitialBearing, IsHalfPiToTheSamePosition) {
  const VectorRecord p = u_Vector::LatLonToVector(46.2, 14.1);
  // Identical positions have no direction, and the bearing is then the defined value pi/2 rather
  // than NaN.
  EXPECT_EQ(u_Vector::InitialBearing(p, p), Pi / 2);
}

}  // namespace
