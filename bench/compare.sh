#!/usr/bin/env bash
# Times three whole processes side by side on one 25-turnpoint task, in turns,
# REPEAT times each (default 31), and prints their medians and ratios:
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
for ((i = 0; i < repeat; i++)); do
  convert+=("$(time_command /dev/null build/cli/tasklume-convert "$work/Task25.fpl" examples/Condor "$work/out")")
  copy+=("$(time_command "$work/copy.kml" cat "$kml")")
  ogr+=("$(time_command /dev/null ogr2ogr -f KML "$work/ogr/points$i.kml" "$work/turnpoints.csv" \
    -oo X_POSSIBLE_NAMES=lon -oo Y_POSSIBLE_NAMES=lat -oo KEEP_GEOM_COLUMNS=NO)")
done

convert_median=$(median "${convert[@]}")
copy_median=$(median "${copy[@]}")
ogr_median=$(median "${ogr[@]}")
echo "25 turnpoints, $(wc -c <"$kml") bytes of KML, median of $repeat runs each:"
awk -v t="$convert_median" -v c="$copy_median" -v o="$ogr_median" 'BEGIN {
  printf "| %-16s | %9s | %23s |\n", "Process", "ms", "tasklume-convert ratio"
  printf "|------------------|-----------|-------------------------|\n"
  printf "| %-16s | %9.3f | %23s |\n", "tasklume-convert", t * 1000, "1"
  printf "| %-16s | %9.3f | %20.2f x |\n", "cat", c * 1000, t / c
  printf "| %-16s | %9.3f | %20.2f x |\n", "ogr2ogr", o * 1000, o / t
}'
echo "(for cat, tasklume-convert's time over cat's; for ogr2ogr, ogr2ogr's over tasklume-convert's)"
