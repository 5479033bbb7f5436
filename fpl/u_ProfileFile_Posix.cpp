// The profile file on systems without the profile functions: u_ProfileIni,
// over the file read and indexed once.
#include "fpl/u_ProfileFile.hpp"

#include "fpl/u_ProfileIni.hpp"

namespace u_ProfileFile {

static_assert(MaxValueLength == u_ProfileIni::MaxValueLength);

struct ProfileFile::Source {
  u_ProfileIni::Profile profile;
};

ProfileFile::ProfileFile(const std::string& fileName)
    : source_(std::make_unique<Source>(Source{u_ProfileIni::ReadProfile(fileName)})) {}

ProfileFile::~ProfileFile() = default;

std::string ProfileFile::GetString(std::string_view section, std::string_view key) const {
  return u_ProfileIni::GetString(source_->profile, section, key);
}

int ProfileFile::GetInt(std::string_view section, std::string_view key, int defaultValue) const {
  return u_ProfileIni::GetInt(source_->profile, section, key, defaultValue);
}

}  // namespace u_ProfileFile
