// The KML document: golden files, the locale, and replacing the target only
// when the whole document is written.
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <locale>
#include <set>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include <gtest/gtest.h>

#include "KmlTestSupport.hpp"
#include "kml/u_MakeKML.hpp"
#include "support/TestSupport.hpp"

namespace {

namespace fs = std::filesystem;
using test_support::ReadFile;
using test_support::WriteFile;

// Set at build time through the TASKLUME_GOLDEN_DIR macro.
const fs::path GoldenDir = TASKLUME_GOLDEN_DIR;

// Adds a scratch folder of its own for each test to the shared-state setup.
class MakeKMLTest : public test_support::SharedStateTest {
 protected:
  // The names in the scratch folder.
  std::set<std::string> Entries() const {
    std::set<std::string> names;
    // Lists only the folder's own entries, not its subfolders; the tests use it to show that no
    // temporary file is left behind.
    for (const fs::directory_entry& entry : fs::directory_iterator(scratch_.Path())) {
      names.insert(entry.path().filename().string());
    }
    return names;
  }

  // Writes the current task as Name into the scratch folder and returns the bytes.
  std::string Make(const std::string& name) {
    // KmlFolder is global state read by MakeKML, so it is set again before each call.
    u_MakeKML::KmlFolder = scratch_.Path().string();
    u_MakeKML::MakeKML(name);
    return ReadFile(scratch_ / name);
  }

  test_support::ScratchDir scratch_;
};

// Compares the document with its golden file, or rewrites the golden file
// for review when TASKLUME_UPDATE_GOLDEN=1.
void ExpectGolden(const std::string& document, const std::string& goldenName) {
  const fs::path golden = GoldenDir / goldenName;
  const char* update = std::getenv("TASKLUME_UPDATE_GOLDEN");
  // Only the exact value "1" rewrites; any other value compares as usual.
  if (update != nullptr && std::string(update) == "1") {
    WriteFile(golden, document);
    // GTEST_SKIP marks the test skipped and returns from this helper, so an update run never
    // counts as a passing comparison.
    GTEST_SKIP() << "rewrote " << golden << "; review it with git diff";
  }
  // An ASSERT failure here returns from this helper only; the test itself has nothing after the
  // call.
  ASSERT_TRUE(fs::exists(golden)) << golden << " is missing; TASKLUME_UPDATE_GOLDEN=1 writes it";
  EXPECT_EQ(document, ReadFile(golden)) << "differs from " << golden;
}

struct GoldenCase {
  const char* file;
  // A function, so each parameterized test builds its task fresh when it runs.
  std::vector<u_GenericTask::TaskRecord> (*task)();
};

class GoldenTest : public MakeKMLTest, public testing::WithParamInterface<GoldenCase> {};

TEST_P(GoldenTest, DocumentMatchesByteForByte) {
  kml_test::SetTask(GetParam().task());
  ExpectGolden(Make("task.kml"), GetParam().file);
}

INSTANTIATE_TEST_SUITE_P(
    Tasks, GoldenTest,
    testing::Values(GoldenCase{"two_turnpoints.kml", kml_test::TwoTurnpointTask},
                    GoldenCase{"full_task.kml", kml_test::FullTask},
                    GoldenCase{"standin_task.kml", kml_test::StandInTask}),
    [](const testing::TestParamInfo<GoldenCase>& info) {
      // The test name is the file name up to its first dot, for example full_task.
      return std::string(info.param.file).substr(0, std::string(info.param.file).find('.'));
    });

// Sets a German locale, whose decimal separator is ",", for its lifetime.
class GermanLocale {
 public:
  // Sets both the C++ global locale and the C locale, so a number written through either would
  // show a ","; if the C locale cannot be set, the C++ one is undone before throwing.
  GermanLocale() {
    try {
      std::locale::global(std::locale("de_DE.UTF-8"));
    } catch (const std::runtime_error&) {
      throw std::runtime_error("the locale de_DE.UTF-8 is missing; run ./test.sh to generate it");
    }
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) {
      Restore();
      throw std::runtime_error("the locale de_DE.UTF-8 is missing; run ./test.sh to generate it");
    }
  }
  ~GermanLocale() { Restore(); }
  GermanLocale(const GermanLocale&) = delete;
  GermanLocale& operator=(const GermanLocale&) = delete;

 private:
  static void Restore() {
    // Returns to the classic and "C" locales, not to whatever was set before.
    std::locale::global(std::locale::classic());
    std::setlocale(LC_ALL, "C");
  }
};

// The document must equal the golden file byte for byte, so no decimal separator may turn into
// ",".
TEST_F(MakeKMLTest, GermanLocaleChangesNoNumber) {
  kml_test::SetTask(kml_test::FullTask());
  std::string document;
  try {
    // The locale lives only inside the try block, so it is restored before the comparison and when
    // Make throws.
    GermanLocale german;
    document = Make("task.kml");
  } catch (const std::runtime_error& e) {
    FAIL() << e.what();
  }
  EXPECT_EQ(document, ReadFile(GoldenDir / "full_task.kml"));
}

// With TaskValid false the turnpoints in Tasks are ignored: the document is the golden head up to
// the first Folder line followed by the closing lines.
TEST_F(MakeKMLTest, InvalidTaskGivesHeadAndClosingLinesOnly) {
  u_GenericTask::Tasks = kml_test::FullTask();
  u_GenericTask::TaskValid = false;
  const std::string golden = ReadFile(GoldenDir / "full_task.kml");
  const std::string head = golden.substr(0, golden.find("<Folder>\r\n"));
  EXPECT_EQ(Make("task.kml"), head + "</Document>\r\n</kml>\r\n");
}

// The old file is far longer than the document; matching the golden file exactly shows no old
// bytes remain, and the folder ends with task.kml alone.
TEST_F(MakeKMLTest, ReplacesAnExistingFileWhole) {
  WriteFile(scratch_ / "task.kml", std::string(100000, 'x'));
  kml_test::SetTask(kml_test::TwoTurnpointTask());
  EXPECT_EQ(Make("task.kml"), ReadFile(GoldenDir / "two_turnpoints.kml"));
  EXPECT_EQ(Entries(), std::set<std::string>{"task.kml"});
}

TEST_F(MakeKMLTest, FolderEndingInASlashStillWorks) {
  kml_test::SetTask(kml_test::TwoTurnpointTask());
  u_MakeKML::KmlFolder = scratch_.Path().string() + "/";
  u_MakeKML::MakeKML("task.kml");
  EXPECT_EQ(ReadFile(scratch_ / "task.kml"), ReadFile(GoldenDir / "two_turnpoints.kml"));
}

TEST_F(MakeKMLTest, NewFileGetsThePermissionsOfAPlainCreation) {
  kml_test::SetTask(kml_test::TwoTurnpointTask());
  // The file is expected to be created with mode 0666 under the umask, so umask 027 gives 0666 &
  // ~027 = 0640; the umask is put back at once so later tests see the old one.
  const mode_t saved = ::umask(027);
  Make("task.kml");
  ::umask(saved);
  struct stat info {};
  ASSERT_EQ(::stat((scratch_ / "task.kml").c_str(), &info), 0);
  // 07777 keeps the permission, setuid, setgid and sticky bits and drops the file type.
  EXPECT_EQ(info.st_mode & 07777, 0640u);
}

// Runs MakeKML(Name) and returns the error it throws, failing the test when it
// throws none.
std::system_error MakeFails(const std::string& name) {
  try {
    u_MakeKML::MakeKML(name);
  } catch (const std::system_error& e) {
    return e;
  }
  ADD_FAILURE() << "MakeKML did not fail";
  // The returned error has code 0, so the caller's checks on the code fail as well.
  return std::system_error(0, std::generic_category());
}

TEST_F(MakeKMLTest, MissingFolderFailsWithThePath) {
  kml_test::SetTask(kml_test::TwoTurnpointTask());
  u_MakeKML::KmlFolder = scratch_ / "missing";
  const std::system_error error = MakeFails("task.kml");
  EXPECT_EQ(error.code(), std::errc::no_such_file_or_directory);
  // The message holds "cannot write " followed by the full target path.
  EXPECT_NE(std::string(error.what()).find("cannot write " + scratch_ / "missing/task.kml"),
            std::string::npos)
      << error.what();
  // MakeKML does not create a missing folder.
  EXPECT_TRUE(Entries().empty()) << "the folder is not created";
}

TEST_F(MakeKMLTest, FolderUnderAFileFails) {
  kml_test::SetTask(kml_test::TwoTurnpointTask());
  WriteFile(scratch_ / "plain", "not a folder");
  u_MakeKML::KmlFolder = scratch_ / "plain";
  const std::system_error error = MakeFails("task.kml");
  EXPECT_EQ(error.code(), std::errc::not_a_directory);
  // Nothing is created beside the plain file.
  EXPECT_EQ(Entries(), std::set<std::string>{"plain"});
}

TEST_F(MakeKMLTest, TargetThatIsAFolderFailsAtTheEndAndLeavesNoTemporaryFile) {
  kml_test::SetTask(kml_test::TwoTurnpointTask());
  fs::create_directory(scratch_ / "task.kml");
  u_MakeKML::KmlFolder = scratch_.Path().string();
  const std::system_error error = MakeFails("task.kml");
  // The failure comes only when the finished document is to take the target's place; afterwards
  // the folder holds just the target, still an empty folder.
  EXPECT_EQ(error.code(), std::errc::is_a_directory);
  EXPECT_NE(std::string(error.what()).find("cannot write " + scratch_ / "task.kml"),
            std::string::npos)
      << error.what();
  EXPECT_EQ(Entries(), std::set<std::string>{"task.kml"});
  EXPECT_TRUE(fs::is_empty(scratch_ / "task.kml"));
}

// Exit statuses of the child in WriteFailingMidway.
enum ChildOutcome {
  FailedAsExpected = 0,
  NoError = 1,
  OtherError = 2,
  WrongMessage = 3,
  Other = 4
};

// A write that the file-size limit stops part way through the document: the
// existing file stays as it was and the temporary file goes. The limit holds
// for root too; it is set in a child so that the test process keeps none.
TEST_F(MakeKMLTest, WriteFailingMidwayKeepsTheExistingFile) {
  const std::string old = "the previous task\r\n";
  WriteFile(scratch_ / "task.kml", old);
  std::vector<u_GenericTask::TaskRecord> task;
  // 200 turnpoints are meant to take the document past the 16384-byte limit set in the child.
  for (int i = 0; i < 200; ++i) {
    task.push_back(kml_test::Turnpoint("TP", 46 + i * 0.01, 14, 500, 1, 90));
  }
  kml_test::SetTask(task);
  u_MakeKML::KmlFolder = scratch_.Path().string();
  const std::string path = scratch_ / "task.kml";

  // The child inherits the task, KmlFolder and the existing file set up above.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    // Soft and hard limits of 16384 bytes on the size of any file the child writes.
    const struct rlimit limit = {16384, 16384};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    // The outcome stays NoError if MakeKML returns normally; the child then ends through _exit,
    // which runs no destructors or exit handlers of the copied test process.
    int outcome = NoError;
    try {
      u_MakeKML::MakeKML("task.kml");
    } catch (const std::system_error& e) {
      if (e.code() != std::errc::file_too_large) {
        outcome = OtherError;
      } else if (std::string(e.what()).find("cannot write " + path) == std::string::npos) {
        outcome = WrongMessage;
      } else {
        outcome = FailedAsExpected;
      }
    } catch (...) {
      outcome = Other;
    }
    ::_exit(outcome);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // A child killed by a signal, for example by SIGXFSZ, fails here.
  ASSERT_TRUE(WIFEXITED(status)) << "child ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), FailedAsExpected);
  // The old content is intact and task.kml is the only entry, so the temporary file was removed.
  EXPECT_EQ(ReadFile(path), old);
  EXPECT_EQ(Entries(), std::set<std::string>{"task.kml"});
}

}  // namespace
