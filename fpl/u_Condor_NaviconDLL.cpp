// The Linux binding: the library's operations served by the built-in
// landscape engine.
#include "fpl/u_Condor_NaviconDLL.hpp"

#include <bit>
#include <cstdint>
#include <limits>
#include <optional>

#include "fpl/u_LandscapeEngine.hpp"

namespace u_Condor_NaviconDLL {

std::string NaviconFolder;

namespace {

// The landscape opened by the last successful LoadNavicon, until UnloadNavicon.
std::optional<u_LandscapeEngine::Landscape> OpenedLandscape;

constexpr double NoLandscape = std::numeric_limits<double>::quiet_NaN();

// The last point converted in OpenedLandscape and its position: the reader
// asks for the longitude and then the latitude of each point, and the
// projection gives both at once.
struct Conversion {
  std::uint32_t XBits;
  std::uint32_t YBits;
  u_LandscapeEngine::LatLon Position;
};
std::optional<Conversion> LastConversion;

// REQUIRES: OpenedLandscape holds a landscape.
u_LandscapeEngine::LatLon Convert(float x, float y) {
  const std::uint32_t xBits = std::bit_cast<std::uint32_t>(x);
  const std::uint32_t yBits = std::bit_cast<std::uint32_t>(y);
  if (!LastConversion || LastConversion->XBits != xBits || LastConversion->YBits != yBits) {
    LastConversion = Conversion{xBits, yBits, u_LandscapeEngine::ToLatLon(*OpenedLandscape, x, y)};
  }
  return LastConversion->Position;
}

}  // namespace

bool LoadNavicon(const std::string& trnPath) {
  LastConversion.reset();
  OpenedLandscape = u_LandscapeEngine::OpenLandscape(trnPath);
  return OpenedLandscape.has_value();
}

void UnloadNavicon() {
  LastConversion.reset();
  OpenedLandscape.reset();
}

double GetMaxX() {
  return OpenedLandscape ? u_LandscapeEngine::MaxX(*OpenedLandscape) : NoLandscape;
}

double GetMaxY() {
  return OpenedLandscape ? u_LandscapeEngine::MaxY(*OpenedLandscape) : NoLandscape;
}

double XYToLon(float x, float y) {
  return OpenedLandscape ? Convert(x, y).Lon : NoLandscape;
}

double XYToLat(float x, float y) {
  return OpenedLandscape ? Convert(x, y).Lat : NoLandscape;
}

void Reset() {
  NaviconFolder.clear();
  LastConversion.reset();
  OpenedLandscape.reset();
}

}  // namespace u_Condor_NaviconDLL
