// Helpers for the KML tests: a string sink for the writers, the document's
// lines, and the sample tasks of the golden files.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "kml/u_KmlText.hpp"
#include "pipeline/u_GenericTask.hpp"

namespace kml_test {

// Collects what the writers append.
class StringSink final : public u_KmlText::KmlSink {
 public:
  void Append(std::string_view bytes) override { text_ += bytes; }
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

// Points u_KmlText::KmlFile at its own StringSink while it lives.
class CapturedOutput {
 public:
  const std::string& Text() const { return sink_.Text(); }
  // Text cut at each "\r\n"; fails the test when the text does not end with
  // one or holds a lone "\r" or "\n".
  std::vector<std::string> Lines() const;

 private:
  StringSink sink_;
  u_KmlText::SinkScope scope_{sink_};
};

// A turnpoint record with the fields the KML output uses.
u_GenericTask::TaskRecord Turnpoint(std::string name, double lat, double lon, double alt,
                                    double radius, double angle);

// Puts Records into Tasks and sets TaskValid.
void SetTask(std::vector<u_GenericTask::TaskRecord> records);

// Start and finish only, in the western hemisphere: a start sector and a
// finish circle.
std::vector<u_GenericTask::TaskRecord> TwoTurnpointTask();

// Start, three turnpoints, finish: circles and sectors, radii of 0 at every
// role, a name that needs escaping and one in Windows-1252.
std::vector<u_GenericTask::TaskRecord> FullTask();

// The task of the Windows conversion tests as the stand-in landscape library
// maps it (tests/windows/standin): start sector, a circle named in
// Windows-1252, finish circle.
std::vector<u_GenericTask::TaskRecord> StandInTask();

}  // namespace kml_test
