// The replacement file's clean-up when a termination signal ends the process.
#include "pipeline/u_ReplacementFile.hpp"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "support/TestSupport.hpp"

namespace {

using test_support::ReadFile;
using test_support::ScratchDir;
using test_support::WriteFile;

// How many entries Folder holds.
std::size_t EntryCount(const std::filesystem::path& folder) {
  std::size_t count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) {
    ++count;
  }
  return count;
}

// Each signal ends a child process in the middle of a write: the temporary
// file goes, the old target stays, and the process ends by that signal.
TEST(ReplacementFileDeathTest, TerminationSignalRemovesTheTemporaryFile) {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(signal);
    ScratchDir dir;
    WriteFile(dir / "task.kml", "old");
    EXPECT_EXIT(
        {
          u_ReplacementFile::RemoveTemporariesOnTermination();
          u_ReplacementFile::ReplacementFile first(dir / "other.kml");
          first.Commit();
          u_ReplacementFile::ReplacementFile file(dir / "task.kml");
          file.Write(std::string(200000, 'x'));
          std::raise(signal);
          std::exit(0);
        },
        testing::KilledBySignal(signal), "");
    EXPECT_EQ(ReadFile(dir.Path() / "task.kml"), "old");
    // task.kml and the committed other.kml; no temporary file.
    EXPECT_EQ(EntryCount(dir.Path()), 2u);
  }
}

// A signal that the process was told to ignore (nohup) stays ignored.
TEST(ReplacementFileDeathTest, IgnoredSignalStaysIgnored) {
  ScratchDir dir;
  EXPECT_EXIT(
      {
        std::signal(SIGHUP, SIG_IGN);
        u_ReplacementFile::RemoveTemporariesOnTermination();
        u_ReplacementFile::ReplacementFile file(dir / "task.kml");
        file.Write("new");
        std::raise(SIGHUP);
        file.Commit();
        std::exit(0);
      },
      testing::ExitedWithCode(0), "");
  EXPECT_EQ(ReadFile(dir.Path() / "task.kml"), "new");
}

}  // namespace
