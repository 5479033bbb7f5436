#include "pipeline/u_Number.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace u_Number {

namespace {

// Enough fraction digits to hold every double exactly (the smallest
// subnormal has 1074), so rounding can look at the exact value.
constexpr int kExactDecimals = 1074;
constexpr int kMaxSignificantDigits = 18;

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The power of ten just above the magnitude of Number, a syntactically valid
// unsigned number with at least one nonzero digit: 1 for "5", 3 for "123.4",
// -1 for "0.05", 401 for "1e400". The exponent saturates, which is enough to
// tell overflow from underflow.
long DecimalOrder(std::string_view number) {
  const std::size_t exponentAt = std::min(number.find_first_of("Ee"), number.size());
  const std::string_view mantissa = number.substr(0, exponentAt);
  const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
  const std::size_t first = mantissa.find_first_not_of("0.");
  long order =
      first < point ? static_cast<long>(point - first) : -static_cast<long>(first - point - 1);
  long exponent = 0;
  bool negativeExponent = false;
  for (std::size_t i = exponentAt + 1; i < number.size(); ++i) {
    if (number[i] == '-') {
      negativeExponent = true;
    } else if (IsDigit(number[i])) {
      exponent = std::min(exponent * 10 + (number[i] - '0'), 100000L);
    }
  }
  return order + (negativeExponent ? -exponent : exponent);
}

constexpr int kMaxFastDecimals = 9;
constexpr std::uint32_t kPowersOfTen[kMaxFastDecimals + 1] = {
    1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};
constexpr std::uint64_t kMaxFastDigits = 1000000000000000000;  // 10^18

// An unsigned integer of up to 128 bits as two halves; plain 64-bit
// arithmetic, since not every target has a 128-bit type (32-bit Windows).
struct Wide {
  std::uint64_t High;
  std::uint64_t Low;
};

Wide Multiply(std::uint64_t a, std::uint32_t b) {
  const std::uint64_t low = (a & 0xFFFFFFFF) * b;
  const std::uint64_t high = (a >> 32) * b;
  const std::uint64_t sum = low + (high << 32);
  return {(high >> 32) + (sum < low ? 1 : 0), sum};
}

bool BitSet(const Wide& value, int bit) {
  return ((bit < 64 ? value.Low >> bit : value.High >> (bit - 64)) & 1) != 0;
}

// Value / 2^Shift, or false when it does not fit 64 bits.
// REQUIRES: 0 < Shift < 128.
bool ShiftRight(const Wide& value, int shift, std::uint64_t& result) {
  if (shift >= 64) {
    result = value.High >> (shift - 64);
    return true;
  }
  result = (value.Low >> shift) | (value.High << (64 - shift));
  return (value.High >> shift) == 0;
}

// |X| in fixed notation by integer arithmetic, when that is exact and the
// 18-digit limit cannot cut: X = M * 2^E with M below 2^53, so |X| * 10^D =
// M * 10^D * 2^E, whose integer part and remainder fit 128 bits; the digits
// are that integer part, rounded up when the remainder is at least one half
// (when the highest bit shifted out is set).
// Returns false, writing nothing, for every other X (subnormal, or 10^18 or
// more in units of the last decimal).
// REQUIRES: X finite, 0 <= Decimals <= kMaxFastDecimals.
bool AppendFixedExact(std::string& text, double x, int decimals) {
  constexpr int mantissaBits = 52;
  constexpr int exponentBias = 1075;  // 1023 + 52
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(x);
  const int biasedExponent = static_cast<int>((bits >> mantissaBits) & 0x7FF);
  if (biasedExponent == 0) {
    return false;
  }
  const std::uint64_t mantissa =
      (bits & ((std::uint64_t{1} << mantissaBits) - 1)) | (std::uint64_t{1} << mantissaBits);
  const int exponent = biasedExponent - exponentBias;
  const std::uint32_t scale = kPowersOfTen[decimals];

  std::uint64_t units = 0;  // |X| * 10^Decimals, rounded
  if (exponent >= 0) {
    // M * 2^7 is below 2^60; beyond that the units never stay below 10^18.
    if (exponent > 7) {
      return false;
    }
    const Wide scaled = Multiply(mantissa << exponent, scale);
    if (scaled.High != 0 || scaled.Low >= kMaxFastDigits) {
      return false;
    }
    units = scaled.Low;
  } else if (-exponent < 100) {
    const int shift = -exponent;
    const Wide scaled = Multiply(mantissa, scale);
    if (!ShiftRight(scaled, shift, units) || units >= kMaxFastDigits) {
      return false;
    }
    if (BitSet(scaled, shift - 1)) {
      ++units;
    }
  }
  // Otherwise |X| * 10^Decimals is below 2^83 * 2^-100: it rounds to 0.

  char digits[24];
  const std::size_t count =
      static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, units).ptr - digits);
  const std::size_t fraction = static_cast<std::size_t>(decimals);
  if (std::signbit(x)) {
    text += '-';
  }
  if (count <= fraction) {
    // "0." and the zeros that the integer lacks before its digits.
    text += '0';
    text += '.';
    text.append(fraction - count, '0');
    text.append(digits, count);
    return true;
  }
  text.append(digits, count - fraction);
  if (fraction > 0) {
    text += '.';
    text.append(digits + count - fraction, fraction);
  }
  return true;
}

// |X| in fixed notation from its exact decimal expansion, for any finite X.
void AppendFixedExpanded(std::string& text, double x, int decimals) {
  // The exact decimal expansion of |x|, with one leading "0" as room for a
  // carry: digits[0, point) is the integer part, digits[point, ...) the fraction.
  std::array<char, 1 + 309 + 1 + kExactDecimals> buffer;
  buffer[0] = '0';
  const auto result = std::to_chars(buffer.data() + 1, buffer.data() + buffer.size(), std::fabs(x),
                                    std::chars_format::fixed, kExactDecimals);
  std::string digits(buffer.data(), result.ptr);
  const std::size_t point = digits.find('.');
  digits.erase(point, 1);

  // Round at the requested decimal, or earlier where the 18th significant
  // digit ends. Rounding the magnitude half away from zero is a look at the
  // next digit alone: a 5 there is at least one half.
  const std::size_t end = point + static_cast<std::size_t>(decimals);
  std::size_t cut = end;
  const std::size_t firstSignificant = digits.find_first_not_of('0');
  if (firstSignificant != std::string::npos) {
    cut = std::min(cut, firstSignificant + kMaxSignificantDigits);
  }
  const bool roundUp = digits[cut] >= '5';
  std::fill(digits.begin() + static_cast<std::ptrdiff_t>(cut), digits.end(), '0');
  if (roundUp) {
    std::size_t i = cut;
    while (digits[--i] == '9') {
      digits[i] = '0';
    }
    ++digits[i];
  }

  if (std::signbit(x)) {
    text += '-';
  }
  const std::size_t firstInteger = std::min(digits.find_first_not_of('0'), point - 1);
  text.append(digits, firstInteger, point - firstInteger);
  if (decimals > 0) {
    text += '.';
    text.append(digits, point, end - point);
  }
}

}  // namespace

void AppendFixed(std::string& out, double x, int width, int decimals) {
  const std::size_t start = out.size();
  if (std::isnan(x)) {
    out += "Nan";
  } else if (std::isinf(x)) {
    out += x > 0 ? "+Inf" : "-Inf";
  } else if (decimals > kMaxFastDecimals || !AppendFixedExact(out, x, decimals)) {
    AppendFixedExpanded(out, x, decimals);
  }
  const std::size_t length = out.size() - start;
  if (static_cast<int>(length) < width) {
    out.insert(start, static_cast<std::size_t>(width) - length, ' ');
  }
}

std::string FormatFixed(double x, int width, int decimals) {
  std::string text;
  AppendFixed(text, x, width, decimals);
  return text;
}

std::optional<double> ParseNumber(std::string_view text) {
  std::size_t i = 0;
  const auto skipSpaces = [&] {
    while (i < text.size() && text[i] == ' ') {
      ++i;
    }
  };
  const auto skipDigits = [&] {
    const std::size_t from = i;
    while (i < text.size() && IsDigit(text[i])) {
      ++i;
    }
    return i - from;
  };

  skipSpaces();
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  const std::size_t mantissaBegin = i;
  if (skipDigits() == 0) {
    return std::nullopt;
  }
  if (i < text.size() && text[i] == '.') {
    ++i;
    skipDigits();
  }
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
      ++i;
    }
    if (skipDigits() == 0) {
      return std::nullopt;
    }
  }
  const std::size_t numberEnd = i;
  skipSpaces();
  if (i != text.size()) {
    return std::nullopt;
  }

  double value = 0;
  const char* first = text.data() + mantissaBegin;
  const char* last = text.data() + numberEnd;
  const auto result = std::from_chars(first, last, value);
  if (result.ec == std::errc::result_out_of_range) {
    // Too small or too large for a double. A magnitude below the smallest
    // one reads as zero, as with any other reader; one above the largest has
    // no value and is refused rather than read as infinity.
    if (DecimalOrder(text.substr(mantissaBegin, numberEnd - mantissaBegin)) > 0) {
      return std::nullopt;
    }
    value = 0;
  } else if (result.ec != std::errc() || result.ptr != last) {
    return std::nullopt;
  }
  return negative ? -value : value;
}

}  // namespace u_Number
