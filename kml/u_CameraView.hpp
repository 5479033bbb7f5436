// Camera placemarks: per turnpoint, a placemark that holds only a KML camera
// standing back from the turnpoint and looking at it along a heading.
#pragma once

#include <string_view>

namespace u_CameraView {

// Degrees brought into [0, 360) by steps of 360 (360 itself becomes 0); a
// value a hair below 0 may come out as 360 through rounding.
// REQUIRES: |Degrees| well below 1e15, so that the steps stay few. Never throws.
double NormalizeHeading(double degrees);

// Writes the twelve lines of the camera placemark "Camera " + Name for a
// turnpoint at Lat, Lon (degrees) and Alt (metres). The camera stands Range
// (km, straight line) back from the turnpoint, opposite Heading (radians
// clockwise from north), its line of sight Tilt (degrees) from the vertical.
// Name is written as given: the caller escapes it.
// REQUIRES: u_KmlText::KmlFile is set. Throws whatever the sink throws.
void WriteCamera(std::string_view name, double lat, double lon, double alt, double heading,
                 double range, double tilt);

}  // namespace u_CameraView
