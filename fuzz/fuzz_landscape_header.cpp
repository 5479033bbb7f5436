// The landscape header decoder: any bytes are decoded or refused, a decoded
// landscape keeps its promises (zone 1 to 60, a finite positive resolution),
// and converting its corners and any point (two doubles after the header)
// raises no sanitizer finding and gives a latitude within +-90 when finite.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>

#include "fpl/u_LandscapeEngine.hpp"

namespace {

void CheckPosition(const u_LandscapeEngine::Landscape& landscape, double x, double y) {
  const u_LandscapeEngine::LatLon position = u_LandscapeEngine::ToLatLon(landscape, x, y);
  if (std::isfinite(position.Lat) && std::fabs(position.Lat) > 90) {
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::optional<u_LandscapeEngine::Landscape> landscape =
      u_LandscapeEngine::DecodeHeader(bytes);
  if (!landscape) {
    return 0;
  }
  if (landscape->Zone < 1 || landscape->Zone > 60 || !std::isfinite(landscape->Resolution) ||
      !(landscape->Resolution > 0)) {
    std::abort();
  }
  CheckPosition(*landscape, 0, 0);
  CheckPosition(*landscape, u_LandscapeEngine::MaxX(*landscape),
                u_LandscapeEngine::MaxY(*landscape));
  if (size >= u_LandscapeEngine::HeaderSize + 16) {
    double point[2];
    std::memcpy(point, data + u_LandscapeEngine::HeaderSize, sizeof point);
    CheckPosition(*landscape, point[0], point[1]);
  }
  return 0;
}
