// Generated flight plans of any size for the benchmarks and the timing
// scripts, so that no large flight plan has to be kept in the repository.
#pragma once

#include <string>

namespace u_SampleTask {

// Flight plan text (CRLF lines, like the simulator's) over the bundled
// landscape Julian: a takeoff and Turnpoints turnpoints spread over the whole
// landscape, with circles and sectors of several sizes, every tenth name
// holding the Windows-1252 byte of "ö". The same Turnpoints give the same text.
// REQUIRES: Turnpoints >= 2.
std::string FlightPlanText(int turnpoints);

}  // namespace u_SampleTask
