// make-flight-plan: writes a generated flight plan over the landscape Julian
// to standard output.
//
//   make-flight-plan TURNPOINTS
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "bench/u_SampleTask.hpp"
#include "pipeline/u_Number.hpp"

int main(int argc, char** argv) {
  const std::optional<double> turnpoints =
      argc == 2 ? u_Number::ParseNumber(argv[1]) : std::nullopt;
  if (!turnpoints || *turnpoints < 2 || *turnpoints > 1e6 ||
      *turnpoints != static_cast<int>(*turnpoints)) {
    std::fputs("Usage: make-flight-plan TURNPOINTS (a whole number from 2 to 1000000)\n", stderr);
    return 64;
  }
  const std::string text = u_SampleTask::FlightPlanText(static_cast<int>(*turnpoints));
  std::fwrite(text.data(), 1, text.size(), stdout);
  return 0;
}
