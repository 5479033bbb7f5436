#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz/ and runs each for
# SECONDS (default 60), starting from its seed corpus in fuzz/corpus/. New
# inputs go to build-fuzz/corpus/, crashes to build-fuzz/artifacts/. Prints
# one line per target (executions, coverage, corpus) and fails when a target
# found a crash, a leak or a hang.
#
#   fuzz/run.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/common.sh

seconds=${1:-60}
targets=(fuzz_profile_ini fuzz_number fuzz_landscape_header fuzz_text fuzz_conversion)

install_packages make cmake clang libclang-rt-14-dev libgeographiclib-dev libxml2-dev
build build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DTASKLUME_FUZZ=ON -DTASKLUME_TESTS=OFF \
  -DTASKLUME_WINDOW=OFF -DTASKLUME_WERROR="${TASKLUME_WERROR:-OFF}" -- "${targets[@]}" >/dev/null

export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
mkdir -p build-fuzz/artifacts
failed=0
for target in "${targets[@]}"; do
  mkdir -p "build-fuzz/corpus/$target"
  log=build-fuzz/$target.log
  if ! "build-fuzz/fuzz/$target" "build-fuzz/corpus/$target" "fuzz/corpus/$target" \
    -max_total_time="$seconds" -max_len=8192 -timeout=30 -rss_limit_mb=2048 \
    -artifact_prefix="build-fuzz/artifacts/$target-" >"$log" 2>&1; then
    echo "$target: FAILED (see $log)"
    tail -n 40 "$log"
    failed=1
    continue
  fi
  # The last status line: "#RUNS ... cov: EDGES ft: FEATURES corp: UNITS/SIZE ...".
  status=$(grep -E '^#[0-9]+' "$log" | tail -n 1)
  runs=$(grep -oE '^Done [0-9]+ runs' "$log" | grep -oE '[0-9]+' || true)
  echo "$target: ${runs:-?} runs in ${seconds} s;" \
    "$(grep -oE 'cov: [0-9]+ ft: [0-9]+ corp: [0-9]+/[0-9]+[a-zA-Z]*' <<<"$status")"
done
exit "$failed"
