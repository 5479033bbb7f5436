#include "support/TestSupport.hpp"

#include <cstdlib>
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
