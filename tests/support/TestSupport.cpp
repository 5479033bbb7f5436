#include "support/TestSupport.hpp"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

#include "fpl/u_Condor_FPL.hpp"
#include "fpl/u_Condor_NaviconDLL.hpp"
#include "kml/u_MakeKML.hpp"
#include "pipeline/u_GenericTask.hpp"

namespace test_support {

void ResetSharedState() {
  u_GenericTask::Reset();
  u_Condor_FPL::Reset();
  u_Condor_NaviconDLL::Reset();
  u_MakeKML::Reset();
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in.good()) << "cannot read " << path;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
  if (path.has_parent_path()) {
    std::filesystem::create_directories(path.parent_path());
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  EXPECT_TRUE(out.good()) << "cannot write " << path;
}

std::string TrnHeader::Bytes() const {
  std::string bytes;
  const auto put = [&](auto value) {
    std::uint32_t raw = 0;
    static_assert(sizeof(value) == sizeof(raw));
    std::memcpy(&raw, &value, sizeof(raw));
    for (int i = 0; i < 4; ++i) {
      bytes += static_cast<char>((raw >> (8 * i)) & 0xFF);
    }
  };
  put(width);
  put(height);
  put(resolution);
  put(deltaX);
  put(deltaY);
  put(rightEasting);
  put(bottomNorthing);
  put(zone);
  bytes += letter;
  bytes.append(3, '\0');
  return bytes;
}

std::string FlightPlanText(std::string_view landscape,
                           const std::vector<FplTurnpoint>& turnpoints) {
  std::string text = "[Version]\r\nCondor version=2.2\r\n\r\n[Task]\r\nLandscape=";
  text += landscape;
  text += "\r\nCount=" + std::to_string(turnpoints.size()) + "\r\n";
  for (std::size_t i = 0; i < turnpoints.size(); ++i) {
    const FplTurnpoint& tp = turnpoints[i];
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
  WriteFile(root / "NaviCon.dll", "placeholder");
  for (const std::string& name : landscapes) {
    WriteFile(root / "Landscapes" / name / (name + ".trn"), header.Bytes());
  }
}

ScratchDir::ScratchDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "tasklume-test-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    ADD_FAILURE() << "cannot create a scratch folder from " << pattern;
  }
  path_ = pattern;
}

ScratchDir::~ScratchDir() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string ScratchDir::operator/(std::string_view name) const {
  return (path_ / name).string();
}

}  // namespace test_support
