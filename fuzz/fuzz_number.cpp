// The number unit: ParseNumber on any text, and FormatFixed of the number it
// reads and of any double (the first eight bytes of the input, the ninth
// giving the decimals) against std::to_chars, which rounds the exact value
// too, but halves to even: the two agree but at exact halves, where
// FormatFixed must round away from zero.
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "pipeline/u_Number.hpp"

namespace {

[[noreturn]] void Fail(const char* what, double x, int decimals, const std::string& text) {
  std::fprintf(stderr, "%s: %a with %d decimals gave '%s'\n", what, x, decimals, text.c_str());
  std::abort();
}

// True when the exact value of X has exactly 5 and then only zeros after its
// Decimals-th decimal: a half.
bool IsHalf(double x, int decimals) {
  std::array<char, 1500> exact;
  const auto end =
      std::to_chars(exact.data(), exact.data() + exact.size(), x, std::chars_format::fixed, 1074)
          .ptr;
  const std::string_view digits(exact.data(), static_cast<std::size_t>(end - exact.data()));
  const std::string_view rest = digits.substr(digits.find('.') + 1 + decimals);
  return rest.front() == '5' && rest.find_first_not_of('0', 1) == std::string_view::npos;
}

void CheckFormat(double x, int decimals) {
  const std::string text = u_Number::FormatFixed(x, 1, decimals);
  if (std::isnan(x) || std::isinf(x)) {
    if (text != (std::isnan(x) ? "Nan" : (x > 0 ? "+Inf" : "-Inf"))) {
      Fail("not a number", x, decimals, text);
    }
    return;
  }
  std::array<char, 400> buffer;
  const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), x,
                                 std::chars_format::fixed, decimals)
                       .ptr;
  const std::string reference(buffer.data(), end);
  std::string digits;
  for (const char c : reference) {
    if (c >= '0' && c <= '9' && !(digits.empty() && c == '0')) {
      digits += c;
    }
  }
  // Beyond 18 significant digits FormatFixed writes zeros: no comparison.
  if (digits.size() > 18) {
    return;
  }
  if (!IsHalf(x, decimals)) {
    if (text != reference) {
      Fail("differs from std::to_chars", x, decimals, text + "' against '" + reference);
    }
  } else if (std::fabs(u_Number::ParseNumber(text).value_or(0)) < std::fabs(x)) {
    Fail("a half rounded towards zero", x, decimals, text);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::optional<double> value = u_Number::ParseNumber(text);
  if (value) {
    if (!std::isfinite(*value)) {
      Fail("read as no finite number", *value, 0, std::string(text));
    }
    CheckFormat(*value, static_cast<int>(size % 10));
  }
  if (size >= 9) {
    double x;
    std::memcpy(&x, data, sizeof x);
    CheckFormat(x, data[8] % 31);
  }
  return 0;
}
