// The text rules of the KML file: the current output sink, the line ending,
// the escaping of names and the coordinate line.
//
// Every line of the document ends with "\r\n", the last one included, and has
// no trailing spaces; all fixed texts are ASCII and names are UTF-8. Numbers
// go through u_Number::FormatFixed, so "." is the decimal separator whatever
// the process locale.
#pragma once

#include <string>
#include <string_view>

namespace u_KmlText {

// Where the lines of the document go: a file in the program, a string in
// tests. Append either takes all of Bytes (possibly buffering them) or throws
// (std::system_error for a failed write); it adds nothing of its own.
class KmlSink {
 public:
  virtual ~KmlSink() = default;
  virtual void Append(std::string_view bytes) = 0;
};

// The sink of the document being written; null while none is. MakeKML points
// it at its file for the length of one call; tests point it at a string.
extern KmlSink* KmlFile;

// Points KmlFile at Sink for its own lifetime, and back at nothing after,
// also when a writer throws.
class SinkScope {
 public:
  explicit SinkScope(KmlSink& sink) { KmlFile = &sink; }
  ~SinkScope() { KmlFile = nullptr; }
  SinkScope(const SinkScope&) = delete;
  SinkScope& operator=(const SinkScope&) = delete;
};

// Appends Text and the line ending "\r\n" to KmlFile.
// REQUIRES: KmlFile is set. Throws whatever the sink throws.
void WriteLine(std::string_view text);

// Appends one coordinate line: longitude and latitude (degrees) with six
// decimals and the altitude (metres) rounded to whole metres, separated by
// "," with no spaces, e.g. "13.552300,46.337800,433".
// REQUIRES: KmlFile is set. Throws whatever the sink throws.
void WriteCoordinateLine(double lon, double lat, double alt);

// Text with "&", "<", ">", the double quote and the apostrophe replaced by
// "&amp;", "&lt;", "&gt;", "&quot;" and "&#39;"; every other byte unchanged.
std::string XmlEscape(std::string_view text);

// A turnpoint name as it appears in the document: u_Text::ForXml (UTF-8, with
// a non-UTF-8 name read as Windows-1252 and characters that XML forbids
// replaced by U+FFFD), then XmlEscape. An ASCII name only gets escaped.
std::string PlacemarkName(std::string_view name);

}  // namespace u_KmlText
