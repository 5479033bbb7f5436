// The display form of a path: what the edit boxes of the main window show
// while they do not have the focus. Display only; a path is always used and
// stored in full.
#pragma once

#include <string>
#include <string_view>

namespace u_ShortPath {

// The two ways of writing a path: Windows (separator "\", a drive "C:" or a
// share "\\server\share" in front) and POSIX (separator "/", no drive part).
enum class PathStyle { Windows, Posix };

// The style of the platform the program runs on.
#ifdef _WIN32
inline constexpr PathStyle NativeStyle = PathStyle::Windows;
#else
inline constexpr PathStyle NativeStyle = PathStyle::Posix;
#endif

// The drive part, the separator, "...", the separator and the name part of
// Path, after one trailing separator is removed:
//   C:\Program Files\Condor\        ->  C:\...\Condor
//   \\server\share\plans\task1.fpl  ->  \\server\share\...\task1.fpl
//   /home/ann/Condor/               ->  /.../Condor
//   (empty)                         ->  \...\  or  /.../
// The name part is everything after the last separator (after the last "\"
// or ":" in the Windows style). Never throws but for lack of memory.
std::string ShortPath(std::string_view path, PathStyle style = NativeStyle);

}  // namespace u_ShortPath
