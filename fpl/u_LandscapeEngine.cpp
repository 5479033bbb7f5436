#include "fpl/u_LandscapeEngine.hpp"

#include <bit>
#include <cmath>
#include <fstream>

#include <GeographicLib/TransverseMercator.hpp>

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

bool IsSouth(char gridLetter) {
  const unsigned char letter = static_cast<unsigned char>(gridLetter);
  const unsigned char upper = (letter >= 'a' && letter <= 'z') ? letter - ('a' - 'A') : letter;
  return upper == 'S' || upper < 'N';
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
  landscape.South = IsSouth(bytes[32]);
  const bool finite = std::isfinite(landscape.Resolution) && std::isfinite(landscape.DeltaX) &&
                      std::isfinite(landscape.DeltaY) && std::isfinite(landscape.RightEasting) &&
                      std::isfinite(landscape.BottomNorthing);
  if (!finite || !(landscape.Resolution > 0) || landscape.Zone < 1 || landscape.Zone > 60) {
    return std::nullopt;
  }
  return landscape;
}

std::optional<Landscape> OpenLandscape(const std::string& trnPath) {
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
