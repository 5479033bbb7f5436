// Sphere vector geometry: positions as unit vectors on a sphere of radius 1,
// directions found through the normals of great-circle planes.
//
// Axes: Y is the polar axis (north pole (0, 1, 0)), X points to latitude 0,
// longitude 0, and Z to latitude 0, longitude 90 east. Angles are radians; a
// bearing is clockwise from true north (0 north, pi/2 east) in [0, 2 pi].
// Every operation is a pure function that never throws and reports nothing.
#pragma once

namespace u_Vector {

// Pi as the program has always written it; the double 3.141592653589793.
inline constexpr double Pi = 3.1415926535897932385;
// 2 pi; the double 6.283185307179586.
inline constexpr double TwoPi = 6.283185307179586477;
// Radius of the earth for the KML geometry, kilometres.
inline constexpr double EarthRadius = 6371;

// A position on the unit sphere or a direction (a plane normal).
struct VectorRecord {
  double X = 0;
  double Y = 0;
  double Z = 0;
};

// The north pole; every bearing is measured against it.
inline constexpr VectorRecord PoleVector{0.0, 1.0, 0.0};

// Degrees * pi / 180, radians.
double DegreesToRadians(double degrees);

// Arc cosine of X, radians, in the program's own form: pi for X <= -1, pi/2
// for X == 0, 0 for X >= 1, else atan(sqrt(1 - X^2) / X). For X in (-1, 0)
// the result is the true arc cosine minus pi, a negative value; callers that
// need the true angle add pi to a negative result.
double ArcCosine(double x);

// The unit vector of latitude Lat and longitude Lon, both degrees.
VectorRecord LatLonToVector(double lat, double lon);

// A . B.
double DotProduct(VectorRecord a, VectorRecord b);

// A x B, in this operand order: (1,0,0) x (0,1,0) = (0,0,1).
VectorRecord CrossProduct(VectorRecord a, VectorRecord b);

// |A|.
double VectorLength(VectorRecord a);

// A + (B - A) / 2, component by component.
VectorRecord VectorMidpoint(VectorRecord a, VectorRecord b);

// Divides A by its length, in place.
// REQUIRES: A is not of length 0 (the components would become NaN).
void NormalizeVector(VectorRecord& a);

// The angle between A and B, radians, through ArcCosine: negative for an
// obtuse angle (the true angle minus pi). Pi/2 when A . B is exactly 0, which
// includes a zero-length A or B.
double VectorAngle(VectorRecord a, VectorRecord b);

// The bearing in [0, 2 pi] of the great circle with normal N through a
// position P, where R = P x PoleVector is the normal of P's meridian plane.
double PlaneBearing(VectorRecord n, VectorRecord r);

// The bearing in [0, 2 pi] at position A of the great circle from A towards
// position B. Pi/2 when A and B are the same position or A is a pole.
double InitialBearing(VectorRecord a, VectorRecord b);

}  // namespace u_Vector
