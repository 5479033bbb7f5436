#include "pipeline/u_ConversionRun.hpp"

#include "fpl/u_Condor_FPL.hpp"
#include "fpl/u_Condor_NaviconDLL.hpp"
#include "fpl/u_NorthernNorway.hpp"
#include "kml/u_MakeKML.hpp"
#include "pipeline/u_Files.hpp"
#include "pipeline/u_Number.hpp"
#include "pipeline/u_Text.hpp"

namespace u_ConversionRun {

namespace {

constexpr double kFeetPerMetre = 3.28084;

// "%1f m, %1f ft" of an altitude in metres.
std::string MetresAndFeet(double metres) {
  return u_Number::FormatFixed(metres, 1, 2) + " m, " +
         u_Number::FormatFixed(metres * kFeetPerMetre, 1, 2) + " ft";
}

// "Lat: %1.6f, Long: %1.6f" of a position in degrees.
std::string LatLong(double lat, double lon) {
  return "Lat: " + u_Number::FormatFixed(lat, 1, 6) + ", Long: " + u_Number::FormatFixed(lon, 1, 6);
}

// Attaches Log as the reader's log for its own lifetime and detaches it after,
// also when a stage throws: the log belongs to the caller and may be gone
// before anything logs again.
class AttachedLog {
 public:
  explicit AttachedLog(u_GenericTask::ProgressLog& log) { u_Condor_FPL::LogMemo = &log; }
  ~AttachedLog() { u_Condor_FPL::LogMemo = nullptr; }
  AttachedLog(const AttachedLog&) = delete;
  AttachedLog& operator=(const AttachedLog&) = delete;
};

}  // namespace

std::string StripExtension(std::string_view name) {
  return std::string(name.substr(0, name.find('.')));
}

std::string KmlName(const std::string& flightPlanFile) {
  return StripExtension(u_Files::FileNamePart(flightPlanFile)) + ".kml";
}

bool RunConversion(const std::string& flightPlanFile, const std::string& condorPath,
                   const std::string& kmlPath, u_GenericTask::ProgressLog& log) {
  using u_GenericTask::Tasks;

  log.Clear();
  // A Condor installation made on Windows may spell it "NaviCon.dll"; its
  // presence is what tells that CondorPath is a Condor folder.
  if (!u_Files::FileExists(u_Files::ResolveNoCase(condorPath, {"Navicon.dll"}))) {
    log.Add("Cannot find Navicon.dll in Condor path - terminating.");
    return false;
  }
  if (!u_Files::FileExists(flightPlanFile)) {
    log.Add("Cannot find Flight plan - terminating.");
    return false;
  }
  // A flight plan named like its own output (x.kml converted into its own
  // folder) would be replaced by it.
  const std::string kmlName = KmlName(flightPlanFile);
  if (u_Files::SameFile(flightPlanFile, kmlPath + u_Files::PathSeparator + kmlName)) {
    log.Add("Cannot write the KML file over its own flight plan - terminating.");
    return false;
  }

  u_Condor_FPL::CondorFolder = condorPath;
  const AttachedLog attached(log);
  u_Condor_NaviconDLL::NaviconFolder = condorPath;

  u_Condor_FPL::ReadFlightPlan(flightPlanFile);
  if (!u_GenericTask::TaskValid) {
    return false;
  }

  // Any letter case names the landscape; "Northern Norway" does not.
  if (u_Text::EqualNoCase(u_Condor_FPL::LandscapeName, "NORTHERNNORWAY")) {
    u_NorthernNorway::ConvertNorthernNorway();
  }

  u_MakeKML::KmlFolder = kmlPath;
  u_MakeKML::MakeKML(kmlName);

  log.Add(u_Files::FileNamePart(flightPlanFile) + " -> " + kmlName + " done.");
  log.Add("Maximum Start Altitude: " + MetresAndFeet(Tasks.front().Height));
  log.Add("Minimum Finish Altitude: " + MetresAndFeet(Tasks.back().Width));
  log.Add("Landscape top left: " + LatLong(u_Condor_FPL::TopLeftLat, u_Condor_FPL::TopLeftLon));
  log.Add("Landscape bottom right: " +
          LatLong(u_Condor_FPL::BottomRightLat, u_Condor_FPL::BottomRightLon));
  return true;
}

}  // namespace u_ConversionRun
