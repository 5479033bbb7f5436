// The conversion run: one flight plan, the Condor folder and a destination
// folder in, one KML file and a progress log out. Free of window code, so the
// window and the command line drive it alike.
#pragma once

#include <string>
#include <string_view>

#include "pipeline/u_GenericTask.hpp"

namespace u_ConversionRun {

// Converts FlightPlanFile into FlightPlan-name.kml in KmlPath, with every step
// reported in Log: first Log is cleared, then the flight plan reader's lines,
// "<file> -> <name>.kml done." and four summary lines (start and finish
// altitude limits, the landscape's corners). Paths are used as given.
// Returns true when the KML file was written. Expected failures (no
// Navicon.dll in CondorPath, no flight plan, a KML file that would replace the
// flight plan itself, a flight plan the reader refuses) are logged and return
// false. Throws what a stage raises and leaves the lines
// logged so far: u_Condor_FPL::ConversionError for a value that is not a
// number, std::system_error when the KML file cannot be written.
// Log is the reader's log (u_Condor_FPL::LogMemo) for the length of the call
// only: the call detaches it when it returns or throws.
bool RunConversion(const std::string& flightPlanFile, const std::string& condorPath,
                   const std::string& kmlPath, u_GenericTask::ProgressLog& log);

// The part of Name before its first "." (empty when Name begins with one);
// Name itself when it holds no ".".
std::string StripExtension(std::string_view name);

// The name of the KML file that a run writes for FlightPlanFile: the part of
// its file name (after the last "/") before the first ".", and ".kml".
std::string KmlName(const std::string& flightPlanFile);

}  // namespace u_ConversionRun
