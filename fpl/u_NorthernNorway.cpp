#include "fpl/u_NorthernNorway.hpp"

#include <cmath>

#include "fpl/u_Condor_FPL.hpp"
#include "pipeline/u_GenericTask.hpp"

namespace u_NorthernNorway {

namespace {

// The WGS 84 ellipsoid, kilometres.
constexpr double EquatorRadius = 6378.137;
constexpr double EccentricitySquared = 0.00669437999014;
// Northward shift of every position, km.
constexpr double NorthShift = 598.5068;

constexpr double Pi = 3.1415926535897932385;

double SinDeg(double a) {
  return std::sin(Pi * a / 180);
}

double CosDeg(double a) {
  return std::cos(Pi * a / 180);
}

// Kilometres per degree of latitude, evaluated 2.8 degrees north of Lat.
double LatDegreeLength(double lat) {
  const double shifted = lat + 2.8;
  return 111.133 - 0.5598 * CosDeg(2 * shifted) + 0.001175 * CosDeg(4 * shifted);
}

// Kilometres per degree of longitude at Lat on the ellipsoid.
double LonDegreeLength(double lat) {
  const double sinLat = SinDeg(lat);
  return Pi * EquatorRadius * CosDeg(lat) /
         (180 * std::sqrt(1 - EccentricitySquared * (sinLat * sinLat)));
}

}  // namespace

void CorrectPosition(double& lat, double& lon) {
  const double lat1 = lat + NorthShift / LatDegreeLength(lat);
  const double lengthBefore = LonDegreeLength(lat);
  const double lengthAfter = LonDegreeLength(lat1);
  lon = lon * lengthBefore / lengthAfter + 0.0415 * lat1 + 15.8584;
  // The new longitude, not the incoming one.
  lat = lat1 - 0.004 * lon + 0.08;
}

void ConvertNorthernNorway() {
  CorrectPosition(u_Condor_FPL::TopLeftLat, u_Condor_FPL::TopLeftLon);
  CorrectPosition(u_Condor_FPL::BottomRightLat, u_Condor_FPL::BottomRightLon);
  for (u_GenericTask::TaskRecord& record : u_GenericTask::Tasks) {
    CorrectPosition(record.Lat, record.Lon);
  }
}

}  // namespace u_NorthernNorway
