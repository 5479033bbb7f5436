/*
 * Tests the INI settings store against real files in a scratch folder. The tests cover reading
 * before any file exists, exact round trips of odd values, names matched without regard to letter
 * case, and keeping untouched lines on write. They also cover refusing to replace unreadable
 * files, reading damaged text as defaults, writing through a symbolic link, and failing without
 * side effects. The tests plant contents with WriteFile or read the file back with ReadFile to
 * check the exact bytes the store leaves.
 */
#include "app/u_IniSettings.hpp"

#include <filesystem>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "support/TestSupport.hpp"

namespace {

namespace fs = std::filesystem;
using test_support::ReadFile;
using test_support::ScratchDir;
using test_support::WriteFile;
using u_IniSettings::IniSettings;

class IniSettingsTest : public ::testing::Test {
 protected:
  // The file sits below a folder that does not exist yet, so the first write has to create that
  // folder.
  std::string File() const { return dir_ / "config/Tarvello_Tasklume.ini"; }
  ScratchDir dir_;
};

TEST_F(IniSettingsTest, FirstWriteCreatesFolderAndFile) {
  IniSettings store(File());
  EXPECT_EQ(store.ReadString("Paths", "CondorPath", "default"), "default");
  // Reading alone creates nothing on disk.
  EXPECT_FALSE(fs::exists(File()));

  store.WriteString("Paths", "CondorPath", "/home/ann/Condor");
  store.WriteString("Files", "FlightPlanFile", "/home/ann/task.fpl");
  EXPECT_EQ(ReadFile(File()),
            "[Paths]\nCondorPath=/home/ann/Condor\n\n[Files]\nFlightPlanFile=/home/ann/task.fpl\n");
}

// Every path comes back byte for byte, whatever it holds.
TEST_F(IniSettingsTest, ValuesComeBackExactly) {
  // These values carry edge spaces, backslashes, INI separators, line breaks, non-UTF-8 bytes and
  // an embedded NUL, which the explicit length 8 keeps. Each must come back unchanged from the
  // same store.
  const std::string values[] = {
      "",
      " leading and trailing spaces ",
      "\ttab",
      R"(C:\Program Files\Condor\)",
      "a=b [c] ;d #e",
      "line\nbreak\r",
      "W\xF6rthersee \xC3\xBC",
      std::string("nul\0byte", 8),
      "\\x41 is not A",
  };
  IniSettings store(File());
  for (const std::string& value : values) {
    SCOPED_TRACE(value);
    store.WriteString("Paths", "KMLpath", value);
    EXPECT_EQ(store.ReadString("Paths", "KMLpath", "default"), value);
  }
}

// Section and value names differ in letter case between reading and writing;
// both spellings are one value.
TEST_F(IniSettingsTest, NamesMatchWithoutRegardToLetterCase) {
  IniSettings store(File());
  store.WriteString("Paths", "KMLpath", "/first");
  store.WriteString("PATHS", "KMLPath", "/second");
  EXPECT_EQ(store.ReadString("paths", "kmlpath", ""), "/second");
  // The section header keeps the spelling of its first write, while the key line takes the
  // spelling of the latest write, and no second entry appears.
  EXPECT_EQ(ReadFile(File()), "[Paths]\nKMLPath=/second\n");

  WriteFile(File(), "[files]\nFLIGHTPLANFILE=/a.fpl\n[Files]\nFlightPlanfile=/b.fpl\n");
  // The store rereads the file, so it sees a change made behind its back. Of two sections that
  // differ only in case, the first one in the file wins.
  EXPECT_EQ(store.ReadString("Files", "FlightPlanfile", ""), "/a.fpl");
}

// What the file holds besides the written value stays as it is: comments,
// other sections, CRLF lines, damaged lines.
TEST_F(IniSettingsTest, WritingKeepsEverythingElse) {
  const std::string before =
      "; written by hand\r\n"
      "[Paths]\r\n"
      "CondorPath = /home/ann/Condor  \r\n"
      "garbage without equals\r\n"
      "\r\n"
      "[Other]\n"
      "KMLpath=/not/this/one\n"
      "\x01\xFF\xFE[\n";
  WriteFile(File(), before);
  IniSettings store(File());
  // Blanks around the name and around the value are dropped on reading.
  EXPECT_EQ(store.ReadString("Paths", "CondorPath", ""), "/home/ann/Condor");

  store.WriteString("Paths", "KMLpath", "/out");
  // The new key goes at the end of its section, before the blank line that closes it. It ends in a
  // plain line feed even though the file uses CRLF.
  EXPECT_EQ(ReadFile(File()),
            "; written by hand\r\n"
            "[Paths]\r\n"
            "CondorPath = /home/ann/Condor  \r\n"
            "garbage without equals\r\n"
            "KMLpath=/out\n"
            "\r\n"
            "[Other]\n"
            "KMLpath=/not/this/one\n"
            "\x01\xFF\xFE[\n");
  // A key of the same name in another section stays untouched.
  EXPECT_EQ(store.ReadString("Other", "KMLpath", ""), "/not/this/one");
}

// A file that is not ours to read gives the defaults, and is never replaced:
// writing would lose what it holds.
TEST_F(IniSettingsTest, UnreadableFileGivesDefaultsAndIsNotReplaced) {
  struct Case {
    const char* name;
    void (*make)(const std::string& path);
  };
  const Case cases[] = {
      {"a folder", [](const std::string& path) { fs::create_directories(path); }},
      {"too large",
       [](const std::string& path) {
         // The header takes 22 bytes, 8 for "[Paths]\n" and 14 for "CondorPath=/x\n", so the
         // MaxFileSize semicolons push the file just past the limit.
         WriteFile(path, "[Paths]\nCondorPath=/x\n" + std::string(u_IniSettings::MaxFileSize, ';'));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = (dir_.Path() / c.name / "Tarvello_Tasklume.ini").string();
    c.make(path);
    IniSettings store(path);
    EXPECT_EQ(store.ReadString("Paths", "CondorPath", "default"), "default");
    // The write must throw rather than replace the folder or the oversized file.
    EXPECT_THROW(store.WriteString("Paths", "CondorPath", "/y"), std::runtime_error);
  }
  // An unchanged size shows that nothing was written to the oversized file.
  EXPECT_EQ(fs::file_size(dir_ / "too large/Tarvello_Tasklume.ini"),
            22 + u_IniSettings::MaxFileSize);
}

TEST_F(IniSettingsTest, DamagedFileReadsAsDefaults) {
  // Each case lacks a usable Paths/CondorPath: an empty file, a value outside any section, an
  // unclosed header, NUL bytes in place of line breaks, and a line with no name before the equals
  // sign.
  const std::string damaged[] = {
      "",
      "CondorPath=/outside/any/section\n",
      "[Paths\nCondorPath=/unclosed/section\n",
      std::string("\0\0\0[Paths]\0CondorPath=/binary\0", 30),
      "[Paths]\n=/no/name\n",
  };
  for (const std::string& text : damaged) {
    SCOPED_TRACE(text);
    WriteFile(File(), text);
    EXPECT_EQ(IniSettings(File()).ReadString("Paths", "CondorPath", "default"), "default");
  }
}

TEST_F(IniSettingsTest, LinkedFileIsReplacedAndTheLinkStays) {
  WriteFile(dir_ / "dotfiles/tasklume.ini", "[Paths]\nCondorPath=/old\n");
  fs::create_directories(dir_ / "config");
  // The configuration path itself is the link, and its target lives in another folder.
  fs::create_symlink(dir_ / "dotfiles/tasklume.ini", File());

  IniSettings(File()).WriteString("Paths", "CondorPath", "/new");
  // The write reaches the target through the link instead of replacing the link with a plain file.
  EXPECT_TRUE(fs::is_symlink(File()));
  EXPECT_EQ(ReadFile(dir_ / "dotfiles/tasklume.ini"), "[Paths]\nCondorPath=/new\n");
}

TEST_F(IniSettingsTest, FailedWriteThrowsAndChangesNothing) {
  WriteFile(dir_ / "blocker", "a file where the folder should be");
  // The folder cannot be created, because a file already holds its name, so the write has to fail.
  IniSettings store(dir_ / "blocker/Tarvello_Tasklume.ini");
  try {
    store.WriteString("Paths", "CondorPath", "/x");
    FAIL() << "no error";
  } catch (const std::exception& error) {
    // The error message must name the store's path.
    EXPECT_NE(std::string(error.what()).find(store.Path()), std::string::npos) << error.what();
  }
  EXPECT_EQ(ReadFile(dir_ / "blocker"), "a file where the folder should be");
}

}  // namespace
