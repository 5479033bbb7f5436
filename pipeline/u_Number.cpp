#include "pipeline/u_Number.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace u_Number {

namespace {

// Enough fraction digits to hold every double exactly (the smallest
// subnormal has 1074), so rounding can look at the exact value.
constexpr int kExactDecimals = 1074;
constexpr int kMaxSignificantDigits = 18;

std::string PadLeft(std::string text, int width) {
  if (static_cast<int>(text.size()) < width) {
    text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
  }
  return text;
}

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

}  // namespace

std::string FormatFixed(double x, int width, int decimals) {
  if (std::isnan(x)) {
    return PadLeft("Nan", width);
  }
  if (std::isinf(x)) {
    return PadLeft(x > 0 ? "+Inf" : "-Inf", width);
  }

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

  std::string text = std::signbit(x) ? "-" : "";
  const std::size_t firstInteger = std::min(digits.find_first_not_of('0'), point - 1);
  text.append(digits, firstInteger, point - firstInteger);
  if (decimals > 0) {
    text += '.';
    text.append(digits, point, end - point);
  }
  return PadLeft(std::move(text), width);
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
