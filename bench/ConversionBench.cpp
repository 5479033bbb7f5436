// The stages of a conversion on generated tasks over the bundled landscape
// Julian: reading a flight plan, writing the KML document, and a whole run.
// Items per second are turnpoints per second.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/u_SampleTask.hpp"
#include "fpl/u_Condor_FPL.hpp"
#include "fpl/u_Condor_NaviconDLL.hpp"
#include "kml/u_MakeKML.hpp"
#include "pipeline/u_ConversionRun.hpp"
#include "pipeline/u_GenericTask.hpp"

namespace {

namespace fs = std::filesystem;

// A scratch folder with a copy of the bundled Condor folder, an output folder
// and the generated flight plans, removed at exit.
class Workspace {
 public:
  Workspace() {
    std::string pattern = (fs::temp_directory_path() / "tasklume-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
      std::abort();
    }
    root_ = pattern;
    fs::copy(fs::path(TASKLUME_SOURCE_DIR) / "examples" / "Condor", Condor(),
             fs::copy_options::recursive);
    fs::create_directory(Output());
  }
  ~Workspace() {
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }
  Workspace(const Workspace&) = delete;
  Workspace& operator=(const Workspace&) = delete;

  std::string Condor() const { return (root_ / "Condor").string(); }
  std::string Output() const { return (root_ / "out").string(); }

  // The generated flight plan of Turnpoints turnpoints, written on first use.
  std::string FlightPlan(int turnpoints) const {
    const fs::path path = root_ / ("Task" + std::to_string(turnpoints) + ".fpl");
    if (!fs::exists(path)) {
      std::ofstream(path, std::ios::binary) << u_SampleTask::FlightPlanText(turnpoints);
    }
    return path.string();
  }

 private:
  fs::path root_;
};

const Workspace& TheWorkspace() {
  static const Workspace workspace;
  return workspace;
}

// Ends the program when a stage did not do its work: a benchmark of a failing
// conversion measures nothing, and the test command's brief run must fail.
void Require(bool done, const char* what) {
  if (!done) {
    std::fprintf(stderr, "tasklume_bench: %s\n", what);
    std::exit(1);
  }
}

// The state that the conversion run sets before a reading.
void PrepareReading() {
  u_Condor_FPL::CondorFolder = TheWorkspace().Condor();
  u_Condor_NaviconDLL::NaviconFolder = TheWorkspace().Condor();
}

void BM_ReadFlightPlan(benchmark::State& state) {
  const int turnpoints = static_cast<int>(state.range(0));
  const std::string plan = TheWorkspace().FlightPlan(turnpoints);
  PrepareReading();
  for (auto _ : state) {
    u_Condor_FPL::ReadFlightPlan(plan);
  }
  Require(u_GenericTask::TaskValid, "the generated flight plan was refused");
  state.SetItemsProcessed(state.iterations() * turnpoints);
}
BENCHMARK(BM_ReadFlightPlan)->Arg(25)->Arg(2500)->Unit(benchmark::kMicrosecond);

void BM_MakeKML(benchmark::State& state) {
  const int turnpoints = static_cast<int>(state.range(0));
  PrepareReading();
  u_Condor_FPL::ReadFlightPlan(TheWorkspace().FlightPlan(turnpoints));
  Require(u_GenericTask::TaskValid, "the generated flight plan was refused");
  u_MakeKML::KmlFolder = TheWorkspace().Output();
  for (auto _ : state) {
    u_MakeKML::MakeKML("bench.kml");
  }
  state.SetItemsProcessed(state.iterations() * turnpoints);
}
BENCHMARK(BM_MakeKML)->Arg(25)->Unit(benchmark::kMicrosecond);

void BM_RunConversion(benchmark::State& state) {
  const int turnpoints = static_cast<int>(state.range(0));
  const std::string plan = TheWorkspace().FlightPlan(turnpoints);
  u_GenericTask::LineList log;
  for (auto _ : state) {
    Require(
        u_ConversionRun::RunConversion(plan, TheWorkspace().Condor(), TheWorkspace().Output(), log),
        "the conversion failed");
  }
  state.SetItemsProcessed(state.iterations() * turnpoints);
}
BENCHMARK(BM_RunConversion)->Arg(25)->Unit(benchmark::kMicrosecond);

}  // namespace
