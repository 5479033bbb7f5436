// Hiding a file as the platform hides it, for the tests of searches that
// leave hidden files out.
#pragma once

#include <filesystem>

namespace test_support {

// Makes the existing file Path hidden: on Linux its name must begin with "."
// already, which is all that hides it there; on Windows it gets the hidden
// attribute. Fails the calling test when the attribute cannot be set.
void HideFile(const std::filesystem::path& path);

}  // namespace test_support
