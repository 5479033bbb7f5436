// Text rules of the KML file: line endings, coordinate lines, names.
#include <string>

#include <gtest/gtest.h>

#include "KmlTestSupport.hpp"
#include "kml/u_KmlText.hpp"

namespace {

// An empty line still gets its own CR LF, so "" adds just "\r\n".
TEST(WriteLine, EndsEveryLineWithCrLf) {
  kml_test::CapturedOutput out;
  u_KmlText::WriteLine("<Document>");
  u_KmlText::WriteLine("");
  EXPECT_EQ(out.Text(), "<Document>\r\n\r\n");
}

TEST(WriteCoordinateLine, WritesLongitudeLatitudeAndWholeMetres) {
  struct Case {
    const char* name;
    double lon, lat, alt;
    const char* expected;
  };
  // Longitude comes before latitude, six decimals each, and the altitude is rounded half away from
  // zero: 1439.5 gives 1440 and -12.5 gives -13; -0.0000004 prints as -0.000000, keeping its sign.
  const Case cases[] = {
      {"plain", 13.5523, 46.3378, 433, "13.552300,46.337800,433"},
      {"west and half a metre up", -119.7658, 38.9541, 1439.5, "-119.765800,38.954100,1440"},
      {"negative half metre rounds away from zero", 0, -33.5, -12.5, "0.000000,-33.500000,-13"},
      {"a negative latitude that rounds to zero keeps its sign", 1, -0.0000004, 0,
       "1.000000,-0.000000,0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    kml_test::CapturedOutput out;
    u_KmlText::WriteCoordinateLine(c.lon, c.lat, c.alt);
    EXPECT_EQ(out.Text(), std::string(c.expected) + "\r\n");
  }
}

// The & of each entity that the escaping inserts is not escaped again, yet an & already in the
// text is, so "&amp;" becomes "&amp;amp;"; bytes other than the five pass unchanged.
TEST(XmlEscape, ReplacesTheFiveSpecialCharactersInOrder) {
  struct Case {
    const char* name;
    std::string text;
    std::string expected;
  };
  const Case cases[] = {
      {"plain", "Krn 2244", "Krn 2244"},
      {"all five", "&<>\"'", "&amp;&lt;&gt;&quot;&#39;"},
      {"ampersand replaced once", "A & B <C>", "A &amp; B &lt;C&gt;"},
      {"an entity in the name is escaped again", "&amp;", "&amp;amp;"},
      {"control and high bytes pass", std::string("\x01\xFC\t", 3), std::string("\x01\xFC\t", 3)},
      {"empty", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(u_KmlText::XmlEscape(c.text), c.expected);
  }
}

// Names reach the document in UTF-8 so that the file is well-formed XML
// whatever code page the flight plan was saved in.
TEST(PlacemarkName, IsUtf8AndEscaped) {
  struct Case {
    const char* name;
    std::string raw;
    std::string expected;
  };
  // A name already in UTF-8 is kept while the Windows-1252 bytes of these cases are converted; a
  // control byte becomes the three-byte sequence in the expected text, and escaping still applies
  // to the converted text.
  const Case cases[] = {
      {"ASCII unchanged", "Lesce-Bled", "Lesce-Bled"},
      {"ASCII escaped", "Nanos & Co <N>", "Nanos &amp; Co &lt;N&gt;"},
      {"Windows-1252 umlaut", "Z\xFCrich", "Z\xC3\xBCrich"},
      {"Windows-1252 euro sign and ampersand", "\x80&", "\xE2\x82\xAC&amp;"},
      {"UTF-8 kept", "Z\xC3\xBCrich", "Z\xC3\xBCrich"},
      {"control character replaced",
       "A\x01"
       "B",
       "A\xEF\xBF\xBD"
       "B"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(u_KmlText::PlacemarkName(c.raw), c.expected);
  }
}

}  // namespace
