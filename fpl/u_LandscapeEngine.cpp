#include "fpl/u_LandscapeEngine.hpp"

#include <bit>
#include <cmath>
#include <fstream>
#include <limits>

#include <GeographicLib/Constants.hpp>
#include <GeographicLib/TransverseMercator.hpp>
#include <GeographicLib/UTMUPS.hpp>

#include "pipeline/u_Files.hpp"

namespace u_LandscapeEngine {

namespace {

constexpr double FalseEasting = 500000;     // metres
constexpr double FalseNorthingSouth = 1e7;  // metres, southern hemisphere only

std::uint32_t ReadUint32(std::string_view bytes, std::size_t offset) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[offset + i])) << (8 * i);
  }
  return value;
}

float ReadFloat32(std::string_view bytes, std::size_t offset) {
  return std::bit_cast<float>(ReadUint32(bytes, offset));
}

// The grid letter in capitals, or nullopt for a byte that is no letter A-Z.
std::optional<char> GridLetter(char byte) {
  if (byte >= 'a' && byte <= 'z') {
    return static_cast<char>(byte - ('a' - 'A'));
  }
  if (byte >= 'A' && byte <= 'Z') {
    return byte;
  }
  return std::nullopt;
}

// True when Easting and Northing (metres) lie in the range that UTM allows
// in the landscape's zone and hemisphere, as GeographicLib checks it (the
// zone's eastings and northings with 100 km to spare).
bool IsInUtmRange(const Landscape& landscape, double easting, double northing) {
  try {
    double lat = 0;
    double lon = 0;
    GeographicLib::UTMUPS::Reverse(static_cast<int>(landscape.Zone), !landscape.South, easting,
                                   northing, lat, lon);
    return true;
  } catch (const GeographicLib::GeographicErr&) {
    return false;
  }
}

// True when the grid that Landscape describes can be converted as a whole: at
// least one cell each way, a positive resolution, steps that are not zero, a
// size in metres that the library's single-precision parameters can carry,
// and both corners inside the UTM zone. Resolution and steps must be normal
// floats: a subnormal one turns the grid's metres into magnitudes that no
// projection can take.
bool IsUsable(const Landscape& landscape) {
  const bool finite =
      std::isfinite(landscape.RightEasting) && std::isfinite(landscape.BottomNorthing);
  const bool steps = std::isnormal(landscape.Resolution) && landscape.Resolution > 0 &&
                     std::isnormal(landscape.DeltaX) && std::isnormal(landscape.DeltaY);
  if (!finite || !steps || landscape.Width == 0 || landscape.Height == 0 || landscape.Zone < 1 ||
      landscape.Zone > 60) {
    return false;
  }
  constexpr double largestSingle = std::numeric_limits<float>::max();
  if (MaxX(landscape) > largestSingle || MaxY(landscape) > largestSingle) {
    return false;
  }
  const double leftEasting = static_cast<double>(landscape.RightEasting) +
                             static_cast<double>(landscape.Width) * landscape.DeltaX;
  const double topNorthing = static_cast<double>(landscape.BottomNorthing) +
                             static_cast<double>(landscape.Height) * landscape.DeltaY;
  return IsInUtmRange(landscape, landscape.RightEasting, landscape.BottomNorthing) &&
         IsInUtmRange(landscape, leftEasting, topNorthing);
}

}  // namespace

std::optional<Landscape> DecodeHeader(std::string_view bytes) {
  if (bytes.size() < HeaderSize) {
    return std::nullopt;
  }
  Landscape landscape;
  landscape.Width = ReadUint32(bytes, 0);
  landscape.Height = ReadUint32(bytes, 4);
  landscape.Resolution = ReadFloat32(bytes, 8);
  landscape.DeltaX = ReadFloat32(bytes, 12);
  landscape.DeltaY = ReadFloat32(bytes, 16);
  landscape.RightEasting = ReadFloat32(bytes, 20);
  landscape.BottomNorthing = ReadFloat32(bytes, 24);
  landscape.Zone = ReadUint32(bytes, 28);
  const std::optional<char> letter = GridLetter(bytes[32]);
  if (!letter) {
    return std::nullopt;
  }
  landscape.South = *letter == 'S' || *letter < 'N';
  if (!IsUsable(landscape)) {
    return std::nullopt;
  }
  return landscape;
}

std::optional<Landscape> OpenLandscape(const std::string& trnPath) {
  // Anything but a regular file (a FIFO would block the opening, a device
  // would never end) is no landscape.
  if (!u_Files::FileExists(trnPath)) {
    return std::nullopt;
  }
  std::ifstream in(trnPath, std::ios::binary);
  if (!in) {
    return std::nullopt;
  }
  std::string header(HeaderSize, '\0');
  in.read(header.data(), static_cast<std::streamsize>(header.size()));
  header.resize(static_cast<std::size_t>(in.gcount()));
  return DecodeHeader(header);
}

double MaxX(const Landscape& landscape) {
  return static_cast<double>(landscape.Width) * static_cast<double>(landscape.Resolution);
}

double MaxY(const Landscape& landscape) {
  return static_cast<double>(landscape.Height) * static_cast<double>(landscape.Resolution);
}

LatLon ToLatLon(const Landscape& landscape, double x, double y) {
  const double resolution = landscape.Resolution;
  const double easting = static_cast<double>(landscape.RightEasting) +
                         x * static_cast<double>(landscape.DeltaX) / resolution;
  const double northing = static_cast<double>(landscape.BottomNorthing) +
                          y * static_cast<double>(landscape.DeltaY) / resolution;
  // TransverseMercator rather than UTMUPS: UTMUPS refuses positions outside
  // the zone's bounds by throwing, while a flight plan may place a turnpoint
  // anywhere.
  const double centralMeridian = 6.0 * static_cast<double>(landscape.Zone) - 183.0;
  const double falseNorthing = landscape.South ? FalseNorthingSouth : 0.0;
  LatLon position;
  GeographicLib::TransverseMercator::UTM().Reverse(centralMeridian, easting - FalseEasting,
                                                   northing - falseNorthing, position.Lat,
                                                   position.Lon);
  return position;
}

}  // namespace u_LandscapeEngine
