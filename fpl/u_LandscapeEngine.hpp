// The landscape engine: reads a Condor landscape's grid from the header of its
// .trn file and turns grid X/Y into latitude and longitude through UTM on the
// WGS 84 ellipsoid. It serves the landscape coordinate library's operations on
// systems where the simulator's own library cannot be loaded.
//
// The header is the first 36 bytes of the .trn file, little-endian: width and
// height of the grid (uint32), resolution, deltaX, deltaY, the easting and the
// northing of the bottom-right corner (float32, metres), the UTM zone (uint32)
// and the grid letter (char[4], first byte used).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace u_LandscapeEngine {

// Size of the .trn header, bytes.
inline constexpr std::size_t HeaderSize = 36;

// One landscape's grid, as its header describes it.
struct Landscape {
  std::uint32_t Width = 0;   // grid columns
  std::uint32_t Height = 0;  // grid rows
  float Resolution = 0;      // metres per grid cell; positive
  float DeltaX = 0;          // metres; negative: X grows westward
  float DeltaY = 0;          // metres
  float RightEasting = 0;    // UTM easting of the bottom-right corner, metres
  float BottomNorthing = 0;  // UTM northing of the bottom-right corner, metres
  std::uint32_t Zone = 0;    // UTM zone, 1..60
  bool South = false;        // southern hemisphere (false northing 10000000 m)
};

// The landscape that the header Bytes describes; nullopt unless the header
// describes a usable grid as a whole: at least HeaderSize bytes; width and
// height at least 1; resolution positive; resolution, deltaX and deltaY
// finite, not zero and not subnormal; the size in metres (MaxX, MaxY) within
// the float range; zone 1..60; a grid letter A-Z in either case; and both
// corners, (0, 0) and (MaxX, MaxY), inside the eastings and northings that
// UTM allows in that zone and hemisphere (GeographicLib's limits: easting 0 to
// 1000 km, northing -9100 to 9600 km north, 900 to 19600 km south).
// Bytes beyond HeaderSize are ignored. Hemisphere from the grid letter: "S"
// and the letters below "N" are south, all others north. Never throws.
std::optional<Landscape> DecodeHeader(std::string_view bytes);

// The landscape whose .trn file is TrnPath; nullopt when TrnPath is not a
// regular file (a FIFO or device is never opened), cannot be read, or its
// header is refused by DecodeHeader. Never throws.
std::optional<Landscape> OpenLandscape(const std::string& trnPath);

// Width and height of the landscape, metres (grid size times resolution).
double MaxX(const Landscape& landscape);
double MaxY(const Landscape& landscape);

// A position in decimal degrees, north and east positive.
struct LatLon {
  double Lat = 0;
  double Lon = 0;
};

// The position of the landscape point X, Y (metres; (0, 0) is the bottom-right
// corner). Any X and Y are accepted, also far outside the landscape or its UTM
// zone, where the transverse Mercator series still gives a position, if a less
// accurate one. Never throws.
LatLon ToLatLon(const Landscape& landscape, double x, double y);

}  // namespace u_LandscapeEngine
