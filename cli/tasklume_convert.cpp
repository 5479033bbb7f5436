// tasklume-convert: converts Condor flight plans to KML files from the shell.
//
//   tasklume-convert FLIGHTPLAN... CONDOR_FOLDER KML_FOLDER
//
// Each flight plan is one conversion run with its own log, printed to
// standard output as it is produced. The exit status is the worst outcome:
// 0 every KML file written, 1 a run stopped with a logged failure, 2 a run
// ended with an error (its message on standard error), 64 a usage error.

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "pipeline/u_GenericTask.hpp"
#include "pipeline/u_RunOutcome.hpp"
#include "pipeline/u_Text.hpp"

namespace {

constexpr int kExitWritten = 0;
constexpr int kExitLoggedFailure = 1;
constexpr int kExitError = 2;
constexpr int kExitUsage = 64;  // EX_USAGE

constexpr std::string_view kProgram = "tasklume-convert";

constexpr std::string_view kUsage =
    "Usage: tasklume-convert FLIGHTPLAN... CONDOR_FOLDER KML_FOLDER\n";

constexpr std::string_view kHelp =
    "Converts Condor flight plans (.fpl) into KML files for Google Earth: the\n"
    "turnpoints, the task line, each observation zone and a camera view per\n"
    "turnpoint. CONDOR_FOLDER is the Condor installation that holds the\n"
    "landscapes; each FLIGHTPLAN gives KML_FOLDER/<name>.kml, where <name> is\n"
    "the flight plan's file name up to its first \".\".\n"
    "\n"
    "  --help     show this help and exit\n"
    "  --version  show the version and exit\n"
    "\n"
    "Exit status: 0 when every KML file was written, 1 when a conversion\n"
    "stopped with a failure shown in its log, 2 when a conversion ended with\n"
    "an error, 64 for a usage error.\n";

void Print(std::FILE* stream, std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stream);
  std::fflush(stream);
}

// The progress log of one run: each line goes to standard output as soon as
// it is produced, made safe for a terminal. Clearing has nothing to remove.
class StandardOutputLog final : public u_GenericTask::ProgressLog {
 public:
  void Clear() override {}
  void Add(std::string_view line) override { Print(stdout, u_Text::ForDisplay(line) + "\n"); }
};

int UsageError(std::string_view problem) {
  Print(stderr, std::string(kProgram) + ": " + std::string(problem) + "\n" + std::string(kUsage) +
                    "Try 'tasklume-convert --help' for more information.\n");
  return kExitUsage;
}

// One conversion run; returns its exit status.
int Convert(const std::string& flightPlan, const std::string& condorFolder,
            const std::string& kmlFolder) {
  StandardOutputLog log;
  const u_RunOutcome::Outcome outcome = u_RunOutcome::Run(flightPlan, condorFolder, kmlFolder, log);
  switch (outcome.kind) {
    case u_RunOutcome::Kind::Written:
      return kExitWritten;
    case u_RunOutcome::Kind::LoggedFailure:
      return kExitLoggedFailure;
    case u_RunOutcome::Kind::Error:
      break;
  }
  Print(stderr, std::string(kProgram) + ": " + u_Text::ForDisplay(outcome.Message) + "\n");
  return kExitError;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> operands;
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (optionsEnded || arg == "-" || !arg.starts_with("-")) {
      operands.emplace_back(arg);
    } else if (arg == "--") {
      optionsEnded = true;
    } else if (arg == "--help") {
      Print(stdout, std::string(kUsage) + "\n" + std::string(kHelp));
      return kExitWritten;
    } else if (arg == "--version") {
      Print(stdout, std::string(kProgram) + " " TASKLUME_VERSION "\n");
      return kExitWritten;
    } else {
      return UsageError("unknown option '" + u_Text::ForDisplay(arg) + "'");
    }
  }
  if (operands.size() < 3) {
    return UsageError(operands.empty() ? "missing operands" : "too few operands");
  }

  const std::string& condorFolder = operands[operands.size() - 2];
  const std::string& kmlFolder = operands.back();
  int worst = kExitWritten;
  for (std::size_t i = 0; i + 2 < operands.size(); ++i) {
    worst = std::max(worst, Convert(operands[i], condorFolder, kmlFolder));
  }
  return worst;
}
