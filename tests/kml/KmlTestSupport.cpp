/*
 * Implements the KML test helpers: splitting the captured writer output into CR LF lines, building
 * turnpoint records, loading them as the shared current task, and the sample tasks that the
 * golden-file tests write. Records are built one field at a time and handed to SetTask, which
 * moves them into u_GenericTask::Tasks and marks the task valid.
 */
#include "KmlTestSupport.hpp"

#include <utility>

#include <gtest/gtest.h>

namespace kml_test {

// Walks the text cutting at each CR LF; a trailing piece without one fails the test and is
// dropped, and empty text gives no lines.
std::vector<std::string> CapturedOutput::Lines() const {
  std::vector<std::string> lines;
  const std::string& text = sink_.Text();
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) {
      ADD_FAILURE() << "text does not end with CR LF: " << text.substr(start);
      break;
    }
    std::string line = text.substr(start, end - start);
    // Any CR or LF still inside a cut line is not part of a CR LF pair.
    EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << "lone CR or LF in: " << line;
    lines.push_back(std::move(line));
    // Skips both bytes of the pair.
    start = end + 2;
  }
  return lines;
}

u_GenericTask::TaskRecord Turnpoint(std::string name, double lat, double lon, double alt,
                                    double radius, double angle) {
  // Fields not set here keep the defaults of TaskRecord.
  u_GenericTask::TaskRecord record;
  record.Name = std::move(name);
  record.Lat = lat;
  record.Lon = lon;
  record.Alt = alt;
  record.Radius = radius;
  record.Angle = angle;
  return record;
}

void SetTask(std::vector<u_GenericTask::TaskRecord> records) {
  u_GenericTask::Tasks = std::move(records);
  // MakeKML writes only the head and closing lines while TaskValid is false, so a task set for
  // output must also be marked valid.
  u_GenericTask::TaskValid = true;
}

std::vector<u_GenericTask::TaskRecord> TwoTurnpointTask() {
  return {
      Turnpoint("Minden", 38.9541, -119.7658, 1439, 3, 90),
      Turnpoint("Pine Nut", 38.8650, -119.5090, 2860.4, 1, 360),
  };
}

std::vector<u_GenericTask::TaskRecord> FullTask() {
  return {
      Turnpoint("Ajdovscina", 45.8883, 13.8883, 115, 0, 180),
      Turnpoint("Nanos & Co <N>", 45.7836, 14.0547, 1262, 0, 360),
      Turnpoint("Z\xFCrich", 46.1500, 14.5000, 850.5, 3, 90),
      Turnpoint("Krn", 46.2650, 13.6575, 2244, 0.5, 45),
      Turnpoint("Lesce", 46.3578, 14.1739, 504, 0, 360),
  };
}

std::vector<u_GenericTask::TaskRecord> StandInTask() {
  return {
      Turnpoint("Start", 46.1444091796875, 13.47412109375, 500, 3, 90),
      Turnpoint("W\xF6rthersee", 46.8310546875, 14.237060546875, 440, 0.5, 360),
      Turnpoint("Finish", 45.91552734375, 12.711181640625, 600, 1, 360),
  };
}

}  // namespace kml_test
