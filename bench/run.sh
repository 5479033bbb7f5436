#!/usr/bin/env bash
# Installs what the benchmarks need, builds them into build/ and runs them;
# arguments go to the benchmark program (--benchmark_filter=Read, ...).
#
#   bench/run.sh [BENCHMARK OPTIONS...]
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/common.sh

install_packages "${BUILD_PACKAGES[@]}" libbenchmark-dev
build build -DTASKLUME_BENCHMARKS=ON -- tasklume_bench make-flight-plan tasklume-convert
build/bench/tasklume_bench "$@"
