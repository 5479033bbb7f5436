/*
 * Hides a file for tests by adding the hidden attribute to those it already has, and records a
 * non-fatal test failure when this cannot be done.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include "app/HideFile.hpp"

namespace test_support {

void HideFile(const std::filesystem::path& path) {
  const DWORD attributes = ::GetFileAttributesW(path.c_str());
  // When the attributes cannot be read, the && skips setting them, and the failure message names
  // the path.
  EXPECT_TRUE(attributes != INVALID_FILE_ATTRIBUTES &&
              ::SetFileAttributesW(path.c_str(), attributes | FILE_ATTRIBUTE_HIDDEN))
      << "cannot hide " << path;
}

}  // namespace test_support
