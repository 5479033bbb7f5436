// The Linux binding: the library's operations served by the built-in
// landscape engine.
#include "fpl/u_Condor_NaviconDLL.hpp"

#include <limits>
#include <optional>

#include "fpl/u_LandscapeEngine.hpp"

namespace u_Condor_NaviconDLL {

std::string NaviconFolder;

namespace {

// The landscape opened by the last successful LoadNavicon, until UnloadNavicon.
std::optional<u_LandscapeEngine::Landscape> OpenedLandscape;

constexpr double NoLandscape = std::numeric_limits<double>::quiet_NaN();

}  // namespace

bool LoadNavicon(const std::string& trnPath) {
  OpenedLandscape = u_LandscapeEngine::OpenLandscape(trnPath);
  return OpenedLandscape.has_value();
}

void UnloadNavicon() {
  OpenedLandscape.reset();
}

double GetMaxX() {
  return OpenedLandscape ? u_LandscapeEngine::MaxX(*OpenedLandscape) : NoLandscape;
}

double GetMaxY() {
  return OpenedLandscape ? u_LandscapeEngine::MaxY(*OpenedLandscape) : NoLandscape;
}

double XYToLon(float x, float y) {
  return OpenedLandscape ? u_LandscapeEngine::ToLatLon(*OpenedLandscape, x, y).Lon : NoLandscape;
}

double XYToLat(float x, float y) {
  return OpenedLandscape ? u_LandscapeEngine::ToLatLon(*OpenedLandscape, x, y).Lat : NoLandscape;
}

void Reset() {
  NaviconFolder.clear();
  OpenedLandscape.reset();
}

}  // namespace u_Condor_NaviconDLL
