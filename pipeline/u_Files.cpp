/*
 * Answers the file queries through std::filesystem with error codes instead of exceptions;
 * ResolveNoCase walks the components one folder deeper at a time, letting MatchEntry pick the
 * case-insensitive match in each folder.
 */
#include "pipeline/u_Files.hpp"

#include <filesystem>
#include <system_error>

#include "pipeline/u_Text.hpp"

namespace u_Files {

namespace {

namespace fs = std::filesystem;

// The name of the entry of Folder that matches Name without regard to case,
// or Name itself when none does.
std::string MatchEntry(const fs::path& folder, const std::string& name) {
  std::error_code error;
  // An exact match wins and spares the scan of the folder.
  if (fs::exists(folder / name, error)) {
    return name;
  }
  std::string best;
  // A folder that cannot be read sets Error and ends the scan, so Name comes back as written.
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::string candidate = it->path().filename().string();
    // The smallest name in byte order wins, so "LANDSCAPES" beats "Landscapes" whatever order the
    // folder lists them in.
    if (u_Text::EqualNoCase(candidate, name) && (best.empty() || candidate < best)) {
      best = candidate;
    }
  }
  return best.empty() ? name : best;
}

}  // namespace

bool FileExists(const std::string& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

std::optional<std::uintmax_t> FileSize(const std::string& path) {
  if (!FileExists(path)) {
    return std::nullopt;
  }
  std::error_code error;
  const std::uintmax_t size = fs::file_size(path, error);
  if (error) {
    return std::nullopt;
  }
  return size;
}

bool SameFile(const std::string& a, const std::string& b) {
  std::error_code error;
  return fs::equivalent(a, b, error) && !error;
}

std::string ResolveNoCase(const std::string& base, const std::vector<std::string>& components) {
  std::string path = base;
  bool resolving = true;
  for (const std::string& component : components) {
    const std::string name = resolving ? MatchEntry(path, component) : component;
    std::error_code error;
    // Once a component does not exist, the later ones are kept as written, since there is no
    // folder to search.
    resolving = resolving && fs::exists(fs::path(path) / name, error);
    path += "/" + name;
  }
  return path;
}

}  // namespace u_Files
