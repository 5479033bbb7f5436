#include "kml/u_TaskFolders.hpp"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "kml/u_CameraView.hpp"
#include "kml/u_KmlText.hpp"
#include "kml/u_Vector.hpp"
#include "kml/u_ZoneOutline.hpp"
#include "pipeline/u_GenericTask.hpp"

namespace u_TaskFolders {

namespace {

using u_GenericTask::TaskRecord;
using u_KmlText::PlacemarkName;
using u_KmlText::WriteCoordinateLine;
using u_KmlText::WriteLine;

// What a zone is drawn with, by the turnpoint's role in the task.
struct ZoneStyle {
  std::string_view Colour;      // outline colour, aabbggrr
  double DefaultRadius;         // km, for a record whose Radius is 0
  double HeightAboveTurnpoint;  // m, of the outline
};

constexpr ZoneStyle StartStyle{"5f00ff00", 5, 2000};
constexpr ZoneStyle TurnpointStyle{"5f00ffff", 0.5, 3000};
constexpr ZoneStyle FinishStyle{"5f0000ff", 2, 3000};

constexpr double CameraRange = 2.5;  // km
constexpr double CameraTilt = 78;    // degrees from the vertical

void WriteFolderOpening(std::string_view name, bool open) {
  WriteLine("<Folder>");
  WriteLine("<name>" + std::string(name) + "</name>");
  WriteLine(open ? "  <open>1</open>" : "  <open>0</open>");
}

void WriteWaypoints(const std::vector<TaskRecord>& tasks) {
  WriteFolderOpening("Waypoints", false);
  for (const TaskRecord& record : tasks) {
    WriteLine("  <Placemark>");
    WriteLine("    <name>" + PlacemarkName(record.Name) + "</name>");
    WriteLine("    <styleUrl>#Waypoints</styleUrl>");
    WriteLine("    <Point>");
    WriteLine("      <tessellate>1</tessellate>");
    WriteLine("      <coordinates>");
    WriteCoordinateLine(record.Lon, record.Lat, record.Alt);
    WriteLine("      </coordinates>");
    WriteLine("    </Point>");
    WriteLine("  </Placemark>");
  }
  WriteLine("</Folder>");
}

void WriteTrack(const std::vector<TaskRecord>& tasks) {
  WriteFolderOpening("Track", false);
  WriteLine("  <Placemark>");
  WriteLine("    <name>Task</name>");
  WriteLine("    <Style><LineStyle><color>FF00FFFF</color><width>3</width></LineStyle></Style>");
  WriteLine("    <LineString>");
  WriteLine("      <tessellate>1</tessellate>");
  WriteLine("      <coordinates>");
  for (const TaskRecord& record : tasks) {
    WriteCoordinateLine(record.Lon, record.Lat, record.Alt);
  }
  WriteLine("      </coordinates>");
  WriteLine("    </LineString>");
  WriteLine("  </Placemark>");
  WriteLine("</Folder>");
}

// The zone placemark and the camera placemark of the turnpoint at Index.
void WriteZone(int index, int last) {
  const TaskRecord& record = u_GenericTask::Tasks[static_cast<std::size_t>(index)];
  const bool isStart = index == 0;
  const bool isFinish = !isStart && index == last;
  const ZoneStyle& style = isStart ? StartStyle : (isFinish ? FinishStyle : TurnpointStyle);

  const double zoneRadius = record.Radius != 0 ? record.Radius : style.DefaultRadius;
  const double outlineAlt = record.Alt + style.HeightAboveTurnpoint;
  // A start sector opens away from the first leg, a finish sector onward
  // along the last leg, a turnpoint sector away from the inside of the turn.
  double zoneDirection;
  if (isStart) {
    zoneDirection = u_ZoneOutline::LegBearing(1, 0);
  } else if (isFinish) {
    zoneDirection = u_ZoneOutline::LegBearing(last - 1, last);
  } else {
    zoneDirection = u_ZoneOutline::BisectorBearing(index - 1, index, index + 1) + u_Vector::Pi;
  }

  const std::string name = PlacemarkName(record.Name);
  WriteLine("  <Placemark>");
  WriteLine("    <name>" + name + "</name>");
  WriteLine("    <visibility>1</visibility>");
  WriteLine("    <Style><LineStyle><width>3</width><color>" + std::string(style.Colour) +
            "</color></LineStyle><PolyStyle><color>00000000</color></PolyStyle></Style>");
  WriteLine("    <LineString>");
  WriteLine("      <extrude>1</extrude>");
  WriteLine("      <altitudeMode>absolute</altitudeMode>");
  WriteLine("      <coordinates>");
  if (record.Angle == 360) {
    u_ZoneOutline::WriteCircle(record.Lat, record.Lon, zoneRadius, outlineAlt);
  } else {
    u_ZoneOutline::WriteSector(record.Lat, record.Lon, zoneRadius, record.Angle, zoneDirection,
                               outlineAlt);
  }
  WriteLine("      </coordinates>");
  WriteLine("    </LineString>");
  WriteLine("  </Placemark>");

  // The start's camera looks along the first leg, a turnpoint's into the
  // turn, the finish's along the last leg. The heading may exceed 2 pi; the
  // camera normalises what it writes.
  const double heading = isFinish ? zoneDirection : zoneDirection + u_Vector::Pi;
  u_CameraView::WriteCamera(name, record.Lat, record.Lon, record.Alt, heading, CameraRange,
                            CameraTilt);
}

}  // namespace

void WriteTaskFolders() {
  if (!u_GenericTask::TaskValid) {
    return;
  }
  const std::vector<TaskRecord>& tasks = u_GenericTask::Tasks;
  WriteFolderOpening("Task", true);
  WriteWaypoints(tasks);
  WriteTrack(tasks);
  WriteFolderOpening("Zones", true);
  const int last = static_cast<int>(tasks.size()) - 1;
  for (int i = 0; i <= last; ++i) {
    WriteZone(i, last);
  }
  WriteLine("</Folder>");
  WriteLine("</Folder>");
}

}  // namespace u_TaskFolders
