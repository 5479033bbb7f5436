/*
 * Builds flight plan text from a turnpoint count alone: a Version and Task section, then eight
 * keys for each point 0 to Turnpoints, so Count is Turnpoints + 1. Every value comes from the
 * point number, so equal counts give equal text.
 */
#include "bench/u_SampleTask.hpp"

#include <charconv>
#include <string>

namespace u_SampleTask {

namespace {

// Julian's grid is 200 x 150 km; turnpoints keep 10 km from its edges.
constexpr long GridWidth = 180000;   // metres
constexpr long GridHeight = 130000;  // metres
constexpr long Margin = 10000;       // metres

std::string Decimal(long value) {
  char digits[24];
  // Twenty-four bytes hold any long in decimal; result.ptr marks the end, since to_chars writes no
  // terminator.
  const std::to_chars_result result = std::to_chars(digits, digits + sizeof digits, value);
  return std::string(digits, result.ptr);
}

void AddKey(std::string& text, const char* key, const std::string& number,
            const std::string& value) {
  text += key;
  text += number;
  text += '=';
  text += value;
  text += "\r\n";
}

}  // namespace

std::string FlightPlanText(int turnpoints) {
  std::string text = "[Version]\r\nCondor version=2.2\r\n\r\n[Task]\r\nLandscape=Julian\r\n";
  text += "Count=" + Decimal(turnpoints + 1) + "\r\n";
  constexpr const char* Angles[] = {"360.0", "90.0", "180.0", "360.0"};
  for (long n = 0; n <= turnpoints; ++n) {
    const std::string number = Decimal(n);
    // Two coprime strides walk the grid without repeating a position soon.
    const long x = Margin + (n * 7919) % GridWidth;
    const long y = Margin + (n * 104729) % GridHeight;
    // The other name applies to n = 3, 13, 23 and so on.
    AddKey(text, "TPName", number, (n % 10 == 3 ? "W\xF6rthersee " : "Turnpoint ") + number);
    AddKey(text, "TPPosX", number, Decimal(x) + ".0");
    AddKey(text, "TPPosY", number, Decimal(y) + ".5");
    // Heights run from 400 to 1899 and radii from 500 to 3000 in steps of 500.
    AddKey(text, "TPPosZ", number, Decimal(400 + (n * 37) % 1500) + ".0");
    AddKey(text, "TPRadius", number, Decimal(500 * (1 + n % 6)) + ".0");
    AddKey(text, "TPAngle", number, Angles[n % 4]);
    // Only the last point gets a non-zero width.
    AddKey(text, "TPWidth", number, n == turnpoints ? "1000.0" : "0.0");
    AddKey(text, "TPHeight", number, n == 1 ? "2000.0" : "3000.0");
  }
  return text;
}

}  // namespace u_SampleTask
