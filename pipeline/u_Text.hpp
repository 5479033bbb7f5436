// Text that leaves the program: bytes from a flight plan made fit for an XML
// document or for a terminal or window.
//
// The simulator saves flight plans in the Windows ANSI code page, so a name
// such as "Zürich" arrives as the single byte 0xFC. Text that is already valid
// UTF-8 is kept; any other text is read in the ANSI code page as a whole (the
// one in use on Windows, Windows-1252 on Linux: see u_AnsiCodePage).
#pragma once

#include <string>
#include <string_view>

namespace u_Text {

// Bytes as UTF-8: valid UTF-8 (no overlong forms, no surrogates, nothing above
// U+10FFFF) is returned unchanged; anything else is decoded by
// u_AnsiCodePage::Decode.
std::string ToUtf8(std::string_view bytes);

// ToUtf8(Bytes) with every character that XML 1.0 forbids (C0 controls other
// than tab, line feed and carriage return; U+FFFE; U+FFFF) replaced by U+FFFD.
std::string ForXml(std::string_view bytes);

// ToUtf8(Bytes) with every control character other than tab replaced by
// U+FFFD: the C0 controls, DEL (U+007F) and the C1 controls U+0080 to U+009F
// (among them CSI U+009B and OSC U+009D, and what Windows-1252 leaves
// undefined), so that a line cannot carry a terminal escape sequence or break
// into two lines.
std::string ForDisplay(std::string_view bytes);

// Bytes without its last character when Bytes is UTF-8 that a cut at a length
// limit left with an incomplete last character: valid UTF-8 holding at least
// one character of two or more bytes, then the start of a sequence short of
// its last bytes. Bytes itself otherwise, so that Windows-1252 text (which
// hardly ever holds a valid multi-byte sequence) keeps every byte, also a last
// letter such as 0xE9 that looks like the start of a sequence.
std::string DropIncompleteLastCharacter(std::string_view bytes);

// The blanks of INI text: space and tab.
inline constexpr std::string_view Blanks = " \t";

// Text without its leading and trailing blanks; a view into Text even when
// nothing is left, so that its position stays known.
std::string_view Trim(std::string_view text);

// True when A and B are equal but for the case of the letters a to z.
// Other bytes must match exactly; the locale plays no part.
bool EqualNoCase(std::string_view a, std::string_view b);

}  // namespace u_Text
