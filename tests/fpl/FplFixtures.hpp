// Fixtures for the flight plan import tests: landscape headers as the
// simulator writes them, and a Condor folder holding them.
#pragma once

#include <bit>
#include <cstdint>
#include <string>

#include "support/TestSupport.hpp"

namespace fpl_fixtures {

// The fields of a .trn header. The defaults describe a 100 x 80 grid of 90 m
// cells whose bottom-right corner lies on the central meridian of zone 32,
// 5000 km north of the equator.
struct TrnHeader {
  std::uint32_t Width = 100;
  std::uint32_t Height = 80;
  float Resolution = 90;
  float DeltaX = -90;
  float DeltaY = 90;
  float RightEasting = 500000;
  float BottomNorthing = 5000000;
  std::uint32_t Zone = 32;
  char GridLetter = 'T';
};

inline void AppendUint32(std::string& bytes, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) {
    bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
  }
}

inline void AppendFloat32(std::string& bytes, float value) {
  AppendUint32(bytes, std::bit_cast<std::uint32_t>(value));
}

// The 36 header bytes, little-endian; the grid letter is followed by three NULs.
inline std::string EncodeTrnHeader(const TrnHeader& header) {
  std::string bytes;
  AppendUint32(bytes, header.Width);
  AppendUint32(bytes, header.Height);
  AppendFloat32(bytes, header.Resolution);
  AppendFloat32(bytes, header.DeltaX);
  AppendFloat32(bytes, header.DeltaY);
  AppendFloat32(bytes, header.RightEasting);
  AppendFloat32(bytes, header.BottomNorthing);
  AppendUint32(bytes, header.Zone);
  bytes.push_back(header.GridLetter);
  bytes.append(3, '\0');
  return bytes;
}

// Writes CondorFolder/landscapes/Name/Name.trn holding Header.
inline void WriteLandscape(const std::string& condorFolder, const std::string& name,
                           const TrnHeader& header = {}) {
  test_support::WriteFile(condorFolder + "/landscapes/" + name + "/" + name + ".trn",
                          EncodeTrnHeader(header));
}

}  // namespace fpl_fixtures
