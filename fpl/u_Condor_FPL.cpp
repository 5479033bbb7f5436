#include "fpl/u_Condor_FPL.hpp"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>

#include "fpl/u_Condor_NaviconDLL.hpp"
#include "fpl/u_ProfileFile.hpp"
#include "pipeline/u_Files.hpp"
#include "pipeline/u_Number.hpp"
#include "pipeline/u_Text.hpp"

namespace u_Condor_FPL {

std::string LandscapeName;
std::string CondorFolder;
double TopLeftLat = 0;
double TopLeftLon = 0;
double BottomRightLat = 0;
double BottomRightLon = 0;
bool FplError = false;
u_GenericTask::ProgressLog* LogMemo = nullptr;

void LogLine(std::string_view line) {
  if (LogMemo != nullptr) {
    LogMemo->Add(line);
  }
}

ConversionError::ConversionError(const std::string& key, const std::string& value)
    : std::runtime_error("'" + value + "' is not a valid floating point value"), key_(key) {}

namespace {

constexpr std::string_view TaskSection = "Task";

// Releases the landscape library when the reading leaves its scope, whether it
// ends normally, after a landscape that did not open, or by a ConversionError.
struct NaviconRelease {
  NaviconRelease() = default;
  NaviconRelease(const NaviconRelease&) = delete;
  NaviconRelease& operator=(const NaviconRelease&) = delete;
  ~NaviconRelease() { u_Condor_NaviconDLL::UnloadNavicon(); }
};

// Value in plain decimal digits.
template <typename Integer>
std::string Decimal(Integer value) {
  char digits[24];
  const std::to_chars_result result = std::to_chars(digits, digits + sizeof digits, value);
  return std::string(digits, result.ptr);
}

// Key + the turnpoint number in plain decimal digits ("TPPosX" + 10 -> "TPPosX10").
std::string TurnpointKey(std::string_view key, int number) {
  return std::string(key) + Decimal(number);
}

std::string ReadText(const u_ProfileFile::ProfileFile& plan, std::string_view key) {
  return plan.GetString(TaskSection, key);
}

// The number under Key + Number. Throws ConversionError for text that is not a
// number (an empty or missing value included) or too large for a double.
double ReadNumber(const u_ProfileFile::ProfileFile& plan, std::string_view key, int number) {
  const std::string name = TurnpointKey(key, number);
  const std::string text = ReadText(plan, name);
  const std::optional<double> value = u_Number::ParseNumber(text);
  if (!value) {
    throw ConversionError(name, text);
  }
  return *value;
}

// A turnpoint's name. A name cut at the length limit may end inside a UTF-8
// character; without that piece it stays UTF-8 rather than being read as
// Windows-1252 as a whole.
std::string ReadName(const u_ProfileFile::ProfileFile& plan, int number) {
  const std::string name = ReadText(plan, TurnpointKey("TPName", number));
  return name.size() == u_ProfileFile::MaxValueLength ? u_Text::DropIncompleteLastCharacter(name)
                                                      : name;
}

// True for a position that the rest of the conversion can use: finite, the
// latitude within +-90 and the longitude within +-180 degrees. A library may
// give anything for a point far outside its landscape.
bool IsPosition(double lat, double lon) {
  return std::isfinite(lat) && std::isfinite(lon) && std::abs(lat) <= 90 && std::abs(lon) <= 180;
}

// Value as the library's single-precision parameters take it. Magnitudes
// beyond the float range become infinite here, since converting them is
// undefined in C++.
float ToSingle(double value) {
  constexpr double largest = std::numeric_limits<float>::max();
  if (value > largest) {
    return std::numeric_limits<float>::infinity();
  }
  if (value < -largest) {
    return -std::numeric_limits<float>::infinity();
  }
  return static_cast<float>(value);
}

// False for a name that would lead the landscape path out of its folder (or,
// through a NUL byte, cut it short).
bool IsSafeLandscapeName(std::string_view name) {
  constexpr std::string_view separatorsAndNul("/\\\0", 3);
  return name != "." && name != ".." &&
         name.find_first_of(separatorsAndNul) == std::string_view::npos;
}

struct GridPoint {
  float X;
  float Y;
};

// The landscape's top-left point as the library takes it; GetMaxY is asked
// before GetMaxX.
GridPoint TopLeftPoint() {
  const float y = ToSingle(u_Condor_NaviconDLL::GetMaxY());
  const float x = ToSingle(u_Condor_NaviconDLL::GetMaxX());
  return {x, y};
}

// The corners and turnpoints 1 to Count - 1 into Tasks, through the open
// landscape. A corner or turnpoint without a usable position is logged and
// sets FplError; the reading stops there. Throws ConversionError at the first
// value that is not a number.
void ConvertTask(const u_ProfileFile::ProfileFile& plan, int count, const std::string& trnPath) {
  BottomRightLon = u_Condor_NaviconDLL::XYToLon(0, 0);
  BottomRightLat = u_Condor_NaviconDLL::XYToLat(0, 0);
  const GridPoint forLon = TopLeftPoint();
  TopLeftLon = u_Condor_NaviconDLL::XYToLon(forLon.X, forLon.Y);
  const GridPoint forLat = TopLeftPoint();
  TopLeftLat = u_Condor_NaviconDLL::XYToLat(forLat.X, forLat.Y);
  if (!IsPosition(BottomRightLat, BottomRightLon) || !IsPosition(TopLeftLat, TopLeftLon)) {
    FplError = true;
    LogLine("FPL - " + trnPath + ": no valid latitude and longitude for the landscape's corners");
    return;
  }

  for (int n = 1; n < count; ++n) {
    // Growing by one record per turnpoint: the first resize drops whatever an
    // earlier reading left beyond record 0.
    u_GenericTask::Tasks.resize(static_cast<std::size_t>(n));
    u_GenericTask::TaskRecord& record = u_GenericTask::Tasks.back();
    record.Name = ReadName(plan, n);
    LogLine("FPL - Waypoint: " + record.Name);
    const float x = ToSingle(ReadNumber(plan, "TPPosX", n));
    const float y = ToSingle(ReadNumber(plan, "TPPosY", n));
    record.Lon = u_Condor_NaviconDLL::XYToLon(x, y);
    record.Lat = u_Condor_NaviconDLL::XYToLat(x, y);
    if (!IsPosition(record.Lat, record.Lon)) {
      FplError = true;
      LogLine("FPL - Waypoint " + Decimal(n) + " (" + record.Name + "): no valid latitude and " +
              "longitude at " + TurnpointKey("TPPosX", n) + "=" +
              ReadText(plan, TurnpointKey("TPPosX", n)) + ", " + TurnpointKey("TPPosY", n) + "=" +
              ReadText(plan, TurnpointKey("TPPosY", n)));
      return;
    }
    record.Alt = ReadNumber(plan, "TPPosZ", n);
    record.Radius = ReadNumber(plan, "TPRadius", n) / 1000;
    record.Angle = ReadNumber(plan, "TPAngle", n);
    record.Height = ReadNumber(plan, "TPHeight", n);
    record.Width = ReadNumber(plan, "TPWidth", n);
  }
}

// Opens the landscape LandscapeName inside CondorFolder and converts the task
// through it; logs the landscape file as not found and sets FplError when it
// does not open. The library is released in every case.
void ReadLandscapeAndTask(const u_ProfileFile::ProfileFile& plan, int count) {
  constexpr char separator = u_Files::PathSeparator;
  const std::string trnPath = CondorFolder + separator + "landscapes" + separator + LandscapeName +
                              separator + LandscapeName + ".trn";
  const NaviconRelease release;
  // An unsafe name opens nothing: a flight plan's text never leads to a file
  // outside the Condor folder.
  const bool opened = IsSafeLandscapeName(LandscapeName) &&
                      u_Condor_NaviconDLL::LoadNavicon(u_Files::ResolveNoCase(
                          CondorFolder, {"landscapes", LandscapeName, LandscapeName + ".trn"}));
  if (!opened) {
    FplError = true;
    LogLine("FPL - " + trnPath + " not found");
    return;
  }
  ConvertTask(plan, count, trnPath);
}

}  // namespace

void ReadFlightPlan(const std::string& fileName) {
  // Numbers are parsed by u_Number, which never depends on the locale, so
  // there is no program-wide decimal separator to set before reading.
  FplError = false;
  u_GenericTask::TaskValid = false;

  // Decided before reading: a huge file given by mistake is never read whole.
  const std::optional<std::uintmax_t> size = u_Files::FileSize(fileName);
  if (size && *size > MaxFlightPlanSize) {
    LogLine("FPL - Flight plan file too large: " + Decimal(*size) + " bytes, at most " +
            Decimal(MaxFlightPlanSize));
    LogLine("FPL - Error - unable to process the flight plan");
    FplError = true;
    return;
  }

  const u_ProfileFile::ProfileFile plan(fileName);
  const std::string landscape = ReadText(plan, "Landscape");
  if (landscape.empty()) {
    LogLine("FPL - Flight plan landscape not found");
    FplError = true;
    return;
  }
  LandscapeName = landscape;
  LogLine("FPL - Landscape: " + LandscapeName);

  const int count = plan.GetInt(TaskSection, "Count", 0);
  if (count < 3) {
    LogLine("FPL - FlightPlan file problem");
    FplError = true;
  } else {
    ReadLandscapeAndTask(plan, count);
  }

  if (FplError) {
    LogLine("FPL - Error - unable to process the flight plan");
  } else if (u_GenericTask::Tasks.size() >= 2) {
    u_GenericTask::TaskValid = true;
  }
}

void Reset() {
  LandscapeName.clear();
  CondorFolder.clear();
  TopLeftLat = 0;
  TopLeftLon = 0;
  BottomRightLat = 0;
  BottomRightLon = 0;
  FplError = false;
  LogMemo = nullptr;
}

}  // namespace u_Condor_FPL
