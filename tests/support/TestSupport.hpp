// Helpers for the test suites: the reset of all shared conversion state and
// scratch folders that clean up after themselves.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace test_support {

// Puts every unit's shared state back to its start-up values.
void ResetSharedState();

// Whole contents of a file as bytes; fails the calling test when unreadable.
std::string ReadFile(const std::filesystem::path& path);

// Writes Bytes to Path exactly (no newline translation), creating folders.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

// A fresh empty folder under the system's temporary folder, removed with
// everything in it when the object goes away.
class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  // Path() / Name as a string.
  std::string operator/(std::string_view name) const;

 private:
  std::filesystem::path path_;
};

// Fixture base: every test starts from the start-up state.
class SharedStateTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetSharedState(); }
  void TearDown() override { ResetSharedState(); }
};

}  // namespace test_support
