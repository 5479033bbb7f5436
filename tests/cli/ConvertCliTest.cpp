// Runs the real tasklume-convert binary as a user would and checks its exit
// status and both output streams.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/TestSupport.hpp"

// The child gets the test's own environment through this POSIX variable.
extern char** environ;

namespace {

using test_support::FlightPlanText;
using test_support::FplTurnpoint;
using test_support::ReadFile;
using test_support::ScratchDir;
using test_support::WriteFile;

const std::string kExamples = std::string(TASKLUME_SOURCE_DIR) + "/examples";

// Status holds the child's exit code, or -1 if the child could not be started or did not exit
// normally.
struct Outcome {
  int status = -1;
  std::string out;
  std::string err;
};

// Runs tasklume-convert with Args, standard input closed, and collects what
// it printed. With StdoutFd given (not negative), standard output is that
// descriptor instead of being collected.
Outcome Convert(const std::vector<std::string>& args, int stdoutFd = -1) {
  // The child's standard output and error go to files in a scratch folder, which are read back
  // after the child exits.
  ScratchDir streams;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Standard input is /dev/null, so a read from it ends at once instead of waiting.
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  if (stdoutFd >= 0) {
    // The caller's descriptor becomes standard output. The copy made at 1 does not keep
    // close-on-exec, so the caller may open the original with O_CLOEXEC; the caller still owns the
    // original and closes it.
    posix_spawn_file_actions_adddup2(&actions, stdoutFd, 1);
  } else {
    posix_spawn_file_actions_addopen(&actions, 1, (streams / "out").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
  }
  posix_spawn_file_actions_addopen(&actions, 2, (streams / "err").c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // argv[0] is the program path, followed by the given arguments. pointers points into these
  // strings, so they must outlive posix_spawn, and the list ends with a null pointer.
  std::vector<std::string> argv = {TASKLUME_CONVERT};
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<char*> pointers;
  for (std::string& arg : argv) {
    pointers.push_back(arg.data());
  }
  pointers.push_back(nullptr);

  Outcome outcome;
  pid_t pid = 0;
  // posix_spawn returns an error number instead of setting errno; a non-zero result means no child
  // was started.
  const int spawned =
      posix_spawn(&pid, TASKLUME_CONVERT, &actions, nullptr, pointers.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) {
    ADD_FAILURE() << "cannot start " << TASKLUME_CONVERT;
    return outcome;
  }
  int wstatus = 0;
  waitpid(pid, &wstatus, 0);
  // A child killed by a signal, such as SIGPIPE, gives status -1.
  outcome.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
  if (stdoutFd < 0) {
    outcome.out = ReadFile(streams.Path() / "out");
  }
  outcome.err = ReadFile(streams.Path() / "err");
  return outcome;
}

TEST(ConvertCli, VersionAndHelp) {
  const Outcome version = Convert({"--version"});
  EXPECT_EQ(version.status, 0);
  // The version output is checked byte for byte, newline included, and only on standard output.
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
  ScratchDir out;
  const std::string plan = kExamples + "/FlightPlans/Julian-Karawanken.fpl";
  const std::string condor = kExamples + "/Condor";
  // Each of these must be refused as a usage error: too few arguments, an unknown option, or an
  // empty folder name.
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"a.fpl"},
      {"a.fpl", "condor"},
      {"--frobnicate", "a.fpl", "condor", "out"},
      {"-x"},
      // An empty folder, as an unset shell variable gives: the KML file must
      // not go to the root folder, nor the landscapes come from it.
      {plan, condor, ""},
      {plan, "", out.Path().string()},
  };
  for (const auto& args : cases) {
    SCOPED_TRACE(args.empty() ? "no arguments" : args.front() + " ... '" + args.back() + "'");
    const Outcome outcome = Convert(args);
    // 64 is the sysexits code for a usage error.
    EXPECT_EQ(outcome.status, 64);
    EXPECT_EQ(outcome.out, "");
    EXPECT_TRUE(outcome.err.starts_with("tasklume-convert: ")) << outcome.err;
    EXPECT_NE(outcome.err.find("Usage: "), std::string::npos);
  }
  EXPECT_TRUE(std::filesystem::is_empty(out.Path()));
  EXPECT_FALSE(std::filesystem::exists("/Julian-Karawanken.kml"));
}

TEST(ConvertCli, ConvertsTheBundledExample) {
  ScratchDir out;
  // The bundled example is converted end to end.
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
  // The leading newline makes this match a whole line.
  EXPECT_NE(outcome.out.find("\nJulian-Karawanken.fpl -> Julian-Karawanken.kml done.\n"),
            std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(out.Path() / "Julian-Karawanken.kml"));
}

TEST(ConvertCli, StatusIsTheWorstOfABatch) {
  ScratchDir out;
  const std::string plans = kExamples + "/FlightPlans/";
  // The batch holds a plan that raises an error, a missing file and a good plan, in that order. A
  // logged failure gives 1 and a raised error gives 2, as LoggedFailureAndRaisedErrorStatuses
  // shows, so the worst, 2, is the batch status.
  const Outcome outcome =
      Convert({plans + "Broken-CommaDecimal.fpl", plans + "Missing.fpl",
               plans + "NorthernNorway-Ofoten.fpl", kExamples + "/Condor", out.Path().string()});
  EXPECT_EQ(outcome.status, 2);
  // The message names the flight plan and the key.
  EXPECT_EQ(outcome.err, "tasklume-convert: " + plans +
                             "Broken-CommaDecimal.fpl: TPPosZ2: '501,5' is not a valid floating "
                             "point value\n");
  // Every flight plan is attempted, each with its own log, in order.
  const std::size_t broken = outcome.out.find("FPL - Waypoint: Villach\n");
  const std::size_t missing = outcome.out.find("Cannot find Flight plan - terminating.\n");
  const std::size_t done =
      outcome.out.find("NorthernNorway-Ofoten.fpl -> NorthernNorway-Ofoten.kml done.\n");
  // find returns npos when a line is missing, so each EXPECT_LT also fails if its earlier line is
  // absent. The last line, done, needs its own EXPECT_NE, because npos would pass the comparison.
  EXPECT_LT(broken, missing);
  EXPECT_LT(missing, done);
  EXPECT_NE(done, std::string::npos);
  // The broken plan failed partway through reading and leaves no KML file.
  EXPECT_FALSE(std::filesystem::exists(out.Path() / "Broken-CommaDecimal.kml"));
  EXPECT_TRUE(std::filesystem::exists(out.Path() / "NorthernNorway-Ofoten.kml"));
}

TEST(ConvertCli, LoggedFailureAndRaisedErrorStatuses) {
  ScratchDir dir;
  // This Condor folder holds only the Julian landscape.
  test_support::MakeCondorFolder(dir.Path() / "Condor", {"Julian"});
  // nolandscape.fpl names no landscape; task.fpl has three turnpoints, and the first one, the
  // takeoff, is never logged.
  WriteFile(dir.Path() / "nolandscape.fpl", FlightPlanText("", {}));
  WriteFile(dir.Path() / "task.fpl",
            FlightPlanText("Julian", {{.name = "T"}, {.name = "S"}, {.name = "F", .x = "5000"}}));
  const std::string condor = dir / "Condor";
  // The status is 1 when a failure is only logged on standard output, and 2 when an error is
  // raised and reported on standard error.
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
       "tasklume-convert: " + (dir / "task.fpl") + ": cannot write " + (dir / "nowhere/task.kml") +
           ": No such file or directory\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // In the third case the waypoints are logged before the write fails, so standard output is not
    // empty.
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
  // Each ESC byte in a name is printed as U+FFFD, whose UTF-8 is EF BF BD, and the rest of the
  // text stays as it was.
  const Outcome outcome = Convert({dir / "task.fpl", dir / "Condor", dir.Path().string()});
  // The status is 2 because the finish's Z value is not a number.
  EXPECT_EQ(outcome.status, 2);
  EXPECT_EQ(outcome.out.find('\x1B'), std::string::npos) << outcome.out;
  EXPECT_EQ(outcome.err.find('\x1B'), std::string::npos) << outcome.err;
  EXPECT_NE(outcome.out.find("FPL - Waypoint: \xEF\xBF\xBD]0;owned\xEF\xBF\xBDStart\n"),
            std::string::npos);
  EXPECT_EQ(outcome.err, "tasklume-convert: " + (dir / "task.fpl") +
                             ": TPPosZ2: '\xEF\xBF\xBD[2J' is not a valid floating point value\n");
}

// DEL and the C1 controls (CSI U+009B, OSC U+009D in UTF-8; the bytes that
// Windows-1252 leaves undefined) are as harmful to a terminal as ESC.
TEST(ConvertCli, DelAndC1ControlsNeverReachTheTerminal) {
  ScratchDir dir;
  test_support::MakeCondorFolder(dir.Path() / "Condor", {"Julian"});
  // utf8.fpl holds CSI and OSC encoded as UTF-8, and a DEL byte.
  WriteFile(dir.Path() / "utf8.fpl", FlightPlanText("Julian", {{.name = "T"},
                                                               {.name = "\xC2\x9B"
                                                                        "2J\x7F"
                                                                        "Start"},
                                                               {.name = "F",
                                                                .x = "5000",
                                                                .z = "\xC2\x9D"
                                                                     "0;x"}}));
  // cp1252.fpl holds single bytes that Windows-1252 leaves undefined, next to 0xFC, which it maps
  // to ü.
  WriteFile(dir.Path() / "cp1252.fpl",
            FlightPlanText("Julian", {{.name = "T"},
                                      {.name = "\x9D\x81\xFC"},
                                      {.name = "F", .x = "5000", .z = "\x8F"}}));
  const Outcome outcome =
      Convert({dir / "utf8.fpl", dir / "cp1252.fpl", dir / "Condor", dir.Path().string()});
  EXPECT_EQ(outcome.status, 2);
  const std::string fffd = "\xEF\xBF\xBD";
  EXPECT_NE(outcome.out.find("FPL - Waypoint: " + fffd + "2J" + fffd + "Start\n"),
            std::string::npos)
      << outcome.out;
  // Each undefined byte becomes one U+FFFD, and 0xFC comes out as the UTF-8 of ü.
  EXPECT_NE(outcome.out.find("FPL - Waypoint: " + fffd + fffd + "\xC3\xBC\n"), std::string::npos)
      << outcome.out;
  // Both errors appear in the order the plans were given, each with its own file name.
  EXPECT_EQ(outcome.err, "tasklume-convert: " + (dir / "utf8.fpl") + ": TPPosZ2: '" + fffd +
                             "0;x' is not a valid floating point value\n" +
                             "tasklume-convert: " + (dir / "cp1252.fpl") + ": TPPosZ2: '" + fffd +
                             "' is not a valid floating point value\n");
  // Neither stream may hold the two C1 controls in UTF-8 or a DEL byte.
  for (const std::string& stream : {outcome.out, outcome.err}) {
    EXPECT_EQ(stream.find("\xC2\x9B"), std::string::npos);
    EXPECT_EQ(stream.find("\xC2\x9D"), std::string::npos);
    EXPECT_EQ(stream.find('\x7F'), std::string::npos);
  }
}

// Two flight plans of one batch with the same KML name: the second would
// replace the first one's file, so it is refused.
TEST(ConvertCli, BatchNeverReplacesItsOwnKmlFile) {
  ScratchDir dir;
  test_support::MakeCondorFolder(dir.Path() / "Condor", {"Julian"});
  // a.fpl and a.v2.fpl both lead to a.kml, as the expected message shows, so the second one is
  // refused.
  WriteFile(dir.Path() / "a.fpl",
            FlightPlanText("Julian", {{.name = "T"}, {.name = "First"}, {.name = "F", .x = "5"}}));
  WriteFile(dir.Path() / "a.v2.fpl",
            FlightPlanText("Julian", {{.name = "T"}, {.name = "Second"}, {.name = "F", .x = "5"}}));
  // b.fpl names no landscape, so it fails and writes nothing.
  WriteFile(dir.Path() / "b.fpl", FlightPlanText("", {}));
  WriteFile(dir.Path() / "b.v2.fpl",
            FlightPlanText("Julian", {{.name = "T"}, {.name = "B"}, {.name = "F", .x = "5"}}));
  ScratchDir out;
  const Outcome outcome = Convert({dir / "a.fpl", dir / "a.v2.fpl", dir / "b.fpl", dir / "b.v2.fpl",
                                   dir / "Condor", out.Path().string()});
  EXPECT_EQ(outcome.status, 2);
  EXPECT_EQ(outcome.err, "tasklume-convert: " + (dir / "a.v2.fpl") +
                             ": not converted: a.kml was written from " + (dir / "a.fpl") +
                             " in this run\n");
  // The refused plan is not read at all, so its waypoint name never appears.
  EXPECT_EQ(outcome.out.find("Second"), std::string::npos);
  const std::string a = ReadFile(out.Path() / "a.kml");
  EXPECT_NE(a.find("<name>First</name>"), std::string::npos);
  EXPECT_EQ(a.find("<name>Second</name>"), std::string::npos);
  // b.fpl failed and wrote nothing, so b.v2.fpl may write b.kml.
  EXPECT_NE(ReadFile(out.Path() / "b.kml").find("<name>B</name>"), std::string::npos);
}

// A write error on standard output (a full disk, a pipe whose reader has
// gone) is reported on standard error and makes the status an error; the
// conversions are still made.
TEST(ConvertCli, StandardOutputWriteErrorIsReported) {
  ScratchDir out;
  const std::vector<std::string> args = {kExamples + "/FlightPlans/Julian-Karawanken.fpl",
                                         kExamples + "/Condor", out.Path().string()};
  // Writes to /dev/full fail with ENOSPC.
  const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
  ASSERT_GE(full, 0);
  const Outcome toFull = Convert(args, full);
  ::close(full);
  EXPECT_EQ(toFull.status, 2);
  EXPECT_EQ(toFull.err,
            "tasklume-convert: standard output: write error: No space left on device\n");
  EXPECT_TRUE(std::filesystem::exists(out.Path() / "Julian-Karawanken.kml"));

  // A pipe whose reading end is closed, with SIGPIPE ignored as some parents
  // leave it: the write fails with EPIPE.
  int pipeEnds[2];
  // With the read end closed, every write to the other end fails.
  ASSERT_EQ(::pipe2(pipeEnds, O_CLOEXEC), 0);
  ::close(pipeEnds[0]);
  // An ignored SIGPIPE stays ignored in the spawned child, so the write returns EPIPE instead of
  // killing the child; the previous handling is restored right after the run.
  const auto previous = std::signal(SIGPIPE, SIG_IGN);
  const Outcome closed = Convert(args, pipeEnds[1]);
  std::signal(SIGPIPE, previous);
  ::close(pipeEnds[1]);
  EXPECT_EQ(closed.status, 2);
  EXPECT_EQ(closed.err, "tasklume-convert: standard output: write error: Broken pipe\n");
}

}  // namespace
