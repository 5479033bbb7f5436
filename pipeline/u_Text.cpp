/*
 * Turns raw flight plan bytes into UTF-8 for XML or for display, and adds small text helpers.
 * ToUtf8 keeps bytes that decode fully as strict UTF-8; otherwise it passes the whole text through
 * the ANSI code page decoder. ForXml and ForDisplay decode that UTF-8 once more, one character at
 * a time, and swap each refused character for U+FFFD. DropIncompleteLastCharacter uses the same
 * strict decoder to find where valid UTF-8 ends, then checks the bytes left over on their own.
 */
#include "pipeline/u_Text.hpp"

#include <algorithm>
#include <cstdint>

#include "pipeline/u_AnsiCodePage.hpp"

namespace u_Text {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The range of the value picks one to four bytes. Example: U+00FC is below 0x800, so it gives
// 0xC0|(0xFC>>6) = 0xC3 and then 0x80|(0xFC&0x3F) = 0xBC.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Decodes the UTF-8 sequence at Bytes[I] into C and advances I past it.
// Returns false, leaving I alone, for anything but a shortest-form encoding
// of a Unicode scalar value.
bool DecodeUtf8(std::string_view bytes, std::size_t& i, char32_t& c) {
  const auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(bytes[k]); };
  const std::uint8_t lead = byte(i);
  std::size_t length = 0;
  char32_t minimum = 0;
  if (lead < 0x80) {
    c = lead;
    ++i;
    return true;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    c = lead & 0x1F;
    minimum = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    c = lead & 0x0F;
    minimum = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    c = lead & 0x07;
    minimum = 0x10000;
  } else {
    return false;
  }
  // This is checked before any continuation byte is read, so a sequence cut off by the end of
  // Bytes is refused without reading past it. Bytes[I] itself must exist, which holds because
  // every caller loops while I < size.
  if (bytes.size() - i < length) {
    return false;
  }
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) {
      return false;
    }
    c = (c << 6) | (byte(i + k) & 0x3F);
  }
  // Example: 0xE0 0x80 0x80 decodes to 0, below the minimum 0x800, so this overlong form is
  // refused. 0xED 0xA0 0x80 gives 0xD800, a surrogate.
  if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
    return false;
  }
  i += length;
  return true;
}

// The length of the longest prefix of Bytes that is valid UTF-8.
std::size_t ValidUtf8Length(std::string_view bytes) {
  std::size_t i = 0;
  char32_t c = 0;
  while (i < bytes.size()) {
    if (!DecodeUtf8(bytes, i, c)) {
      break;
    }
  }
  return i;
}

bool IsValidUtf8(std::string_view bytes) {
  return ValidUtf8Length(bytes) == bytes.size();
}

// True when Tail is the start of a shortest-form UTF-8 sequence of a scalar
// value, short of at least one byte.
bool IsIncompleteSequence(std::string_view tail) {
  if (tail.empty()) {
    return false;
  }
  const auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(tail[k]); };
  const std::uint8_t lead = byte(0);
  std::size_t length = 0;
  // The range that the second byte must lie in, which rules out overlong
  // forms, surrogates and values above U+10FFFF.
  std::uint8_t low = 0x80;
  std::uint8_t high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    // Example: after 0xE0 the second byte must be at least 0xA0, because 0xE0 0x9F could only
    // start an overlong form. After 0xED it must be at most 0x9F, because 0xED 0xA0 starts the
    // surrogates.
    low = lead == 0xE0 ? 0xA0 : 0x80;
    high = lead == 0xED ? 0x9F : 0xBF;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    low = lead == 0xF0 ? 0x90 : 0x80;
    high = lead == 0xF4 ? 0x8F : 0xBF;
  } else {
    return false;
  }
  // A tail as long as the sequence, or longer, is not incomplete. Only a shorter tail whose
  // present bytes are all in range counts.
  if (tail.size() >= length) {
    return false;
  }
  for (std::size_t k = 1; k < tail.size(); ++k) {
    const std::uint8_t b = byte(k);
    if (k == 1 ? (b < low || b > high) : (b & 0xC0) != 0x80) {
      return false;
    }
  }
  return true;
}

// ToUtf8(Bytes) with every character for which Refused(c) holds replaced.
template <typename Predicate>
std::string ToUtf8Replacing(std::string_view bytes, Predicate refused) {
  const std::string utf8 = ToUtf8(bytes);
  std::string out;
  out.reserve(utf8.size());
  std::size_t i = 0;
  char32_t c = 0;
  while (i < utf8.size()) {
    // The loop moves forward only through DecodeUtf8, so it relies on ToUtf8's output decoding at
    // every position.
    DecodeUtf8(utf8, i, c);
    AppendUtf8(out, refused(c) ? kReplacement : c);
  }
  return out;
}

}  // namespace

std::string ToUtf8(std::string_view bytes) {
  // The text is judged as a whole. One invalid byte anywhere sends every byte through the code
  // page, so valid multi-byte sequences elsewhere in it are read as code page characters too.
  if (IsValidUtf8(bytes)) {
    return std::string(bytes);
  }
  std::string out;
  out.reserve(bytes.size() * 2);
  for (const char32_t c : u_AnsiCodePage::Decode(bytes)) {
    AppendUtf8(out, c);
  }
  return out;
}

std::string ForXml(std::string_view bytes) {
  return ToUtf8Replacing(bytes, [](char32_t c) {
    return (c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0xFFFE || c == 0xFFFF;
  });
}

std::string ForDisplay(std::string_view bytes) {
  return ToUtf8Replacing(
      bytes, [](char32_t c) { return (c < 0x20 && c != '\t') || (c >= 0x7F && c < 0xA0); });
}

std::string DropIncompleteLastCharacter(std::string_view bytes) {
  const std::size_t valid = ValidUtf8Length(bytes);
  // The text counts as UTF-8 only when its valid prefix already holds a byte of 0x80 or above.
  // Example: "Caf\xC3\xA9 \xC3" has a valid prefix of 6 bytes with a multi-byte character, and the
  // tail 0xC3 is a short two-byte start, so 6 bytes are returned. "Caf\xE9" is returned whole.
  const bool multiByte =
      std::any_of(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(valid),
                  [](char b) { return static_cast<std::uint8_t>(b) >= 0x80; });
  if (multiByte && IsIncompleteSequence(bytes.substr(valid))) {
    return std::string(bytes.substr(0, valid));
  }
  return std::string(bytes);
}

std::string_view Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(Blanks);
  if (first == std::string_view::npos) {
    return text.substr(text.size());
  }
  const std::size_t last = text.find_last_not_of(Blanks);
  // Example: " \tab \t" gives first = 2 and last = 3, so the result is "ab".
  return text.substr(first, last - first + 1);
}

bool EqualNoCase(std::string_view a, std::string_view b) {
  const auto lower = [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  };
  // Only ASCII letters fold, so a byte such as 0xDC must match exactly. Sizes are compared first,
  // so std::equal never reads past the end of B.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [&](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace u_Text
