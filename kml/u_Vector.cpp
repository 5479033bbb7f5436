#include "kml/u_Vector.hpp"

#include <cmath>

namespace u_Vector {

double DegreesToRadians(double degrees) {
  return degrees * Pi / 180;
}

double ArcCosine(double x) {
  if (x <= -1) {
    return Pi;
  }
  if (x == 0) {
    return Pi / 2;
  }
  if (x >= 1) {
    return 0;
  }
  // The one-argument arc tangent: for negative X this lands in (-pi/2, 0),
  // pi below the true arc cosine. The bearing operations correct for it.
  return std::atan(std::sqrt(1 - x * x) / x);
}

VectorRecord LatLonToVector(double lat, double lon) {
  VectorRecord v;
  v.Y = std::sin(DegreesToRadians(lat));
  const double c = std::cos(DegreesToRadians(lat));
  v.X = std::cos(DegreesToRadians(lon)) * c;
  v.Z = std::sin(DegreesToRadians(lon)) * c;
  return v;
}

double DotProduct(VectorRecord a, VectorRecord b) {
  return a.X * b.X + a.Y * b.Y + a.Z * b.Z;
}

VectorRecord CrossProduct(VectorRecord a, VectorRecord b) {
  return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
}

double VectorLength(VectorRecord a) {
  return std::sqrt(a.X * a.X + a.Y * a.Y + a.Z * a.Z);
}

VectorRecord VectorMidpoint(VectorRecord a, VectorRecord b) {
  return {a.X + (b.X - a.X) / 2, a.Y + (b.Y - a.Y) / 2, a.Z + (b.Z - a.Z) / 2};
}

void NormalizeVector(VectorRecord& a) {
  const double length = VectorLength(a);
  a.X /= length;
  a.Y /= length;
  a.Z /= length;
}

double VectorAngle(VectorRecord a, VectorRecord b) {
  const double d = DotProduct(a, b);
  if (d == 0) {
    return Pi / 2;
  }
  return ArcCosine(d / (VectorLength(a) * VectorLength(b)));
}

double PlaneBearing(VectorRecord n, VectorRecord r) {
  double theta = VectorAngle(n, r);
  if (!(theta >= 0)) {
    theta = Pi + theta;
  }
  // N.Y is positive exactly when the course heads west of the meridian.
  if (n.Y > 0) {
    return TwoPi - theta;
  }
  return theta;
}

double InitialBearing(VectorRecord a, VectorRecord b) {
  const VectorRecord n = CrossProduct(a, b);
  const VectorRecord r = CrossProduct(a, PoleVector);
  return PlaneBearing(n, r);
}

}  // namespace u_Vector
