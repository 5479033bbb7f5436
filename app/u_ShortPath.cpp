/*
 * Builds the short display form of a path by joining its drive part, a fixed ellipsis between
 * separators and its last name. WindowsDrivePart finds the drive part, in the Windows style only.
 */
#include "app/u_ShortPath.hpp"

namespace u_ShortPath {

namespace {

// "C:" of a path on a drive, "\\server\share" of a path on a share, else
// nothing.
std::string_view WindowsDrivePart(std::string_view path) {
  if (path.size() >= 2 && path[1] == ':') {
    return path.substr(0, 2);
  }
  if (path.starts_with("\\\\")) {
    const std::size_t serverEnd = path.find('\\', 2);
    if (serverEnd == std::string_view::npos) {
      // "\\server" with no separator after the server name is all drive part.
      return path;
    }
    // When no separator follows the share, find returns npos and substr takes the whole rest, so
    // "\\server\share" gives itself.
    return path.substr(0, path.find('\\', serverEnd + 1));
  }
  return {};
}

}  // namespace

std::string ShortPath(std::string_view path, PathStyle style) {
  const char separator = style == PathStyle::Windows ? '\\' : '/';
  if (!path.empty() && path.back() == separator) {
    path.remove_suffix(1);
  }
  const std::string_view drive = style == PathStyle::Windows ? WindowsDrivePart(path) : "";
  const std::string_view nameEnds = style == PathStyle::Windows ? "\\:" : "/";
  const std::size_t last = path.find_last_of(nameEnds);
  const std::string_view name = last == std::string_view::npos ? path : path.substr(last + 1);

  std::string result(drive);
  result += separator;
  result += "...";
  result += separator;
  result += name;
  return result;
}

}  // namespace u_ShortPath
