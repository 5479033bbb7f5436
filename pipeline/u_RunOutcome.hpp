// How a conversion run ended, for the programs that start one: the command
// line turns it into an exit status and a message on standard error, the
// windows into an error box. The run itself catches nothing; this is the one
// place where what it raises is caught and told apart.
#pragma once

#include <string>

#include "pipeline/u_GenericTask.hpp"

namespace u_RunOutcome {

enum class Kind {
  Written,        // the KML file was written and the summary logged
  LoggedFailure,  // the run stopped on a failure that its log shows
  Error,          // a stage raised an error; Message says which
};

struct Outcome {
  Kind kind = Kind::Written;
  // For Kind::Error: the error's message as the stage raised it (raw bytes,
  // possibly from the flight plan). Empty otherwise.
  std::string Message;
  // For a value of the flight plan that is not a number: the key it came
  // from ("TPPosZ2"). Empty otherwise.
  std::string Key;
};

// u_ConversionRun::RunConversion with the same arguments, with every error
// that a stage raises (any std::exception, std::bad_alloc included) caught
// and returned as Kind::Error. The lines logged before the error stay in Log.
// Never throws.
Outcome Run(const std::string& flightPlanFile, const std::string& condorPath,
            const std::string& kmlPath, u_GenericTask::ProgressLog& log) noexcept;

// The text of the window's error box for an Error: Message as raised, then,
// when the error came from a key, "Flight plan key: " and the key on a line
// of its own. Raw bytes, as Message.
std::string ErrorBoxText(const Outcome& outcome);

// One line for the command line's standard error about an Error of the run
// of FlightPlanFile: "<FlightPlanFile>: <Key>: <Message>", the key left out
// when there is none. Raw bytes, as Message.
std::string ErrorLine(const std::string& flightPlanFile, const Outcome& outcome);

}  // namespace u_RunOutcome
