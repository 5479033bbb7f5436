#include "kml/u_CameraView.hpp"

#include <cmath>
#include <string>

#include "kml/u_KmlText.hpp"
#include "kml/u_Vector.hpp"
#include "pipeline/u_Number.hpp"

namespace u_CameraView {

double NormalizeHeading(double degrees) {
  double x = degrees;
  while (x >= 360) {
    x = x - 360;
  }
  while (x < 0) {
    x = x + 360;
  }
  return x;
}

void WriteCamera(std::string_view name, double lat, double lon, double alt, double heading,
                 double range, double tilt) {
  using u_KmlText::WriteLine;
  using u_Number::FormatFixed;
  using u_Vector::Pi;
  const double t = tilt * Pi / 180;
  const double height = std::cos(t) * range * 1000;
  const double dist = std::sin(t) * range;
  const double dAng = std::atan(dist / u_Vector::EarthRadius) * 180 / Pi;
  // The latitude offset is scaled by cos(Lat) and the longitude offset is not
  // widened by 1 / cos(Lat), unlike the zone outlines: the camera stands
  // straight back along its heading, nearer than Dist away. Google Earth
  // users know the views as they are, so they stay.
  const double cameraLat = lat - std::cos(heading) * dAng * std::cos(lat * Pi / 180);
  const double cameraLon = lon - std::sin(heading) * dAng;
  const double cameraAlt = alt + height;
  const double writtenHeading = NormalizeHeading(heading * 180 / Pi);

  const std::string label = "Camera " + std::string(name);
  WriteLine("  <Placemark>");
  WriteLine("    <name>" + label + "</name>");
  WriteLine("    <Camera id=\"" + label + "\">");
  WriteLine("        <altitudeMode>absolute</altitudeMode>");
  WriteLine("        <longitude>" + FormatFixed(cameraLon, 10, 6) + "</longitude>");
  WriteLine("        <latitude>" + FormatFixed(cameraLat, 10, 6) + "</latitude>");
  WriteLine("        <altitude>" + FormatFixed(cameraAlt, 6, 0) + "</altitude>");
  WriteLine("        <heading>" + FormatFixed(writtenHeading, 3, 0) + "</heading>");
  WriteLine("        <tilt>" + FormatFixed(tilt, 2, 0) + "</tilt>");
  WriteLine("        <roll>0</roll>");
  WriteLine("      </Camera>");
  WriteLine("  </Placemark>");
}

}  // namespace u_CameraView
