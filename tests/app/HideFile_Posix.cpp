/*
 * Hides nothing itself; it only checks that the name begins with a dot.
 */
#include <gtest/gtest.h>

#include "HideFile.hpp"

namespace test_support {

void HideFile(const std::filesystem::path& path) {
  EXPECT_EQ(path.filename().string().front(), '.') << path << " is not hidden on Linux";
}

}  // namespace test_support
