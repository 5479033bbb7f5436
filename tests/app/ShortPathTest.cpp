/*
 * Checks ShortPath on a table of Windows and POSIX paths. Each path is shown as its root (a drive,
 * a UNC server and share, or one separator), then the style's separator, three dots, a separator
 * and the last nonempty name. The table pins the edges: a trailing separator is skipped, a bare
 * root or an empty path leaves nothing after the dots, a name with no root gets a single
 * separator, and a separator of the other style counts as part of the name.
 */
#include "app/u_ShortPath.hpp"

#include <gtest/gtest.h>

namespace {

using u_ShortPath::PathStyle;
using u_ShortPath::ShortPath;

TEST(ShortPath, AbbreviatesToDrivePlusLastName) {
  struct Case {
    PathStyle style;
    const char* path;
    const char* shown;
  };
  const Case cases[] = {
      {PathStyle::Windows, R"(C:\Program Files\Condor)", R"(C:\...\Condor)"},
      {PathStyle::Windows, R"(C:\Program Files\Condor\FlightPlans\task1.fpl)",
       R"(C:\...\task1.fpl)"},
      {PathStyle::Windows, R"(C:\Program Files\Condor\)", R"(C:\...\Condor)"},
      {PathStyle::Windows, R"(C:\)", R"(C:\...\)"},
      {PathStyle::Windows, R"(C:\Condor)", R"(C:\...\Condor)"},
      {PathStyle::Windows, R"(C:task1.fpl)", R"(C:\...\task1.fpl)"},
      {PathStyle::Windows, R"(\\server\share\plans\task1.fpl)", R"(\\server\share\...\task1.fpl)"},
      {PathStyle::Windows, R"(\\server\share)", R"(\\server\share\...\share)"},
      {PathStyle::Windows, "task1.fpl", R"(\...\task1.fpl)"},
      {PathStyle::Windows, "/home/ann/task1.fpl", R"(\...\/home/ann/task1.fpl)"},
      {PathStyle::Windows, "", R"(\...\)"},
      {PathStyle::Posix, "/home/ann/Condor/", "/.../Condor"},
      {PathStyle::Posix, "/home/ann/Condor/FlightPlans/task1.fpl", "/.../task1.fpl"},
      {PathStyle::Posix, "/", "/.../"},
      {PathStyle::Posix, "//", "/.../"},
      {PathStyle::Posix, "task1.fpl", "/.../task1.fpl"},
      {PathStyle::Posix, R"(C:\Condor)", R"(/.../C:\Condor)"},
      {PathStyle::Posix, "", "/.../"},
      {PathStyle::Posix, "/home/ann/W\xC3\xB6rthersee/", "/.../W\xC3\xB6rthersee"},
  };
  for (const Case& c : cases) {
    // The table rows have no names, so SCOPED_TRACE puts the input path into any failure message.
    SCOPED_TRACE(c.path);
    EXPECT_EQ(ShortPath(c.path, c.style), c.shown);
  }
}

}  // namespace
