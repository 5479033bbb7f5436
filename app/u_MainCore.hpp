// The main window's decisions, free of any window toolkit, so that the Qt
// window on Linux and the Win32 window on Windows share them: the three
// paths, what each edit box shows, when a path is taken over and stored,
// "Latest", and how a conversion's ending is reported.
//
// A view owns the controls. It calls the handler of each event here and shows
// what the handler returns; it keeps no path of its own. Every handler runs
// on the user-interface thread, one at a time, and never throws but for lack
// of memory: what goes wrong comes back as a Reaction's error message.
#pragma once

#include <string>

#include "app/u_SettingsStore.hpp"
#include "pipeline/u_GenericTask.hpp"

namespace u_MainCore {

// The three edit boxes, each with the path it shows.
enum class PathBox {
  FlightPlan,  // Edit_FlightPlan: FlightPlanFile, the flight plan file
  Condor,      // Edit_CondorPath: CondorPath, the Condor installation folder
  Kml,         // Edit_KMLpath: KmlPath, the folder that receives the KML file
};

inline constexpr PathBox AllBoxes[] = {PathBox::FlightPlan, PathBox::Condor, PathBox::Kml};

// The paths, always in full.
extern std::string FlightPlanFile;
extern std::string CondorPath;
extern std::string KmlPath;

// The store that every change of a path is written to; set by FormCreate.
// Not owned; it must outlive the window.
extern u_SettingsStore::SettingsStore* Settings;

// The captions of the two folder pickers.
inline constexpr const char* CondorPickerTitle = "Flight Plan Folder";
inline constexpr const char* KmlPickerTitle = "KML destination Folder";

// What a view does after a handler, besides showing the boxes anew.
struct Reaction {
  bool Beep = false;  // sound the system's default beep
  std::string
      ErrorMessage;  // when not empty: show it in an error box (raw bytes, "\n" between lines)
};

// Loads the three paths from Store, each with its default, and keeps Store
// as Settings. Writes nothing.
void FormCreate(u_SettingsStore::SettingsStore& store, const u_SettingsStore::Defaults& defaults);

// The full path of Box.
const std::string& PathOf(PathBox box);

// What Box shows: the full path while it has the focus, ShortPath otherwise.
// Its hint is always PathOf(Box).
std::string BoxText(PathBox box, bool focused);

// The box was left. When the user changed its text (Modified), Text becomes
// the path exactly as typed (not trimmed, not checked, possibly empty) and is
// stored; otherwise nothing happens. The view then shows BoxText(Box, false).
// A view calls this also for a box still holding typed text before a button
// acts on the paths, when its toolkit did not move the focus on the click.
Reaction Leave(PathBox box, bool modified, const std::string& text);

// A picker chose Path for Box: it becomes the path and is stored.
// An empty Path (a cancelled picker) changes and stores nothing.
Reaction TakeOver(PathBox box, const std::string& path);

// "Latest": FlightPlanFile becomes the newest flight plan of its folder and is
// stored; a beep when that folder does not exist.
Reaction Latest();

// "Create": one conversion of the three paths into Log. A failure the run
// logs needs nothing more; an error it raises comes back as ErrorMessage
// (its message, and the flight plan key it came from on a line of its own),
// with the lines logged before it kept. Log is used for the length of the
// call only.
Reaction Create(u_GenericTask::ProgressLog& log);

// Back to the start-up state: paths empty, no store. For tests.
void Reset();

}  // namespace u_MainCore
