// Turnpoint names that are not UTF-8 are read in the ANSI code page in use,
// as the simulator wrote them on this Windows: through MultiByteToWideChar,
// not a table of the program's own.
#include <windows.h>

#include <string>

#include <gtest/gtest.h>

#include "pipeline/u_Text.hpp"

namespace {

TEST(AnsiCodePage, NamesThatAreNotUtf8AreReadInTheCodePageInUse) {
  if (::GetACP() != 1252) {
    GTEST_SKIP() << "the cases are those of code page 1252; this Windows uses " << ::GetACP();
  }
  struct Case {
    const char* bytes;
    const char* utf8;
  };
  const Case cases[] = {
      {"W\xF6rthersee", "W\xC3\xB6rthersee"},
      {"\x80 \x8A \x9F", "\xE2\x82\xAC \xC5\xA0 \xC5\xB8"},  // euro sign, S and Y with marks
      {"Z\xFCrich \xB9", "Z\xC3\xBCrich \xC2\xB9"},          // a superscript one, not a Polish a
      {"Valid \xC3\xB6", "Valid \xC3\xB6"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    EXPECT_EQ(u_Text::ToUtf8(c.bytes), c.utf8);
    EXPECT_EQ(u_Text::ForXml(c.bytes), c.utf8);
  }
}

}  // namespace
