/*
 * Checks the text helpers on raw byte strings. ToUtf8 keeps input that is entirely valid UTF-8.
 * Otherwise it decodes the whole input as Windows-1252, and bytes that code page leaves undefined
 * become the code points of the same value. ForXml and ForDisplay start from the same decoding,
 * then put U+FFFD in place of characters their target cannot take. DropIncompleteLastCharacter,
 * EqualNoCase and Trim are pinned down separately, including their edge cases.
 */
#include "pipeline/u_Text.hpp"

#include <gtest/gtest.h>

namespace {

// One input with its expected output from each of the three functions; name labels the case in
// failure traces.
struct TextCase {
  const char* name;
  std::string bytes;
  std::string utf8;
  std::string xml;
  std::string display;
};

TEST(Text, UnicodeForXmlAndDisplay) {
  // U+FFFD, the replacement character, spelled in UTF-8.
  const std::string fffd = "\xEF\xBF\xBD";
  const TextCase cases[] = {
      {"ascii", "Tarvisio", "Tarvisio", "Tarvisio", "Tarvisio"},
      {"utf8 kept", "Z\xC3\xBCrich", "Z\xC3\xBCrich", "Z\xC3\xBCrich", "Z\xC3\xBCrich"},
      {"cp1252 umlaut", "Z\xFCrich", "Z\xC3\xBCrich", "Z\xC3\xBCrich", "Z\xC3\xBCrich"},
      {"cp1252 euro and quotes", "\x80\x93\x94", "\xE2\x82\xAC\xE2\x80\x9C\xE2\x80\x9D",
       "\xE2\x82\xAC\xE2\x80\x9C\xE2\x80\x9D", "\xE2\x82\xAC\xE2\x80\x9C\xE2\x80\x9D"},
      {"cp1252 undefined bytes", "\x81\x8D\x8F\x90\x9D", "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D",
       "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D", fffd + fffd + fffd + fffd + fffd},
      {"DEL",
       "a\x7F"
       "b",
       "a\x7F"
       "b",
       "a\x7F"
       "b",
       "a" + fffd + "b"},
      {"utf8 C1 controls CSI and OSC",
       "a\xC2\x9B"
       "2J\xC2\x9D"
       "0;x\xC2\x80\xC2\x9F",
       "a\xC2\x9B"
       "2J\xC2\x9D"
       "0;x\xC2\x80\xC2\x9F",
       "a\xC2\x9B"
       "2J\xC2\x9D"
       "0;x\xC2\x80\xC2\x9F",
       "a" + fffd + "2J" + fffd + "0;x" + fffd + fffd},
      {"first and last around C1", "\x7E\xC2\xA0", "\x7E\xC2\xA0", "\x7E\xC2\xA0", "\x7E\xC2\xA0"},
      {"cp1252 0x9B is a quote, not CSI", "\x9B\xFC", "\xE2\x80\xBA\xC3\xBC",
       "\xE2\x80\xBA\xC3\xBC", "\xE2\x80\xBA\xC3\xBC"},
      {"mixed is decoded whole", "\xC3\xBC\xFC", "\xC3\x83\xC2\xBC\xC3\xBC",
       "\xC3\x83\xC2\xBC\xC3\xBC", "\xC3\x83\xC2\xBC\xC3\xBC"},
      {"overlong is not utf8", "\xC0\xAF", "\xC3\x80\xC2\xAF", "\xC3\x80\xC2\xAF",
       "\xC3\x80\xC2\xAF"},
      {"surrogate is not utf8", "\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC",
       "\xC3\xAD\xC2\xA0\xE2\x82\xAC", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},
      {"escape sequence", "a\x1B[2Jb", "a\x1B[2Jb", "a" + fffd + "[2Jb", "a" + fffd + "[2Jb"},
      {"line breaks", "a\r\nb\tc", "a\r\nb\tc", "a\r\nb\tc", "a" + fffd + fffd + "b\tc"},
      {"nul", std::string("a\0b", 3), std::string("a\0b", 3), "a" + fffd + "b", "a" + fffd + "b"},
      {"noncharacters", "\xEF\xBF\xBE\xEF\xBF\xBF", "\xEF\xBF\xBE\xEF\xBF\xBF", fffd + fffd,
       "\xEF\xBF\xBE\xEF\xBF\xBF"},
      {"four-byte utf8", "\xF0\x9F\x9B\xA9", "\xF0\x9F\x9B\xA9", "\xF0\x9F\x9B\xA9",
       "\xF0\x9F\x9B\xA9"},
      {"truncated utf8", "\xE2\x82", "\xC3\xA2\xE2\x80\x9A", "\xC3\xA2\xE2\x80\x9A",
       "\xC3\xA2\xE2\x80\x9A"},
  };
  // Every case runs through all three functions from the same bytes. The rows show where they
  // differ: ForXml replaces NUL, ESC and noncharacters but keeps CR, LF, DEL and C1 controls.
  // ForDisplay replaces CR, LF, DEL and C1 controls but keeps tab and noncharacters.
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(u_Text::ToUtf8(c.bytes), c.utf8);
    EXPECT_EQ(u_Text::ForXml(c.bytes), c.xml);
    EXPECT_EQ(u_Text::ForDisplay(c.bytes), c.display);
  }
}

// A cut-off multi-byte sequence at the end is removed only if it could begin a valid character. An
// earlier multi-byte character must also show the text is UTF-8. Any invalid byte before the end
// keeps the text whole for the Windows-1252 reading.
TEST(Text, DropIncompleteLastCharacterOnlyFromCutUtf8) {
  const struct {
    const char* name;
    std::string bytes;
    std::string kept;
  } cases[] = {
      {"empty", "", ""},
      {"complete", "Z\xC3\xBCrich", "Z\xC3\xBCrich"},
      {"two-byte cut", "\xC3\xBC\xC3", "\xC3\xBC"},
      {"three-byte cut after one", "\xC3\xBC\xE2", "\xC3\xBC"},
      {"three-byte cut after two", "\xC3\xBC\xE2\x82", "\xC3\xBC"},
      {"four-byte cut after three", "\xC3\xBC\xF0\x9F\x9B", "\xC3\xBC"},
      // Not the start of a valid sequence: kept for the Windows-1252 reading.
      {"overlong start", "\xC3\xBC\xE0\x80", "\xC3\xBC\xE0\x80"},
      {"surrogate start", "\xC3\xBC\xED\xA0", "\xC3\xBC\xED\xA0"},
      {"beyond U+10FFFF", "\xC3\xBC\xF4\x90", "\xC3\xBC\xF4\x90"},
      {"lone continuation byte", "\xC3\xBC\x80", "\xC3\xBC\x80"},
      {"invalid before the end", "\xFC\xC3\xBC\xC3", "\xFC\xC3\xBC\xC3"},
      // No multi-byte character before: Windows-1252 "Caf\xE9" stays whole.
      {"plain letters then a lead byte", "Caf\xE9", "Caf\xE9"},
  };
  // name is only used as the trace label.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(u_Text::DropIncompleteLastCharacter(c.bytes), c.kept);
  }
}

// Only A–Z and a–z are folded; length and every other byte must match exactly.
TEST(Text, EqualNoCaseFoldsOnlyAsciiLetters) {
  EXPECT_TRUE(u_Text::EqualNoCase("NorthernNorway", "NORTHERNNORWAY"));
  EXPECT_TRUE(u_Text::EqualNoCase("", ""));
  EXPECT_FALSE(u_Text::EqualNoCase("Northern Norway", "NORTHERNNORWAY"));
  EXPECT_FALSE(u_Text::EqualNoCase("NorthernNorway2", "NORTHERNNORWAY"));
  // Bytes above 0x7F are never folded, even when they are a case pair in Windows-1252.
  EXPECT_FALSE(u_Text::EqualNoCase("\xFC", "\xDC"));  // Windows-1252 u and U umlaut
  // These two differ by the same bit as a letter's two cases, but folding applies only to letters.
  EXPECT_FALSE(u_Text::EqualNoCase("@", "`"));        // one case bit apart, not letters
}

TEST(Text, TrimRemovesSpacesAndTabsAndKeepsThePosition) {
  EXPECT_EQ(u_Text::Trim(" \t a b\t "), "a b");
  // Only spaces and tabs count as blanks, so CR and LF stay on both sides.
  EXPECT_EQ(u_Text::Trim("\r\nx\r"), "\r\nx\r");  // line ends are not blanks
  // Nothing left: an empty view at the end of the text, not a view of nothing.
  const std::string_view blanks = "key=  \t";
  // The substring is the two spaces and the tab after "key=", so trimming leaves nothing.
  const std::string_view value = u_Text::Trim(blanks.substr(4));
  EXPECT_TRUE(value.empty());
  // The empty result still points at the end of the input, seven bytes past its start, so callers
  // can use its position.
  EXPECT_EQ(value.data(), blanks.data() + blanks.size());
}

}  // namespace
