// Task folders: what the body holds for a task, zone by zone.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "KmlTestSupport.hpp"
#include "kml/u_TaskFolders.hpp"
#include "support/TestSupport.hpp"

namespace {

using kml_test::Turnpoint;

// Each test here sets the global task in u_GenericTask, directly or through kml_test::SetTask,
// before calling WriteTaskFolders, so the tests run under the shared-state fixture.
class TaskFoldersTest : public test_support::SharedStateTest {};

// The next search starts one character after the previous match, so overlapping matches all count,
// e.g. "aa" in "aaa" gives 2.
std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

// The coordinate lines of the zone placemark named Name.
std::vector<std::string> ZoneOutline(const std::vector<std::string>& lines,
                                     const std::string& name) {
  // Searching only after the Zones folder line keeps a waypoint placemark of the same name from
  // matching. The indentation of four and six spaces must equal the writer's exactly, or nothing
  // is found.
  const auto zones = std::find(lines.begin(), lines.end(), "<name>Zones</name>");
  auto at = std::find(zones, lines.end(), "    <name>" + name + "</name>");
  at = std::find(at, lines.end(), "      <coordinates>");
  const auto end = std::find(at, lines.end(), "      </coordinates>");
  // When any marker is missing the result is empty; otherwise it holds only the lines between the
  // opening and closing coordinates tags.
  return at == lines.end() ? std::vector<std::string>{} : std::vector<std::string>(at + 1, end);
}

TEST_F(TaskFoldersTest, WritesNothingWhileTheTaskIsNotValid) {
  u_GenericTask::Tasks = kml_test::FullTask();
  // A complete task is present, so empty output can come only from the TaskValid flag.
  u_GenericTask::TaskValid = false;
  kml_test::CapturedOutput out;
  u_TaskFolders::WriteTaskFolders();
  EXPECT_EQ(out.Text(), "");
}

TEST_F(TaskFoldersTest, EscapesTheNameInWaypointZoneAndCamera) {
  kml_test::SetTask(
      {Turnpoint("A&B <\"x'>", 46, 14, 500, 1, 360), Turnpoint("B", 46.1, 14, 500, 1, 360)});
  kml_test::CapturedOutput out;
  u_TaskFolders::WriteTaskFolders();
  // Each of the five special characters becomes its XML entity, the apostrophe the numeric &#39;.
  const std::string escaped = "A&amp;B &lt;&quot;x&#39;&gt;";
  EXPECT_EQ(Count(out.Text(), "<name>" + escaped + "</name>"), 2u) << "waypoint and zone";
  // The camera's placemark name and its id both carry the escaped name after the prefix "Camera ".
  EXPECT_EQ(Count(out.Text(), "<name>Camera " + escaped + "</name>"), 1u);
  EXPECT_EQ(Count(out.Text(), "<Camera id=\"Camera " + escaped + "\">"), 1u);
  EXPECT_EQ(Count(out.Text(), "<name>Task</name>"), 2u) << "the folder and the track";
}

// Which outline a zone gets and how large, from its record and its role.
TEST_F(TaskFoldersTest, ZoneOutlineFollowsRadiusAngleAndRole) {
  struct Case {
    const char* name;
    std::size_t index;  // 0 start, 1 turnpoint, 2 finish
    double radius;
    double angle;
    std::size_t lines;
    // A circle's first point lies due east of the turnpoint, at the drawn
    // radius and the outline's height: 0.5 km is 0.006532 degrees of
    // longitude at 46.5 degrees north, 2 km 0.025892 at 46 degrees north.
    const char* firstPoint;
  };
  // A radius of 0 falls back to a size set by the role, while any other radius, even a tiny or
  // negative one, is drawn as given; radius -1 puts the first point west of the turnpoint. Only
  // 360 degrees draws a 25-line circle; 359, 0 and 720 give sectors whose line counts follow
  // WriteSector's segments plus three.
  const Case cases[] = {
      {"start radius 0 is 5 km", 0, 0, 360, 25, "14.064731,46.000000,2400"},
      {"turnpoint radius 0 is 0.5 km", 1, 0, 360, 25, "14.506532,46.500000,4000"},
      {"finish radius 0 is 2 km", 2, 0, 360, 25, "15.025892,46.000000,3300"},
      {"radius 0.01 is kept", 1, 0.01, 360, 25, "14.500131,46.500000,4000"},
      {"a negative radius is kept", 1, -1, 360, 25, "14.486935,46.500000,4000"},
      {"359 degrees is a sector", 1, 1, 359, 27, "14.500000,46.500000,4000"},
      {"0 degrees is a sector", 1, 1, 0, 5, "14.500000,46.500000,4000"},
      {"720 degrees is a sector", 1, 1, 720, 51, "14.500000,46.500000,4000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<u_GenericTask::TaskRecord> task = {Turnpoint("S", 46, 14, 400, 3, 90),
                                                   Turnpoint("T", 46.5, 14.5, 1000, 1, 360),
                                                   Turnpoint("F", 46, 15, 300, 1, 180)};
    task[c.index].Radius = c.radius;
    task[c.index].Angle = c.angle;
    // Renaming the zone under test lets ZoneOutline find it and not one of the two others.
    task[c.index].Name = "Zone";
    kml_test::SetTask(task);
    kml_test::CapturedOutput out;
    u_TaskFolders::WriteTaskFolders();
    const std::vector<std::string> outline = ZoneOutline(out.Lines(), "Zone");
    // ASSERT ends the case before outline[0] would index an empty vector.
    ASSERT_EQ(outline.size(), c.lines);
    EXPECT_EQ(outline[0], c.firstPoint) << "a sector starts at its centre";
  }
}

// Coincident and antipodal turnpoints and straight-through turns give no
// bisector; the document must still carry numbers only.
TEST_F(TaskFoldersTest, DegenerateTurnsWriteNoNanOrInf) {
  kml_test::SetTask({
      Turnpoint("Start", 46, 14, 500, 3, 90),
      Turnpoint("On the start", 46, 14, 500, 1, 90),
      Turnpoint("Straight through", 46.5, 14, 500, 1, 90),
      Turnpoint("Before the antipode", 47, 14, 500, 1, 90),
      Turnpoint("Antipode", -47, -166, 500, 1, 90),
      Turnpoint("Thrice", 46, 15.5, 500, 1, 90),
      Turnpoint("Thrice", 46, 15.5, 500, 1, 90),
      Turnpoint("Thrice", 46, 15.5, 500, 1, 90),
      Turnpoint("Finish on the last", 46, 15.5, 500, 1, 90),
  });
  kml_test::CapturedOutput out;
  u_TaskFolders::WriteTaskFolders();
  // Non-finite values would show in the text as "Nan" or "Inf", so their absence shows every
  // coordinate and camera value stayed finite.
  EXPECT_EQ(out.Text().find("Nan"), std::string::npos);
  EXPECT_EQ(out.Text().find("Inf"), std::string::npos);
  // Nine cameras for nine records: the three identical "Thrice" turnpoints are not merged.
  EXPECT_EQ(Count(out.Text(), "<Camera id="), 9u);
}

}  // namespace
