// tasklume-convert.exe as a user runs it on Windows: the whole conversion
// through the stand-in NAVICON.DLL, loaded by LoadLibraryA from the Condor
// folder; the KML bytes against their golden file, the log lines exactly, and
// each way in which the library does not serve (the wrong architecture among
// them) ending in the reader's "not found" line without a crash.
#include <windows.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "StandInFixtures.hpp"
#include "support/TestSupport.hpp"

namespace {

namespace fs = std::filesystem;
using test_support::ReadFile;
using test_support::ScratchDir;
using test_support::WriteFile;

struct Outcome {
  DWORD status = 0;
  std::string out;
  std::string err;
};

// An inheritable handle of a new file, for a child's standard stream.
HANDLE CreateStreamFile(const std::string& path) {
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  return ::CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit, CREATE_ALWAYS,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
}

// Runs tasklume-convert.exe with Args (none may end in "\"), without
// standard input, and collects its exit status and what it printed.
Outcome Convert(const std::vector<std::string>& args) {
  ScratchDir streams;
  std::string commandLine = "\"" TASKLUME_CONVERT "\"";
  for (const std::string& arg : args) {
    commandLine += " \"" + arg + "\"";
  }
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = CreateStreamFile(streams / "out");
  startup.hStdError = CreateStreamFile(streams / "err");
  PROCESS_INFORMATION process{};
  Outcome outcome;
  const BOOL started =
      ::CreateProcessA(TASKLUME_CONVERT, commandLine.data(), nullptr, nullptr, TRUE,
                       CREATE_NO_WINDOW, nullptr, nullptr, &startup, &process);
  ::CloseHandle(startup.hStdOutput);
  ::CloseHandle(startup.hStdError);
  if (!started) {
    ADD_FAILURE() << "cannot start " << TASKLUME_CONVERT << ", error " << ::GetLastError();
    return outcome;
  }
  ::WaitForSingleObject(process.hProcess, INFINITE);
  ::GetExitCodeProcess(process.hProcess, &outcome.status);
  ::CloseHandle(process.hProcess);
  ::CloseHandle(process.hThread);
  outcome.out = ReadFile(streams.Path() / "out");
  outcome.err = ReadFile(streams.Path() / "err");
  return outcome;
}

// Lines as a console program prints them on Windows, each ending in CR LF.
std::string Printed(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    text += line + "\r\n";
  }
  return text;
}

class ConvertExeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    standin_fixtures::MakeCondorFolder(condor_);
    fs::create_directories(kml_);
    standin_fixtures::WriteFlightPlan(plan_);
  }

  // The reader's "not found" line for the landscape Alps of this Condor folder.
  std::string NotFoundLine() const {
    return "FPL - " + condor_ + "\\landscapes\\Alps\\Alps.trn not found";
  }

  ScratchDir scratch_;
  std::string condor_ = scratch_ / "Condor";
  std::string kml_ = scratch_ / "KML";
  std::string plan_ = scratch_ / "task.fpl";
};

TEST_F(ConvertExeTest, ConvertsThroughTheLibraryAndReplacesAnEarlierFile) {
  WriteFile(kml_ + "\\task.kml", "an earlier document");
  for (int run = 1; run <= 2; ++run) {
    SCOPED_TRACE(run);
    const Outcome outcome = Convert({plan_, condor_, kml_});
    EXPECT_EQ(outcome.status, 0u);
    EXPECT_EQ(outcome.err, "");
    EXPECT_EQ(outcome.out, Printed({
                               "FPL - Landscape: Alps",
                               "FPL - Waypoint: Start",
                               "FPL - Waypoint: W\xC3\xB6rthersee",
                               "FPL - Waypoint: Finish",
                               "task.fpl -> task.kml done.",
                               "Maximum Start Altitude: 1500.00 m, 4921.26 ft",
                               "Minimum Finish Altitude: 800.00 m, 2624.67 ft",
                               "Landscape top left: Lat: 47.288818, Long: 11.948242",
                               "Landscape bottom right: Lat: 45.000000, Long: 15.000000",
                           }));
    EXPECT_EQ(ReadFile(fs::path(kml_) / "task.kml"),
              ReadFile(fs::path(TASKLUME_GOLDEN_DIR) / "standin_task.kml"));
    // Nothing but the document is left in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(kml_), fs::directory_iterator()), 1);
  }
}

struct RefusedCase {
  const char* name;
  void (*prepare)(const std::string& condor);
};

TEST_F(ConvertExeTest, ALibraryThatDoesNotServeEndsInTheNotFoundLine) {
  const RefusedCase cases[] = {
      {"a library without XYToLat",
       [](const std::string& condor) {
         fs::copy_file(fs::path(TASKLUME_MISSING_EXPORT_DIR) / "NAVICON.DLL",
                       fs::path(condor) / "NAVICON.DLL", fs::copy_options::overwrite_existing);
       }},
      {"the library of the other architecture (the other program was the one to pick)",
       [](const std::string& condor) {
         fs::copy_file(fs::path(TASKLUME_OTHER_ARCHITECTURE_DIR) / "NAVICON.DLL",
                       fs::path(condor) / "NAVICON.DLL", fs::copy_options::overwrite_existing);
       }},
      {"a text file named NaviCon.dll",
       [](const std::string& condor) {
         fs::remove(fs::path(condor) / "NAVICON.DLL");
         WriteFile(condor + "\\NaviCon.dll", "This is not the simulator's NaviCon.dll.\r\n");
       }},
      {"NaviConInit refuses the landscape file",
       [](const std::string& condor) {
         WriteFile(condor + "\\Landscapes\\Alps\\Alps.trn", "too short for a header");
       }},
  };
  for (const RefusedCase& c : cases) {
    SCOPED_TRACE(c.name);
    c.prepare(condor_);
    const Outcome outcome = Convert({plan_, condor_, kml_});
    EXPECT_EQ(outcome.status, 1u);
    EXPECT_EQ(outcome.err, "");
    EXPECT_EQ(outcome.out, Printed({"FPL - Landscape: Alps", NotFoundLine(),
                                    "FPL - Error - unable to process the flight plan"}));
    EXPECT_TRUE(fs::is_empty(kml_));
  }
}

TEST_F(ConvertExeTest, AMissingDestinationIsAnErrorWithThePath) {
  const std::string missing = scratch_ / "missing";
  const Outcome outcome = Convert({plan_, condor_, missing});
  EXPECT_EQ(outcome.status, 2u);
  EXPECT_EQ(outcome.err, Printed({"tasklume-convert: " + plan_ + ": cannot write " + missing +
                                  "\\task.kml: No such file or directory"}));
  EXPECT_EQ(outcome.out, Printed({"FPL - Landscape: Alps", "FPL - Waypoint: Start",
                                  "FPL - Waypoint: W\xC3\xB6rthersee", "FPL - Waypoint: Finish"}));
  EXPECT_FALSE(fs::exists(missing));
}

}  // namespace
