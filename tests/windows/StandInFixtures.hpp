// The Condor folder and flight plan of the Windows conversion tests: the
// stand-in NAVICON.DLL, the landscape Alps, and the task whose KML the golden
// file standin_task.kml holds.
#pragma once

#include <filesystem>
#include <string>

#include "support/TestSupport.hpp"

namespace standin_fixtures {

// Condor\NAVICON.DLL (the stand-in) and Condor\Landscapes\Alps\Alps.trn.
inline void MakeCondorFolder(const std::string& condor) {
  namespace fs = std::filesystem;
  fs::create_directories(fs::path(condor) / "Landscapes" / "Alps");
  fs::copy_file(fs::path(TASKLUME_STANDIN_DIR) / "NAVICON.DLL", fs::path(condor) / "NAVICON.DLL");
  test_support::WriteFile(condor + "\\Landscapes\\Alps\\Alps.trn",
                          test_support::EncodeTrnHeader(test_support::JulianHeader()));
}

// The task of standin_task.kml, one name in Windows-1252.
inline void WriteFlightPlan(const std::string& plan) {
  test_support::WriteFile(
      plan, test_support::FlightPlanText(
                "Alps", {
                            {"Takeoff", "0", "0"},
                            {"Start", "100000", "75000", "500", "3000", "90", "0", "1500"},
                            {"W\xF6rthersee", "50000", "120000", "440", "500"},
                            {"Finish", "150000", "60000", "600", "1000", "360", "800"},
                        }));
}

}  // namespace standin_fixtures
