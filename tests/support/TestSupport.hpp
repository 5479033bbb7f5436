// Helpers for the test suites: the reset of all shared conversion state and
// scratch folders that clean up after themselves.
#pragma once

#include <bit>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace test_support {

// Puts every unit's shared state back to its start-up values.
void ResetSharedState();

// Whole contents of a file as bytes; fails the calling test when unreadable.
std::string ReadFile(const std::filesystem::path& path);

// Writes Bytes to Path exactly (no newline translation), creating folders.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

// A fresh empty folder under the system's temporary folder, removed with
// everything in it when the object goes away.
class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  // Path() / Name as a string.
  std::string operator/(std::string_view name) const;

 private:
  std::filesystem::path path_;
};

// The fields of a landscape's .trn header. The defaults describe a 100 x 80
// grid of 90 m cells whose bottom-right corner lies on the central meridian of
// zone 32, 5000 km north of the equator.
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

// The 36 header bytes, little-endian; the grid letter is followed by three NULs.
std::string EncodeTrnHeader(const TrnHeader& header);

// The header of the bundled example landscape Julian: 200 x 150 km in UTM
// zone 33T, its bottom-right corner at 600000 E 5050000 N.
TrnHeader JulianHeader();

// One turnpoint of a flight plan fixture, its values as the file spells them.
struct FplTurnpoint {
  std::string name;
  std::string x = "100000";
  std::string y = "75000";
  std::string z = "500";
  std::string radius = "3000";
  std::string angle = "360";
  std::string width = "0";
  std::string height = "0";
};

// Flight plan text (CRLF lines) with section [Task]: Landscape, Count = the
// number of turnpoints (takeoff included), then each turnpoint's keys.
std::string FlightPlanText(std::string_view landscape, const std::vector<FplTurnpoint>& turnpoints);

// A Condor folder under Root: NaviCon.dll and, for each name,
// Landscapes/<name>/<name>.trn holding Header.
void MakeCondorFolder(const std::filesystem::path& root, const std::vector<std::string>& landscapes,
                      const TrnHeader& header = JulianHeader());

// Fixture base: every test starts from the start-up state.
class SharedStateTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetSharedState(); }
  void TearDown() override { ResetSharedState(); }
};

}  // namespace test_support
