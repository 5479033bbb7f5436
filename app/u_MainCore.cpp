#include "app/u_MainCore.hpp"

#include <exception>

#include "app/u_LatestFlightPlan.hpp"
#include "app/u_ShortPath.hpp"
#include "pipeline/u_RunOutcome.hpp"

namespace u_MainCore {

std::string FlightPlanFile;
std::string CondorPath;
std::string KmlPath;
u_SettingsStore::SettingsStore* Settings = nullptr;

namespace {

// Everything the core knows of one box: its path, its default and where the
// path lives in the store. The store's names differ in letter case only,
// which the store ignores; each is spelt as the windows have always spelt it.
struct BoxEntry {
  std::string* variable;
  std::string u_SettingsStore::Defaults::*fallback;
  const char* section;
  const char* readName;
  const char* leaveName;   // written when the edit box is left
  const char* pickerName;  // written by the box's pickers
};

const BoxEntry& EntryOf(PathBox box) {
  using Defaults = u_SettingsStore::Defaults;
  static const BoxEntry entries[] = {
      // in the order of PathBox
      {&FlightPlanFile, &Defaults::FlightPlanFile, "Files", "FlightPlanfile", "FlightPlanFile",
       "FlightPlanFile"},
      {&CondorPath, &Defaults::CondorPath, "Paths", "CondorPath", "CondorPath", "CondorPath"},
      {&KmlPath, &Defaults::KmlPath, "Paths", "KMLpath", "KMLpath", "KMLPath"},
  };
  return entries[static_cast<int>(box)];
}

// Sets the path of Box and writes it under Name.
Reaction SetAndStore(PathBox box, const std::string& path, const char* name) {
  *EntryOf(box).variable = path;
  if (Settings == nullptr) {
    return {};
  }
  try {
    Settings->WriteString(EntryOf(box).section, name, path);
  } catch (const std::exception& error) {
    // The path stays set for this run of the program.
    return {false, std::string("Cannot save the settings: ") + error.what()};
  }
  return {};
}

}  // namespace

void FormCreate(u_SettingsStore::SettingsStore& store, const u_SettingsStore::Defaults& defaults) {
  Settings = &store;
  for (const PathBox box : AllBoxes) {
    const BoxEntry& entry = EntryOf(box);
    *entry.variable = store.ReadString(entry.section, entry.readName, defaults.*entry.fallback);
  }
}

const std::string& PathOf(PathBox box) {
  return *EntryOf(box).variable;
}

std::string BoxText(PathBox box, bool focused) {
  return focused ? PathOf(box) : u_ShortPath::ShortPath(PathOf(box));
}

Reaction Leave(PathBox box, bool modified, const std::string& text) {
  if (!modified) {
    return {};
  }
  return SetAndStore(box, text, EntryOf(box).leaveName);
}

Reaction TakeOver(PathBox box, const std::string& path) {
  if (path.empty()) {
    return {};
  }
  return SetAndStore(box, path, EntryOf(box).pickerName);
}

Reaction Latest() {
  const u_LatestFlightPlan::Latest latest = u_LatestFlightPlan::FindLatest(FlightPlanFile);
  switch (latest.outcome) {
    case u_LatestFlightPlan::Outcome::NoFolder:
      return {true, {}};
    case u_LatestFlightPlan::Outcome::NoFlightPlan:
      return {};
    case u_LatestFlightPlan::Outcome::Found:
      break;
  }
  return TakeOver(PathBox::FlightPlan, latest.Path);
}

Reaction Create(u_GenericTask::ProgressLog& log) {
  const u_RunOutcome::Outcome outcome = u_RunOutcome::Run(FlightPlanFile, CondorPath, KmlPath, log);
  if (outcome.kind != u_RunOutcome::Kind::Error) {
    return {};
  }
  return {false, u_RunOutcome::ErrorBoxText(outcome)};
}

void Reset() {
  FlightPlanFile.clear();
  CondorPath.clear();
  KmlPath.clear();
  Settings = nullptr;
}

}  // namespace u_MainCore
