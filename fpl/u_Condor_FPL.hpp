// The flight plan reader: one Condor flight plan (.fpl, INI text) into the
// shared task state, every step reported as a log line beginning "FPL - ".
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "pipeline/u_GenericTask.hpp"

namespace u_Condor_FPL {

// The landscape named by the last flight plan that named one.
extern std::string LandscapeName;
// The Condor installation folder; set by the conversion run before each read.
extern std::string CondorFolder;
// Latitude and longitude (degrees) of the landscape's corners: top left is the
// landscape's greatest X and Y, bottom right its point (0, 0).
extern double TopLeftLat;
extern double TopLeftLon;
extern double BottomRightLat;
extern double BottomRightLon;
// True when the current read met an error.
extern bool FplError;
// Where LogLine writes; not owned. Attached by the conversion run.
extern u_GenericTask::ProgressLog* LogMemo;

// Appends Line to LogMemo as it is; drops it when no log is attached.
void LogLine(std::string_view line);

// A flight plan value that is not a number. what() is
// "'<value>' is not a valid floating point value"; Key() names the key of
// section "Task" that the value came from ("TPPosZ2").
class ConversionError : public std::runtime_error {
 public:
  ConversionError(const std::string& key, const std::string& value);
  const std::string& Key() const noexcept { return key_; }

 private:
  std::string key_;
};

// The largest flight plan file that is read, bytes. The simulator writes a
// few kilobytes; anything much larger is not a flight plan.
inline constexpr std::uintmax_t MaxFlightPlanSize = 16 * 1024 * 1024;

// Reads the flight plan at FileName (INI text, section "Task") into Tasks,
// LandscapeName and the corners, positions converted by the landscape library,
// logging each step; sets TaskValid on success. Expected failures (a file
// larger than MaxFlightPlanSize, no landscape, Count below 3, landscape file
// not found or unsafe, a corner or turnpoint for which the library gives no
// latitude within +-90 degrees and longitude within +-180 degrees) are logged,
// set FplError and leave TaskValid false. Throws ConversionError for a
// turnpoint value that is not a number, after releasing the landscape library;
// Tasks then ends with that turnpoint's partly filled record.
// A name cut at the 255-byte limit inside a UTF-8 character loses that
// character, so that it stays valid UTF-8.
// REQUIRES: CondorFolder is set.
void ReadFlightPlan(const std::string& fileName);

// Back to the start-up state. For tests.
void Reset();

}  // namespace u_Condor_FPL
