// tasklume-convert: converts Condor flight plans to KML files from the shell.
//
//   tasklume-convert FLIGHTPLAN... CONDOR_FOLDER KML_FOLDER
//
// Each flight plan is one conversion run with its own log, printed to
// standard output as it is produced. The exit status is the worst outcome:
// 0 every KML file written, 1 a run stopped with a logged failure, 2 a run
// ended with an error or a flight plan was refused (its message on standard
// error), or standard output could not be written, 64 a usage error.

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "pipeline/u_ConversionRun.hpp"
#include "pipeline/u_GenericTask.hpp"
#include "pipeline/u_ReplacementFile.hpp"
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
    "Two flight plans that give the same KML name are not both converted: the\n"
    "second is refused. Neither is a flight plan whose KML file would be the\n"
    "flight plan itself.\n"
    "\n"
    "Exit status: 0 when every KML file was written, 1 when a conversion\n"
    "stopped with a failure shown in its log, 2 when a conversion ended with\n"
    "an error, a flight plan was refused or standard output could not be\n"
    "written, 64 for a usage error.\n";

void Print(std::FILE* stream, std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stream);
  std::fflush(stream);
}

// A message on standard error: the program's name, then Text made safe for
// a terminal.
void Complain(std::string_view text) {
  Print(stderr, std::string(kProgram) + ": " + u_Text::ForDisplay(text) + "\n");
}

// Whether standard output has failed; its first failure is reported on
// standard error, once, and makes the exit status an error.
bool StandardOutputFailed = false;

void PrintToStandardOutput(std::string_view text) {
  if (StandardOutputFailed) {
    return;
  }
  const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
  if (!written || std::fflush(stdout) != 0) {
    StandardOutputFailed = true;
    Complain(std::string("standard output: write error: ") + std::strerror(errno));
  }
}

// The progress log of one run: each line goes to standard output as soon as
// it is produced, made safe for a terminal. Clearing has nothing to remove.
class StandardOutputLog final : public u_GenericTask::ProgressLog {
 public:
  void Clear() override {}
  void Add(std::string_view line) override {
    PrintToStandardOutput(u_Text::ForDisplay(line) + "\n");
  }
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
  Complain(u_RunOutcome::ErrorLine(flightPlan, outcome));
  return kExitError;
}

}  // namespace

int main(int argc, char** argv) {
  // Ctrl-C during a long write leaves no hidden temporary file behind.
  u_ReplacementFile::RemoveTemporariesOnTermination();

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
  // An unset shell variable must not send the output to the root folder.
  if (condorFolder.empty()) {
    return UsageError("the Condor folder is empty");
  }
  if (kmlFolder.empty()) {
    return UsageError("the KML folder is empty");
  }

  int worst = kExitWritten;
  // The flight plan that wrote each KML name in this batch: a later one of
  // the same name would silently replace it.
  std::map<std::string, std::string> writtenBy;
  for (std::size_t i = 0; i + 2 < operands.size(); ++i) {
    const std::string& flightPlan = operands[i];
    const std::string kmlName = u_ConversionRun::KmlName(flightPlan);
    const auto earlier = writtenBy.find(kmlName);
    if (earlier != writtenBy.end()) {
      Complain(flightPlan + ": not converted: " + kmlName + " was written from " + earlier->second +
               " in this run");
      worst = std::max(worst, kExitError);
      continue;
    }
    const int status = Convert(flightPlan, condorFolder, kmlFolder);
    if (status == kExitWritten) {
      writtenBy.emplace(kmlName, flightPlan);
    }
    worst = std::max(worst, status);
  }
  if (StandardOutputFailed) {
    worst = std::max(worst, kExitError);
  }
  return worst;
}
