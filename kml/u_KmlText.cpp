#include "kml/u_KmlText.hpp"

#include "pipeline/u_Number.hpp"
#include "pipeline/u_Text.hpp"

namespace u_KmlText {

KmlSink* KmlFile = nullptr;

namespace {

// One entry of the escape table: a character and the text that replaces it.
struct SC {
  char Character;
  std::string_view Replacement;
};

// Applied in this order, each to the output of the one before; "&" comes
// first so that the ampersands the others bring in stay as they are.
constexpr SC EscapeTable[] = {
    {'&', "&amp;"}, {'<', "&lt;"}, {'>', "&gt;"}, {'"', "&quot;"}, {'\'', "&#39;"},
};

std::string ReplaceAll(std::string_view text, const SC& entry) {
  std::string result;
  result.reserve(text.size());
  for (const char c : text) {
    if (c == entry.Character) {
      result += entry.Replacement;
    } else {
      result += c;
    }
  }
  return result;
}

}  // namespace

void WriteLine(std::string_view text) {
  KmlFile->Append(text);
  KmlFile->Append("\r\n");
}

// The line is built in one string: a KML file has thousands of them.
void WriteCoordinateLine(double lon, double lat, double alt) {
  std::string line;
  line.reserve(64);
  u_Number::AppendFixed(line, lon, 1, 6);
  line += ',';
  u_Number::AppendFixed(line, lat, 1, 6);
  line += ',';
  u_Number::AppendFixed(line, alt, 1, 0);
  line += "\r\n";
  KmlFile->Append(line);
}

std::string XmlEscape(std::string_view text) {
  std::string result(text);
  for (const SC& entry : EscapeTable) {
    result = ReplaceAll(result, entry);
  }
  return result;
}

// Earlier versions wrote the flight plan's bytes as they came, with no XML
// declaration, so a name saved in Windows-1252 ("Z\xFCrich") made the file
// ill-formed. The document is UTF-8 now; ASCII names keep their bytes.
std::string PlacemarkName(std::string_view name) {
  return XmlEscape(u_Text::ForXml(name));
}

}  // namespace u_KmlText
