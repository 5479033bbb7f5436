// The flight plan's INI reading behaves like the Windows profile functions for
// what the flight plan reader asks of it. The same cases run on Linux against
// the built-in reader and under Wine against the profile functions
// themselves, through the one interface of both.
#include <climits>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "fpl/u_ProfileFile.hpp"
#include "support/TestSupport.hpp"

namespace {

using test_support::ScratchDir;
using test_support::WriteFile;
using u_ProfileFile::ProfileFile;

// A file name of its own for each case: the profile functions may keep a
// file they have read in a cache while its time stamp stays the same.
std::string CaseFile(const ScratchDir& scratch, std::size_t index) {
  // The joined path is plan0.fpl, plan1.fpl and so on by case index, so no two cases of one run
  // share a file name.
  return scratch / ("plan" + std::to_string(index) + ".fpl");
}

// Where the profile functions of Windows read a fixture otherwise than the
// built-in reader, the case gives what Windows reads and why; the flight
// plan reader meets none of these in a file that the simulator wrote.
struct WindowsReads {
  // Kept beside the value to say why Windows differs; only value takes part in the comparison.
  const char* why;
  std::string value;
};

// One GetString case: the file text, the section and key asked for, and the value the built-in
// reader gives.
struct StringCase {
  const char* name;
  std::string text;
  const char* section;
  const char* key;
  std::string expected;
  std::optional<WindowsReads> windows = std::nullopt;

  // Under _WIN32 a case with a WindowsReads entry expects its value instead; elsewhere expected is
  // always used, so windows documents the difference only.
  const std::string& Expected() const {
#ifdef _WIN32
    if (windows) {
      return windows->value;
    }
#endif
    return expected;
  }
};

TEST(ProfileIniTest, GetStringFollowsTheProfileRules) {
  // 300 bytes, longer than the 255-byte cut that the last cases check, with and without quotes
  // around it.
  const std::string longValue(300, 'v');
  // Each case is written to the file of its index in this table, so reordering cases only renames
  // files.
  const StringCase cases[] = {
      {"plain", "[Task]\nLandscape=Alps\n", "Task", "Landscape", "Alps"},
      {"section in another case", "[tASK]\nLandscape=Alps\n", "Task", "Landscape", "Alps"},
      {"key in another case", "[Task]\nLANDscape=Alps\n", "Task", "Landscape", "Alps"},
      {"blanks around names and value", "  [ Task ]  \n \tLandscape \t= \t Alps \t\n", "Task",
       "Landscape", "Alps"},
      {"blanks inside the value kept", "[Task]\nTPName1=Col de  la Faucille\n", "Task", "TPName1",
       "Col de  la Faucille"},
      {"first matching key wins", "[Task]\nLandscape=First\nlandscape=Second\n", "Task",
       "Landscape", "First"},
      {"first matching section wins", "[Task]\nCount=3\n[Other]\n[TASK]\nCount=9\n", "Task",
       "Count", "3"},
      {"keys of a repeated section are not seen", "[Task]\nCount=3\n[Task]\nLandscape=Alps\n",
       "Task", "Landscape", ""},
      {"key of another section not seen", "[Other]\nLandscape=Alps\n[Task]\n", "Task", "Landscape",
       ""},
      {"key before any section not seen", "Landscape=Alps\n[Task]\n", "Task", "Landscape", ""},
      {"section name is a whole name", "[Tasks]\nLandscape=Alps\n", "Task", "Landscape", ""},
      {"key name is a whole name", "[Task]\nLandscape2=Alps\n", "Task", "Landscape", ""},
      {"double quotes removed", "[Task]\nTPName1=\"Gap\"\n", "Task", "TPName1", "Gap"},
      {"single quotes removed", "[Task]\nTPName1='Gap'\n", "Task", "TPName1", "Gap"},
      {"blanks inside quotes kept", "[Task]\nTPName1=\" Gap \"\n", "Task", "TPName1", " Gap "},
      {"only one pair of quotes removed", "[Task]\nTPName1=\"\"Gap\"\"\n", "Task", "TPName1",
       "\"Gap\""},
      {"unmatched quotes kept", "[Task]\nTPName1=\"Gap'\n", "Task", "TPName1", "\"Gap'"},
      {"a lone quote kept", "[Task]\nTPName1=\"\n", "Task", "TPName1", "\""},
      {"quotes inside kept", "[Task]\nTPName1=Col \"du\" Mont\n", "Task", "TPName1",
       "Col \"du\" Mont"},
      {"comment line", "[Task]\n;Landscape=Commented\nLandscape=Alps\n", "Task", "Landscape",
       "Alps"},
      {"comment line after blanks", "[Task]\n \t; Landscape=Commented\nLandscape=Alps\n", "Task",
       "Landscape", "Alps"},
      {"semicolon inside a value kept", "[Task]\nLandscape=Alps ; main\n", "Task", "Landscape",
       "Alps ; main"},
      {"commented section header", ";[Task]\nLandscape=Alps\n", "Task", "Landscape", ""},
      {"line without equals sign ignored", "[Task]\nLandscape\nLandscape=Alps\n", "Task",
       "Landscape", "Alps",
       WindowsReads{"a name without \"=\" is a key of empty value, and the first key wins", ""}},
      {"equals sign inside the value", "[Task]\nTPName1=a=b\n", "Task", "TPName1", "a=b"},
      {"empty value", "[Task]\nLandscape=\n", "Task", "Landscape", ""},
      {"CRLF lines", "[Task]\r\nLandscape=Alps\r\nCount=3\r\n", "Task", "Landscape", "Alps"},
      {"CRLF section header", "[Task]\r\nCount=3\r\n", "Task", "Count", "3"},
      {"no final line end", "[Task]\nLandscape=Alps", "Task", "Landscape", "Alps"},
      {"raw bytes kept", "[Task]\nTPName1=Z\xFCrich\n", "Task", "TPName1", "Z\xFCrich"},
      {"value cut at 255 bytes", "[Task]\nTPName1=" + longValue + "\n", "Task", "TPName1",
       longValue.substr(0, 255)},
      {"quotes removed before the cut", "[Task]\nTPName1=\"" + longValue + "\"\n", "Task",
       "TPName1", longValue.substr(0, 255)},
      {"empty file", "", "Task", "Landscape", ""},
  };
  ScratchDir scratch;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const StringCase& c = cases[i];
    // All cases run in one test, so the trace names the case that failed.
    SCOPED_TRACE(c.name);
    const std::string file = CaseFile(scratch, i);
    WriteFile(file, c.text);
    // A new ProfileFile for each case, built from the path alone.
    EXPECT_EQ(ProfileFile(file).GetString(c.section, c.key), c.Expected());
  }
}

// A missing file and a folder passed as the file both read as nothing: GetString gives "" and
// GetInt returns the default it is given, 7 here.
TEST(ProfileIniTest, UnreadableFileReadsAsEmpty) {
  ScratchDir scratch;
  EXPECT_EQ(ProfileFile(scratch / "missing.fpl").GetString("Task", "Landscape"), "");
  EXPECT_EQ(ProfileFile(scratch / "missing.fpl").GetInt("Task", "Count", 7), 7);
  // The scratch folder itself exists but cannot be read as a file.
  EXPECT_EQ(ProfileFile(scratch.Path().string()).GetString("Task", "Landscape"), "");
}

// One GetInt case; value is the text written after "Count=".
struct IntCase {
  const char* name;
  std::optional<std::string> value;  // nullopt: no Count key
  int expected;
  const char* windowsWhy = nullptr;  // why Windows reads WindowsExpected instead
  int windowsExpected = 0;

  // Same platform choice as StringCase::Expected: a non-null windowsWhy selects windowsExpected
  // only under _WIN32.
  int Expected() const {
#ifdef _WIN32
    if (windowsWhy != nullptr) {
      return windowsExpected;
    }
#endif
    return expected;
  }
};

// The built-in reader takes optional blanks, one sign and decimal digits, stops at the first other
// character and saturates out of range; "12abc" gives 12, "3.9" gives 3, "- 3" gives 0. Windows
// wraps instead: 99999999999999999999 modulo 2^32 is 1661992959. In "\"  12\"" the blanks sit
// inside quotes, so they survive quote removal and reach the number reading.
TEST(ProfileIniTest, GetIntReadsLeadingDigits) {
  const IntCase cases[] = {
      {"plain", "3", 3},
      {"missing key gives the default", std::nullopt, -7},
      {"empty value gives 0", "", 0, "an empty value counts as missing: the default", -7},
      {"blanks before the digits", "\"  12\"", 12},
      {"plus sign", "+4", 4},
      {"minus sign", "-2", -2},
      {"stops at the first other character", "12abc", 12},
      {"stops at a decimal point", "3.9", 3},
      {"no digits", "abc", 0},
      {"sign without digits", "-", 0},
      {"blank after the sign", "- 3", 0},
      {"hexadecimal is not read", "0x10", 0, "the number is read in C syntax, 0x as hexadecimal",
       16},
      {"quoted", "\"5\"", 5},
      {"largest int", "2147483647", INT_MAX},
      {"smallest int", "-2147483648", INT_MIN},
      {"too large", "99999999999999999999", INT_MAX, "the value wraps modulo 2^32", 1661992959},
      {"too small", "-99999999999999999999", INT_MIN, "the value wraps modulo 2^32", -1661992959},
  };
  ScratchDir scratch;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const IntCase& c = cases[i];
    SCOPED_TRACE(c.name);
    const std::string file = CaseFile(scratch, i);
    // Lines end in CR LF as in the other cases; with no value the file holds only the section
    // header, so the key is missing and GetInt returns the default -7.
    WriteFile(file, c.value ? "[Task]\r\nCount=" + *c.value + "\r\n" : "[Task]\r\n");
    EXPECT_EQ(ProfileFile(file).GetInt("Task", "Count", -7), c.Expected());
  }
}

}  // namespace
