/*
 * Runs the conversion and folds every way it can end into one Outcome. A true or false result
 * becomes Written or LoggedFailure, and anything thrown becomes Error, with the message and, for a
 * conversion error, the key. The two text helpers add the key only when one is set.
 */
#include "pipeline/u_RunOutcome.hpp"

#include <exception>

#include "fpl/u_Condor_FPL.hpp"
#include "pipeline/u_ConversionRun.hpp"

namespace u_RunOutcome {

Outcome Run(const std::string& flightPlanFile, const std::string& condorPath,
            const std::string& kmlPath, u_GenericTask::ProgressLog& log) noexcept {
  try {
    return {u_ConversionRun::RunConversion(flightPlanFile, condorPath, kmlPath, log)
                ? Kind::Written
                : Kind::LoggedFailure,
            {},
            {}};
  } catch (const u_Condor_FPL::ConversionError& error) {
    // Building these strings can itself throw, std::bad_alloc for one, so the inner try keeps Run
    // noexcept by falling back to an Error with empty texts.
    try {
      return {Kind::Error, error.what(), error.Key()};
    } catch (...) {
      return {Kind::Error, {}, {}};
    }
  } catch (const std::exception& error) {
    try {
      return {Kind::Error, error.what(), {}};
    } catch (...) {
      return {Kind::Error, {}, {}};
    }
  } catch (...) {
    return {Kind::Error, "unknown error", {}};
  }
}

std::string ErrorBoxText(const Outcome& outcome) {
  if (outcome.Key.empty()) {
    return outcome.Message;
  }
  return outcome.Message + "\nFlight plan key: " + outcome.Key;
}

std::string ErrorLine(const std::string& flightPlanFile, const Outcome& outcome) {
  if (outcome.Key.empty()) {
    return flightPlanFile + ": " + outcome.Message;
  }
  return flightPlanFile + ": " + outcome.Key + ": " + outcome.Message;
}

}  // namespace u_RunOutcome
