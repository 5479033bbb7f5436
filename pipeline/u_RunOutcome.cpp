#include "pipeline/u_RunOutcome.hpp"

#include <exception>

#include "pipeline/u_ConversionRun.hpp"

namespace u_RunOutcome {

Outcome Run(const std::string& flightPlanFile, const std::string& condorPath,
            const std::string& kmlPath, u_GenericTask::ProgressLog& log) noexcept {
  try {
    return {u_ConversionRun::RunConversion(flightPlanFile, condorPath, kmlPath, log)
                ? Kind::Written
                : Kind::LoggedFailure,
            {}};
  } catch (const std::exception& error) {
    try {
      return {Kind::Error, error.what()};
    } catch (...) {
      return {Kind::Error, {}};
    }
  } catch (...) {
    return {Kind::Error, "unknown error"};
  }
}

}  // namespace u_RunOutcome
