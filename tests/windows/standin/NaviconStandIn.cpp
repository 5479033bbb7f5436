// A stand-in for the simulator's landscape library, for the tests of the
// Windows binding: the five exports under their undecorated names, stdcall,
// single-precision results, over a mapping simple enough to check by hand.
//
// NaviConInit reads the 36-byte header of a .trn file (width and height of the
// grid and the resolution at its start, the UTM zone at byte 28) and refuses
// a missing or shorter file, a resolution that is not positive and a zone
// outside 1..60. The open landscape then answers:
//   GetMaxX = width * resolution, GetMaxY = height * resolution (metres)
//   XYToLon(x, y) = central meridian of the zone - x / 65536 (degrees)
//   XYToLat(x, y) = 45 + y / 65536 (degrees)
// For whole-metre positions below 2^20 these values are exact in single
// precision, so the expected KML can be written down in decimals.
//
// Built with STANDIN_WITHOUT_XYTOLAT, the library lacks the export XYToLat.
#include <cstdint>
#include <cstdio>
#include <cstring>

extern "C" {
__declspec(dllexport) std::uint32_t __stdcall NaviConInit(const char* trnPath);
__declspec(dllexport) float __stdcall GetMaxX();
__declspec(dllexport) float __stdcall GetMaxY();
__declspec(dllexport) float __stdcall XYToLon(float x, float y);
#ifndef STANDIN_WITHOUT_XYTOLAT
__declspec(dllexport) float __stdcall XYToLat(float x, float y);
#endif
}

namespace {

struct OpenLandscape {
  std::uint32_t Width = 0;
  std::uint32_t Height = 0;
  float Resolution = 0;
  std::uint32_t Zone = 0;
};

OpenLandscape Landscape;

constexpr float Scale = 65536.0F;

}  // namespace

// The simulator's library answers with a one-byte Boolean and leaves the rest
// of the register as it happens to be; this one fills it with a pattern, so
// that a caller that looks at more than the lowest byte is caught.
std::uint32_t __stdcall NaviConInit(const char* trnPath) {
  constexpr std::uint32_t untouched = 0xA5A5A500U;
  unsigned char header[36];
  std::FILE* file = std::fopen(trnPath, "rb");
  if (file == nullptr) {
    return untouched;
  }
  const std::size_t read = std::fread(header, 1, sizeof header, file);
  std::fclose(file);
  if (read != sizeof header) {
    return untouched;
  }
  OpenLandscape opened;
  std::memcpy(&opened.Width, header, 4);
  std::memcpy(&opened.Height, header + 4, 4);
  std::memcpy(&opened.Resolution, header + 8, 4);
  std::memcpy(&opened.Zone, header + 28, 4);
  if (!(opened.Resolution > 0) || opened.Zone < 1 || opened.Zone > 60) {
    return untouched;
  }
  Landscape = opened;
  return untouched | 1U;
}

float __stdcall GetMaxX() {
  return static_cast<float>(Landscape.Width) * Landscape.Resolution;
}

float __stdcall GetMaxY() {
  return static_cast<float>(Landscape.Height) * Landscape.Resolution;
}

float __stdcall XYToLon(float x, float /*y*/) {
  return static_cast<float>(static_cast<int>(Landscape.Zone) * 6 - 183) - x / Scale;
}

#ifndef STANDIN_WITHOUT_XYTOLAT
float __stdcall XYToLat(float /*x*/, float y) {
  return 45.0F + y / Scale;
}
#endif
