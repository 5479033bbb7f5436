#include <windows.h>

#include "pipeline/u_AnsiCodePage.hpp"

namespace u_AnsiCodePage {

std::u32string Decode(std::string_view bytes) {
  std::u32string out;
  if (bytes.empty()) {
    return out;
  }
  const int size = static_cast<int>(bytes.size());
  const int length = ::MultiByteToWideChar(CP_ACP, 0, bytes.data(), size, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  ::MultiByteToWideChar(CP_ACP, 0, bytes.data(), size, wide.data(), length);
  out.reserve(wide.size());
  // UTF-16 to characters. No ANSI code page yields a lone surrogate; should
  // one come, it becomes U+FFFD rather than invalid UTF-8.
  for (std::size_t i = 0; i < wide.size(); ++i) {
    const char32_t unit = wide[i];
    if (unit >= 0xD800 && unit < 0xDC00 && i + 1 < wide.size() && wide[i + 1] >= 0xDC00 &&
        wide[i + 1] < 0xE000) {
      out += 0x10000 + ((unit - 0xD800) << 10) + (char32_t{wide[i + 1]} - 0xDC00);
      ++i;
    } else {
      out += unit >= 0xD800 && unit < 0xE000 ? char32_t{0xFFFD} : unit;
    }
  }
  return out;
}

}  // namespace u_AnsiCodePage
