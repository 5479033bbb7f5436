// The profile file on Windows: the system's own profile functions, each call
// given the file's full path.
#include <windows.h>

#include "fpl/u_ProfileFile.hpp"

namespace u_ProfileFile {

namespace {

// The functions fill a buffer of this many bytes, the terminating NUL
// included.
constexpr DWORD ValueBufferSize = MaxValueLength + 1;

// FileName made absolute against the current folder; FileName itself when
// the system cannot do that.
std::string FullPath(const std::string& fileName) {
  std::string full(MAX_PATH, '\0');
  DWORD length =
      ::GetFullPathNameA(fileName.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
  if (length >= full.size()) {
    full.resize(length);
    length = ::GetFullPathNameA(fileName.c_str(), length, full.data(), nullptr);
  }
  if (length == 0 || length >= full.size()) {
    return fileName;
  }
  full.resize(length);
  return full;
}

}  // namespace

struct ProfileFile::Source {
  std::string fullPath;
};

ProfileFile::ProfileFile(const std::string& fileName)
    : source_(std::make_unique<Source>(Source{FullPath(fileName)})) {}

ProfileFile::~ProfileFile() = default;

std::string ProfileFile::GetString(std::string_view section, std::string_view key) const {
  char value[ValueBufferSize];
  const DWORD length =
      ::GetPrivateProfileStringA(std::string(section).c_str(), std::string(key).c_str(), "", value,
                                 ValueBufferSize, source_->fullPath.c_str());
  return std::string(value, length);
}

int ProfileFile::GetInt(std::string_view section, std::string_view key, int defaultValue) const {
  // The function's UINT carries the signed value that it read.
  return static_cast<int>(::GetPrivateProfileIntA(std::string(section).c_str(),
                                                  std::string(key).c_str(), defaultValue,
                                                  source_->fullPath.c_str()));
}

}  // namespace u_ProfileFile
