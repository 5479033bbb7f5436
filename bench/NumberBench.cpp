// Number formatting and parsing: every coordinate of a KML file goes through
// FormatFixed, which rounds on the exact decimal expansion of the double.
#include <benchmark/benchmark.h>

#include "pipeline/u_Number.hpp"

namespace {

void BM_FormatFixedCoordinate(benchmark::State& state) {
  double x = 13.685969123;
  for (auto _ : state) {
    benchmark::DoNotOptimize(u_Number::FormatFixed(x, 1, 6));
    x += 1e-7;
  }
}
BENCHMARK(BM_FormatFixedCoordinate);

void BM_FormatFixedAltitude(benchmark::State& state) {
  double x = 2504.5;
  for (auto _ : state) {
    benchmark::DoNotOptimize(u_Number::FormatFixed(x, 6, 0));
    x += 0.25;
  }
}
BENCHMARK(BM_FormatFixedAltitude);

void BM_ParseNumber(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(u_Number::ParseNumber(" 163081.0625 "));
  }
}
BENCHMARK(BM_ParseNumber);

}  // namespace
