/*
 * Shared helpers for the test suites. ResetSharedState resets conversion state that persists
 * between tests. ReadFile and WriteFile move exact bytes in binary mode. EncodeTrnHeader,
 * FlightPlanText and MakeCondorFolder build the fixtures a conversion reads: a landscape header, a
 * flight plan and a Condor folder. ScratchDir gives each test its own temporary folder and removes
 * it afterwards.
 */
#include "support/TestSupport.hpp"

#include <fstream>
#include <iterator>
#include <random>

#include "fpl/u_Condor_FPL.hpp"
#include "fpl/u_Condor_NaviconDLL.hpp"
#include "kml/u_MakeKML.hpp"
#include "pipeline/u_GenericTask.hpp"

namespace test_support {

// SharedStateTest calls this in both SetUp and TearDown, so a test neither sees nor leaves state
// from another.
void ResetSharedState() {
  u_GenericTask::Reset();
  u_Condor_FPL::Reset();
  u_Condor_NaviconDLL::Reset();
  u_MakeKML::Reset();
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  // This is a non-fatal check: the test goes on, and an unreadable file reads as an empty string.
  EXPECT_TRUE(in.good()) << "cannot read " << path;
  // Stream-buffer iterators copy every byte, CR and NUL included, with no formatting.
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
  // A bare file name has no parent, so in that case no folder is created.
  if (path.has_parent_path()) {
    std::filesystem::create_directories(path.parent_path());
  }
  // trunc drops any earlier content, so the file ends up holding exactly these bytes.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  EXPECT_TRUE(out.good()) << "cannot write " << path;
}

std::string EncodeTrnHeader(const TrnHeader& header) {
  std::string bytes;
  // Appends the value least significant byte first; for example, 2000 (0x7D0) becomes D0 07 00 00.
  const auto append = [&](std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
      bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
  };
  append(header.Width);
  append(header.Height);
  // bit_cast stores the float's own 32-bit pattern, so each float field takes four bytes like the
  // integer fields.
  append(std::bit_cast<std::uint32_t>(header.Resolution));
  append(std::bit_cast<std::uint32_t>(header.DeltaX));
  append(std::bit_cast<std::uint32_t>(header.DeltaY));
  append(std::bit_cast<std::uint32_t>(header.RightEasting));
  append(std::bit_cast<std::uint32_t>(header.BottomNorthing));
  append(header.Zone);
  bytes.push_back(header.GridLetter);
  // Eight four-byte fields plus the letter and three NULs make the 36-byte header.
  bytes.append(3, '\0');
  return bytes;
}

TrnHeader JulianHeader() {
  return {.Width = 2000,
          .Height = 1500,
          .Resolution = 100,
          .DeltaX = -100,
          .DeltaY = 100,
          .RightEasting = 600000,
          .BottomNorthing = 5050000,
          .Zone = 33,
          .GridLetter = 'T'};
}

std::string FlightPlanText(std::string_view landscape,
                           const std::vector<FplTurnpoint>& turnpoints) {
  // Lines end in CR LF.
  std::string text = "[Version]\r\nCondor version=2.2\r\n\r\n[Task]\r\nLandscape=";
  text += landscape;
  // Count is the number of turnpoints passed in, so the takeoff point must be among them.
  text += "\r\nCount=" + std::to_string(turnpoints.size()) + "\r\n";
  for (std::size_t i = 0; i < turnpoints.size(); ++i) {
    const FplTurnpoint& tp = turnpoints[i];
    // Key suffixes count from 0 in the order of the vector.
    const std::string n = std::to_string(i);
    text += "TPName" + n + "=" + tp.name + "\r\n";
    text += "TPPosX" + n + "=" + tp.x + "\r\n";
    text += "TPPosY" + n + "=" + tp.y + "\r\n";
    text += "TPPosZ" + n + "=" + tp.z + "\r\n";
    text += "TPRadius" + n + "=" + tp.radius + "\r\n";
    text += "TPAngle" + n + "=" + tp.angle + "\r\n";
    text += "TPWidth" + n + "=" + tp.width + "\r\n";
    text += "TPHeight" + n + "=" + tp.height + "\r\n";
  }
  return text;
}

void MakeCondorFolder(const std::filesystem::path& root, const std::vector<std::string>& landscapes,
                      const TrnHeader& header) {
  // Only the file's presence matters here; its bytes are not a loadable library.
  WriteFile(root / "NaviCon.dll", "placeholder");
  for (const std::string& name : landscapes) {
    // Each landscape gets a folder and a lowercase .trn file that both carry its name.
    WriteFile(root / "Landscapes" / name / (name + ".trn"), EncodeTrnHeader(header));
  }
}

// A new folder of a random name; create_directory reports whether it made
// the folder, so two tests never share one.
ScratchDir::ScratchDir() {
  // Supplies the random folder names, one draw per attempt.
  std::random_device random;
  const std::filesystem::path temporary = std::filesystem::temp_directory_path();
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::filesystem::path candidate =
        temporary / ("tasklume-test-" + std::to_string(random()));
    std::error_code error;
    // The error_code overload reports failure as false instead of throwing, so a name that already
    // exists just moves on to the next attempt.
    if (std::filesystem::create_directory(candidate, error)) {
      path_ = candidate;
      return;
    }
  }
  // After 100 failed attempts path_ stays empty and the test is marked failed but keeps running.
  ADD_FAILURE() << "cannot create a scratch folder in " << temporary;
}

ScratchDir::~ScratchDir() {
  std::error_code ignored;
  // Errors are swallowed so the destructor never throws; an empty path_ after a failed constructor
  // removes nothing.
  std::filesystem::remove_all(path_, ignored);
}

// Returns a string rather than a path, for helpers and fixtures that take std::string.
std::string ScratchDir::operator/(std::string_view name) const {
  return (path_ / name).string();
}

}  // namespace test_support
