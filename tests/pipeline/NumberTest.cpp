#include "pipeline/u_Number.hpp"

#include <clocale>
#include <cmath>
#include <limits>
#include <locale>

#include <gtest/gtest.h>

namespace {

struct FormatCase {
  double x;
  int width;
  int decimals;
  const char* text;
};

TEST(FormatFixed, RoundsHalvesAwayFromZeroAndPads) {
  const double inf = std::numeric_limits<double>::infinity();
  const FormatCase cases[] = {
      {2.5, 1, 0, "3"},
      {-2.5, 1, 0, "-3"},
      {12.5, 1, 0, "13"},
      {-12.5, 1, 0, "-13"},
      {0.25, 1, 1, "0.3"},
      {0.5, 1, 1, "0.5"},
      {1.5, 1, 0, "2"},
      {0.125, 1, 2, "0.13"},  // exact tie below the point
      {0.15, 1, 1, "0.1"},    // 0.1499999... in binary: no tie
      {1.005, 1, 2, "1.00"},  // 1.00499999... in binary
      {-0.4, 1, 0, "-0"},     // sign kept when the magnitude rounds to zero
      {-0.0, 1, 2, "-0.00"},  // negative zero keeps its sign
      {0.0, 1, 6, "0.000000"},
      {999.9996, 1, 3, "1000.000"},  // carry into a new digit
      {7.5, 5, 1, "  7.5"},
      {123456.0, 3, 0, "123456"},  // never cut
      {45.0, 3, 0, " 45"},
      {520.2, 6, 0, "   520"},
      {-10.123456789, 10, 6, "-10.123457"},
      {3.28084, 1, 2, "3.28"},
      {1e20, 1, 0, "100000000000000000000"},
      {1180591620717411303424.0, 1, 0, "1180591620717411300000"},  // 18 significant digits
      {0.1, 1, 20, "0.10000000000000000600"},
      {0.0009765625, 1, 9, "0.000976563"},    // 2^-10: a tie at the ninth decimal
      {-0.0009765625, 1, 9, "-0.000976563"},  // the same tie, negative
      {0.0009765625, 1, 10, "0.0009765625"},
      {100000000000000000.0, 1, 0, "100000000000000000"},  // 10^17, 18 digits
      {123456789012.125, 1, 6, "123456789012.125000"},     // 18 digits in all
      // 1234567890123.4560546875 exactly: 19 digits at six decimals, so the
      // 18th significant digit ends the rounding.
      {1234567890123.456, 1, 6, "1234567890123.456050"},
      {5e-324, 1, 6, "0.000000"},  // the smallest subnormal
      {-1e-300, 1, 2, "-0.00"},
      {std::nan(""), 5, 2, "  Nan"},
      {inf, 1, 2, "+Inf"},
      {-inf, 1, 2, "-Inf"},
  };
  for (const FormatCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(u_Number::FormatFixed(c.x, c.width, c.decimals), c.text);
  }
}

struct ParseCase {
  const char* text;
  double value;
};

TEST(ParseNumber, ReadsTheFlightPlanSyntax) {
  const ParseCase cases[] = {
      {"12.5", 12.5},   {" 12.5 ", 12.5},
      {"1.25E1", 12.5}, {"125e-1", 12.5},
      {"+12.5", 12.5},  {"-12.5", -12.5},
      {"12", 12},       {"12.", 12},
      {"0", 0},         {"1e+2", 100},
      {"1e-999", 0},    {"-1e-999", -0.0},
      {"007.50", 7.5},  {"1234567.125", 1234567.125},
  };
  for (const ParseCase& c : cases) {
    SCOPED_TRACE(c.text);
    const auto value = u_Number::ParseNumber(c.text);
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(*value, c.value);
    EXPECT_EQ(std::signbit(*value), std::signbit(c.value));
  }
}

TEST(ParseNumber, RefusesEverythingElse) {
  const char* errors[] = {"",      " ",      "12,5", ".5",    "1e",   "1e+", "e5",
                          "--1",   "+-1",    "1 2",  "1.2.3", "0x10", "inf", "nan",
                          "1e999", "-1e999", "\t1",  "1\t",   "12a",  "1d5", "1,000"};
  for (const char* text : errors) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(u_Number::ParseNumber(text).has_value());
  }
}

// The window toolkit sets the process locale from the environment; a German
// one uses "," as decimal separator. Neither direction may follow it.
TEST(Number, IgnoresTheProcessLocale) {
  if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) {
    FAIL() << "the de_DE.UTF-8 locale is missing; ./test.sh generates it";
  }
  std::locale::global(std::locale("de_DE.UTF-8"));
  const std::string text = u_Number::FormatFixed(1234.5, 1, 2);
  const auto value = u_Number::ParseNumber("12.5");
  const auto comma = u_Number::ParseNumber("12,5");
  std::locale::global(std::locale::classic());
  std::setlocale(LC_ALL, "C");

  EXPECT_EQ(text, "1234.50");
  EXPECT_EQ(value, 12.5);
  EXPECT_FALSE(comma.has_value());
}

}  // namespace
