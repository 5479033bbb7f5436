// The Windows file-system queries, through the "A" functions so that a path
// in the ANSI code page reaches the file system as the user's programs see it.
#include <windows.h>

#include "pipeline/u_Files.hpp"

namespace u_Files {

bool FileExists(const std::string& path) {
  const DWORD attributes = ::GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

std::string ResolveNoCase(const std::string& base, const std::vector<std::string>& components) {
  std::string path = base;
  for (const std::string& component : components) {
    path += PathSeparator + component;
  }
  return path;
}

}  // namespace u_Files
