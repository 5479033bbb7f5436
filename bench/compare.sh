#!/usr/bin/env bash
# Times three whole processes side by side on one 25-turnpoint task, in turns,
# REPEAT times each (default 31), and prints their median wall-clock times,
# their mean processor times (user and system, which other load on the
# machine disturbs less) and the ratios of both:
#   tasklume-convert  the flight plan to its KML file;
#   cat               that KML file into another file: the limit of starting a
#                     process and writing those bytes;
#   ogr2ogr           GDAL turning a CSV of the same turnpoints into a KML file
#                     of points: the general route without Tasklume.
#
#   bench/compare.sh
#
# Installs what it needs and builds into build/ first.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/common.sh
. bench/timing.sh

install_packages "${BUILD_PACKAGES[@]}" libbenchmark-dev gdal-bin
build build -DTASKLUME_BENCHMARKS=ON -- make-flight-plan tasklume-convert >/dev/null
repeat=${REPEAT:-31}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/out" "$work/ogr"
build/bench/make-flight-plan 25 >"$work/Task25.fpl"
build/cli/tasklume-convert "$work/Task25.fpl" examples/Condor "$work/out" >/dev/null
kml=$work/out/Task25.kml

# The turnpoints of the KML file's Waypoints folder: name, longitude,
# latitude, altitude.
awk -F'[<>]' '
  BEGIN { print "name,lon,lat,alt" }
  /<name>Waypoints<\/name>/ { inside = 1 }
  inside && /<\/Folder>/ { inside = 0 }
  inside && /<name>/ { name = $3 }
  inside && /^[-0-9.]+,[-0-9.]+,[-0-9]+\r?$/ { sub(/\r$/, ""); print "\"" name "\"," $0 }
' "$kml" >"$work/turnpoints.csv"

convert=()
copy=()
ogr=()
convert_cpu=0
copy_cpu=0
ogr_cpu=0
# add_cpu TOTAL: TOTAL plus the processor time used between the last two
# readings, before and after.
add_cpu() {
  awk -v t="$1" -v d="$(cpu_between "$work/before" "$work/after")" 'BEGIN { printf "%.6f\n", t + d }'
}
for ((i = 0; i < repeat; i++)); do
  children_cpu "$work/before"
  time_command /dev/null build/cli/tasklume-convert "$work/Task25.fpl" examples/Condor "$work/out"
  children_cpu "$work/after"
  convert+=("$SECONDS_TAKEN")
  convert_cpu=$(add_cpu "$convert_cpu")

  children_cpu "$work/before"
  time_command "$work/copy.kml" cat "$kml"
  children_cpu "$work/after"
  copy+=("$SECONDS_TAKEN")
  copy_cpu=$(add_cpu "$copy_cpu")

  children_cpu "$work/before"
  time_command /dev/null ogr2ogr -f KML "$work/ogr/points$i.kml" "$work/turnpoints.csv" \
    -oo X_POSSIBLE_NAMES=lon -oo Y_POSSIBLE_NAMES=lat -oo KEEP_GEOM_COLUMNS=NO
  children_cpu "$work/after"
  ogr+=("$SECONDS_TAKEN")
  ogr_cpu=$(add_cpu "$ogr_cpu")
done

convert_median=$(median "${convert[@]}")
copy_median=$(median "${copy[@]}")
ogr_median=$(median "${ogr[@]}")
echo "25 turnpoints, $(wc -c <"$kml") bytes of KML, $repeat runs each:"
awk -v t="$convert_median" -v c="$copy_median" -v o="$ogr_median" -v n="$repeat" \
  -v tc="$convert_cpu" -v cc="$copy_cpu" -v oc="$ogr_cpu" 'BEGIN {
  tc /= n; cc /= n; oc /= n
  printf "| %-16s | %14s | %8s | %13s | %9s |\n", "Process", "median wall ms", "ratio", "mean CPU ms", "ratio"
  printf "|------------------|----------------|----------|---------------|-----------|\n"
  printf "| %-16s | %14.3f | %8s | %13.3f | %9s |\n", "tasklume-convert", t * 1000, "", tc * 1000, ""
  printf "| %-16s | %14.3f | %6.2f x | %13.3f | %7.2f x |\n", "cat", c * 1000, t / c, cc * 1000, tc / cc
  printf "| %-16s | %14.3f | %6.2f x | %13.3f | %7.2f x |\n", "ogr2ogr", o * 1000, o / t, oc * 1000, oc / tc
}'
echo "Ratios: tasklume-convert over cat; ogr2ogr over tasklume-convert."
