#include "kml/u_ZoneOutline.hpp"

#include <cmath>
#include <cstddef>

#include "kml/u_KmlText.hpp"
#include "kml/u_Vector.hpp"
#include "pipeline/u_GenericTask.hpp"

namespace u_ZoneOutline {

namespace {

using u_Vector::VectorRecord;

// The circle's step, 15 degrees. The program has always held it as this
// double, one unit in the last place above pi / 12 computed in doubles.
constexpr double CircleStep = 0.26179938779914946;

// Below this length a plane normal carries no direction. The normal of two
// unit vectors has the length of the sine of their angle, so this is about
// 6 micrometres on the ground: far below any real distance between two
// turnpoints and far above the rounding noise (1e-16) that a coincident or
// antipodal pair leaves. The same bound tells when two leg normals cancel.
constexpr double NoDirection = 1e-12;

// An angle that no flight plan needs (65536 segments of 15 degrees); the
// segment count stops there so that it always fits an int.
constexpr double MaxSegments = 65536;

VectorRecord TaskVector(int index) {
  const u_GenericTask::TaskRecord& record = u_GenericTask::Tasks[static_cast<std::size_t>(index)];
  return u_Vector::LatLonToVector(record.Lat, record.Lon);
}

// Latitude offset of a distance of Radius km, degrees.
double LatitudeOffset(double radius) {
  return std::atan(radius / u_Vector::EarthRadius) * 180 / u_Vector::Pi;
}

// Longitude offset matching LatitudeOffset at latitude Lat, degrees.
double LongitudeOffset(double dLat, double lat) {
  return dLat / std::cos(lat * u_Vector::Pi / 180);
}

}  // namespace

double LegBearing(int fromIndex, int toIndex) {
  return u_Vector::InitialBearing(TaskVector(fromIndex), TaskVector(toIndex));
}

double BisectorBearing(int prevIndex, int atIndex, int nextIndex) {
  using u_Vector::CrossProduct;
  using u_Vector::InitialBearing;
  using u_Vector::NormalizeVector;
  using u_Vector::VectorLength;
  const VectorRecord a = TaskVector(prevIndex);
  const VectorRecord b = TaskVector(atIndex);
  const VectorRecord c = TaskVector(nextIndex);
  VectorRecord n1 = CrossProduct(b, a);
  VectorRecord n2 = CrossProduct(b, c);

  // Turns without a bisector. Earlier versions normalised the zero normals
  // here, divided by zero and wrote "Nan" into the sector and camera lines;
  // each such turn now has a direction of its own. A neighbour on the
  // turnpoint itself, or opposite it on the sphere, gives no leg: the turn
  // then has only the other leg, and the bisector follows it. With no leg at
  // all there is no direction to follow, and north is as good as any.
  const bool noPreviousLeg = VectorLength(n1) < NoDirection;
  const bool noNextLeg = VectorLength(n2) < NoDirection;
  if (noPreviousLeg && noNextLeg) {
    return 0;
  }
  if (noPreviousLeg) {
    return InitialBearing(b, c);
  }
  if (noNextLeg) {
    return InitialBearing(b, a);
  }

  NormalizeVector(n1);
  NormalizeVector(n2);
  const VectorRecord m = u_Vector::VectorMidpoint(n1, n2);
  if (VectorLength(m) < NoDirection) {
    // Straight through: the normals cancel, and both sides of the track
    // are bisectors of equal right. Take the one to the right of the course
    // towards the next turnpoint, so that the zone opens to its left.
    const double right = InitialBearing(b, c) + u_Vector::Pi / 2;
    return right >= u_Vector::TwoPi ? right - u_Vector::TwoPi : right;
  }
  const VectorRecord r = CrossProduct(b, u_Vector::PoleVector);
  return u_Vector::PlaneBearing(m, r);
}

void WriteCircle(double lat, double lon, double radius, double alt) {
  const double dLat = LatitudeOffset(radius);
  const double dLon = LongitudeOffset(dLat, lat);
  // The circle's angle runs counter-clockwise from east: cosine east, sine north.
  u_KmlText::WriteCoordinateLine(lon + dLon, lat, alt);
  for (int k = 1; k <= 23; ++k) {
    const double a = k * CircleStep;
    u_KmlText::WriteCoordinateLine(lon + std::cos(a) * dLon, lat + std::sin(a) * dLat, alt);
  }
  u_KmlText::WriteCoordinateLine(lon + dLon, lat, alt);
}

void WriteSector(double lat, double lon, double radius, double angle, double direction,
                 double alt) {
  const double dLat = LatitudeOffset(radius);
  const double dLon = LongitudeOffset(dLat, lat);
  double segments = std::trunc(angle / 15 + 0.5);
  if (!(segments >= 2)) {
    segments = 2;
  }
  if (segments > MaxSegments) {
    segments = MaxSegments;
  }
  const int n = static_cast<int>(segments);
  const double opening = angle / 180 * u_Vector::Pi;
  const double firstBearing = direction - opening / 2;
  const double step = opening / n;
  // The sector's angle is a bearing: sine east, cosine north.
  u_KmlText::WriteCoordinateLine(lon, lat, alt);
  for (int k = 0; k <= n; ++k) {
    const double b = firstBearing + k * step;
    u_KmlText::WriteCoordinateLine(lon + std::sin(b) * dLon, lat + std::cos(b) * dLat, alt);
  }
  u_KmlText::WriteCoordinateLine(lon, lat, alt);
}

}  // namespace u_ZoneOutline
