// The task model: the turnpoint record, the task list that every stage of a
// conversion shares, and the progress log that the stages report to.
//
// The stages do not pass the task to each other: the flight plan reader fills
// Tasks, the Northern Norway correction moves its positions in place, the KML
// writer and the run's summary read it. Nothing here is reset between
// conversions; Reset() exists for test fixtures only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace u_GenericTask {

// One turnpoint of the task.
struct TaskRecord {
  std::string Name;   // as the flight plan gives it (raw bytes, often Windows-1252)
  double Lat = 0;     // latitude, decimal degrees, north positive
  double Lon = 0;     // longitude, decimal degrees, east positive
  double Alt = 0;     // altitude, metres
  double Radius = 0;  // observation zone radius, kilometres
  double Angle = 0;   // observation zone opening angle, degrees; 360 is a full circle
  double Width = 0;   // flight plan's TPWidth, as read (minimum finish altitude at the finish)
  double Height = 0;  // flight plan's TPHeight, as read (maximum start altitude at the start)
};

// The turnpoints in flight-plan order without the takeoff: element 0 is the
// start, the last element the finish.
extern std::vector<TaskRecord> Tasks;

// True when the last flight plan read ended without error and Tasks holds at
// least two records. Consumers of Tasks act only while it is set.
extern bool TaskValid;

// The progress log: an ordered list of text lines with two operations. The
// window's information box, the command line's standard output and the test
// fixtures' line lists all implement it.
class ProgressLog {
 public:
  virtual ~ProgressLog() = default;
  // Removes all lines.
  virtual void Clear() = 0;
  // Appends Line as the new last line. Line holds the bytes the stage produced.
  virtual void Add(std::string_view line) = 0;
};

// A progress log that keeps its lines in memory.
class LineList final : public ProgressLog {
 public:
  void Clear() override { lines_.clear(); }
  void Add(std::string_view line) override { lines_.emplace_back(line); }
  const std::vector<std::string>& Lines() const { return lines_; }

 private:
  std::vector<std::string> lines_;
};

// Puts Tasks and TaskValid back to their start-up values (empty, false).
// For test fixtures; production code never resets between conversions.
void Reset();

}  // namespace u_GenericTask
