#!/usr/bin/env bash
# Times whole conversions of generated flight plans of 25, 250, 1,000, 2,500 and
# 10,000 turnpoints (the median of REPEAT runs each, default 3) and prints one
# table row per size. Cost that grows linearly with the task shows as a time
# per turnpoint that stays flat.
#
#   bench/scaling.sh [BUILD_DIR]   (default build/, as bench/run.sh builds it)
#
# CONVERT and MAKE_FPL name other programs to time or to generate with.
set -euo pipefail
cd "$(dirname "$0")/.."
. bench/timing.sh

build_dir=${1:-build}
convert=${CONVERT:-$build_dir/cli/tasklume-convert}
make_fpl=${MAKE_FPL:-$build_dir/bench/make-flight-plan}
repeat=${REPEAT:-3}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/out"

printf '| %-11s | %12s | %15s |\n' "Turnpoints" "Seconds" "µs / turnpoint"
printf '|%s|%s|%s|\n' "-------------" "--------------" "-----------------"
for turnpoints in 25 250 1000 2500 10000; do
  "$make_fpl" "$turnpoints" >"$work/Task$turnpoints.fpl"
  times=()
  for ((i = 0; i < repeat; i++)); do
    time_command /dev/null "$convert" "$work/Task$turnpoints.fpl" examples/Condor "$work/out"
    times+=("$SECONDS_TAKEN")
  done
  seconds=$(median "${times[@]}")
  awk -v n="$turnpoints" -v s="$seconds" \
    'BEGIN { printf "| %11d | %12.4f | %15.2f |\n", n, s, s * 1e6 / n }'
done
