// The registry store against the real registry: section and value names are
// matched without regard to letter case, so that the names the windows spell
// differently ("KMLPath", "KMLpath") are one value.
#include "app/u_RegistrySettings.hpp"

#include <windows.h>

#include <string>

#include <gtest/gtest.h>

namespace {

// The tests' own key, so that they leave the program's settings alone.
constexpr const char* TestKey = "Tarvello_Tasklume_Test";

// The number of values in Section of the test key; -1 when it is missing.
int ValueCount(const char* section) {
  HKEY key = nullptr;
  const std::string name = std::string(TestKey) + "\\" + section;
  if (::RegOpenKeyExA(HKEY_CURRENT_USER, name.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) {
    return -1;
  }
  DWORD values = 0;
  ::RegQueryInfoKeyA(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &values, nullptr,
                     nullptr, nullptr, nullptr);
  ::RegCloseKey(key);
  return static_cast<int>(values);
}

class RegistrySettingsTest : public ::testing::Test {
 protected:
  void SetUp() override { ::RegDeleteTreeA(HKEY_CURRENT_USER, TestKey); }
  void TearDown() override { ::RegDeleteTreeA(HKEY_CURRENT_USER, TestKey); }
};

TEST_F(RegistrySettingsTest, NamesMatchWithoutRegardToLetterCase) {
  u_RegistrySettings::RegistrySettings store(TestKey);
  store.WriteString("Paths", "KMLPath", "C:\\picked");
  EXPECT_EQ(store.ReadString("Paths", "KMLpath", "<none>"), "C:\\picked");
  EXPECT_EQ(store.ReadString("PATHS", "kmlpath", "<none>"), "C:\\picked");

  store.WriteString("paths", "KMLpath", "C:\\typed");
  EXPECT_EQ(store.ReadString("Paths", "KMLPath", "<none>"), "C:\\typed");
  EXPECT_EQ(ValueCount("Paths"), 1);
}

TEST_F(RegistrySettingsTest, MissingOrForeignValuesReadAsTheFallback) {
  u_RegistrySettings::RegistrySettings store(TestKey);
  EXPECT_EQ(store.ReadString("Paths", "CondorPath", "<none>"), "<none>");
  EXPECT_EQ(ValueCount("Paths"), -1);

  // A number where a path belongs, as another program might leave it.
  const std::string section = std::string(TestKey) + "\\Paths";
  const DWORD number = 7;
  ASSERT_EQ(::RegSetKeyValueA(HKEY_CURRENT_USER, section.c_str(), "CondorPath", REG_DWORD, &number,
                              sizeof number),
            ERROR_SUCCESS);
  EXPECT_EQ(store.ReadString("Paths", "CondorPath", "<none>"), "<none>");
  store.WriteString("Paths", "condorpath", "C:\\Condor");
  EXPECT_EQ(store.ReadString("Paths", "CondorPath", "<none>"), "C:\\Condor");
  EXPECT_EQ(ValueCount("Paths"), 1);
}

}  // namespace
