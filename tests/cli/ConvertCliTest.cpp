// Runs the real tasklume-convert binary as a user would and checks its exit
// status and both output streams.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/TestSupport.hpp"

extern char** environ;

namespace {

using test_support::FlightPlanText;
using test_support::FplTurnpoint;
using test_support::ReadFile;
using test_support::ScratchDir;
using test_support::WriteFile;

const std::string kExamples = std::string(TASKLUME_SOURCE_DIR) + "/examples";

struct Outcome {
  int status = -1;
  std::string out;
  std::string err;
};

// Runs tasklume-convert with Args, standard input closed, and collects what
// it printed.
Outcome Convert(const std::vector<std::string>& args) {
  ScratchDir streams;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, (streams / "out").c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, (streams / "err").c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  std::vector<std::string> argv = {TASKLUME_CONVERT};
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<char*> pointers;
  for (std::string& arg : argv) {
    pointers.push_back(arg.data());
  }
  pointers.push_back(nullptr);

  Outcome outcome;
  pid_t pid = 0;
  const int spawned =
      posix_spawn(&pid, TASKLUME_CONVERT, &actions, nullptr, pointers.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) {
    ADD_FAILURE() << "cannot start " << TASKLUME_CONVERT;
    return outcome;
  }
  int wstatus = 0;
  waitpid(pid, &wstatus, 0);
  outcome.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
  outcome.out = ReadFile(streams.Path() / "out");
  outcome.err = ReadFile(streams.Path() / "err");
  return outcome;
}

TEST(ConvertCli, VersionAndHelp) {
  const Outcome version = Convert({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "tasklume-convert 1.3.2\n");
  EXPECT_EQ(version.err, "");

  const Outcome help = Convert({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_TRUE(
      help.out.starts_with("Usage: tasklume-convert FLIGHTPLAN... CONDOR_FOLDER KML_FOLDER\n"))
      << help.out;
  EXPECT_NE(help.out.find("Exit status"), std::string::npos);
  EXPECT_EQ(help.err, "");
}

TEST(ConvertCli, UsageErrors) {
  const std::vector<std::vector<std::string>> cases = {
      {}, {"a.fpl"}, {"a.fpl", "condor"}, {"--frobnicate", "a.fpl", "condor", "out"}, {"-x"}};
  for (const auto& args : cases) {
    SCOPED_TRACE(args.empty() ? "no arguments" : args.front());
    const Outcome outcome = Convert(args);
    EXPECT_EQ(outcome.status, 64);
    EXPECT_EQ(outcome.out, "");
    EXPECT_TRUE(outcome.err.starts_with("tasklume-convert: ")) << outcome.err;
    EXPECT_NE(outcome.err.find("Usage: "), std::string::npos);
  }
}

TEST(ConvertCli, ConvertsTheBundledExample) {
  ScratchDir out;
  const Outcome outcome = Convert({kExamples + "/FlightPlans/Julian-Karawanken.fpl",
                                   kExamples + "/Condor", out.Path().string()});
  EXPECT_EQ(outcome.status, 0) << outcome.err;
  EXPECT_EQ(outcome.err, "");
  // The flight plan is saved in Windows-1252; the terminal gets UTF-8.
  EXPECT_TRUE(
      outcome.out.starts_with("FPL - Landscape: Julian\n"
                              "FPL - Waypoint: Begunje Start\n"
                              "FPL - Waypoint: Villach\n"
                              "FPL - Waypoint: W\xC3\xB6rthersee\n"))
      << outcome.out;
  EXPECT_NE(outcome.out.find("\nJulian-Karawanken.fpl -> Julian-Karawanken.kml done.\n"),
            std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(out.Path() / "Julian-Karawanken.kml"));
}

TEST(ConvertCli, StatusIsTheWorstOfABatch) {
  ScratchDir out;
  const std::string plans = kExamples + "/FlightPlans/";
  const Outcome outcome =
      Convert({plans + "Broken-CommaDecimal.fpl", plans + "Missing.fpl",
               plans + "NorthernNorway-Ofoten.fpl", kExamples + "/Condor", out.Path().string()});
  EXPECT_EQ(outcome.status, 2);
  EXPECT_EQ(outcome.err, "tasklume-convert: '501,5' is not a valid floating point value\n");
  // Every flight plan is attempted, each with its own log, in order.
  const std::size_t broken = outcome.out.find("FPL - Waypoint: Villach\n");
  const std::size_t missing = outcome.out.find("Cannot find Flight plan - terminating.\n");
  const std::size_t done =
      outcome.out.find("NorthernNorway-Ofoten.fpl -> NorthernNorway-Ofoten.kml done.\n");
  EXPECT_LT(broken, missing);
  EXPECT_LT(missing, done);
  EXPECT_NE(done, std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(out.Path() / "Broken-CommaDecimal.kml"));
  EXPECT_TRUE(std::filesystem::exists(out.Path() / "NorthernNorway-Ofoten.kml"));
}

TEST(ConvertCli, LoggedFailureAndRaisedErrorStatuses) {
  ScratchDir dir;
  test_support::MakeCondorFolder(dir.Path() / "Condor", {"Julian"});
  WriteFile(dir.Path() / "nolandscape.fpl", FlightPlanText("", {}));
  WriteFile(dir.Path() / "task.fpl",
            FlightPlanText("Julian", {{.name = "T"}, {.name = "S"}, {.name = "F", .x = "5000"}}));
  const std::string condor = dir / "Condor";
  const struct {
    const char* name;
    std::vector<std::string> args;
    int status;
    std::string out;
    std::string err;
  } cases[] = {
      {"logged failure",
       {dir / "nolandscape.fpl", condor, dir.Path().string()},
       1,
       "FPL - Flight plan landscape not found\n",
       ""},
      {"no Condor folder",
       {dir / "task.fpl", dir / "nothing", dir.Path().string()},
       1,
       "Cannot find Navicon.dll in Condor path - terminating.\n",
       ""},
      {"destination missing",
       {dir / "task.fpl", condor, dir / "nowhere"},
       2,
       "FPL - Landscape: Julian\nFPL - Waypoint: S\nFPL - Waypoint: F\n",
       "tasklume-convert: cannot write " + (dir / "nowhere/task.kml") +
           ": No such file or directory\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome outcome = Convert(c.args);
    EXPECT_EQ(outcome.status, c.status);
    EXPECT_EQ(outcome.out, c.out);
    EXPECT_EQ(outcome.err, c.err);
  }
}

TEST(ConvertCli, ControlCharactersNeverReachTheTerminal) {
  ScratchDir dir;
  test_support::MakeCondorFolder(dir.Path() / "Condor", {"Julian"});
  WriteFile(dir.Path() / "task.fpl",
            FlightPlanText("Julian", {{.name = "T"},
                                      {.name = "\x1B]0;owned\x07Start"},
                                      {.name = "F", .x = "5000", .z = "\x1B[2J"}}));
  const Outcome outcome = Convert({dir / "task.fpl", dir / "Condor", dir.Path().string()});
  EXPECT_EQ(outcome.status, 2);
  EXPECT_EQ(outcome.out.find('\x1B'), std::string::npos) << outcome.out;
  EXPECT_EQ(outcome.err.find('\x1B'), std::string::npos) << outcome.err;
  EXPECT_NE(outcome.out.find("FPL - Waypoint: \xEF\xBF\xBD]0;owned\xEF\xBF\xBDStart\n"),
            std::string::npos);
  EXPECT_EQ(outcome.err,
            "tasklume-convert: '\xEF\xBF\xBD[2J' is not a valid floating point value\n");
}

}  // namespace
