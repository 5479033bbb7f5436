#!/usr/bin/env bash
# Installs what Tasklume needs, builds it into build/ and converts the bundled
# example flight plan with the bundled example Condor folder into out/.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/common.sh

install_packages "${BUILD_PACKAGES[@]}"
build build -- tasklume-convert

mkdir -p out
./build/cli/tasklume-convert examples/FlightPlans/Julian-Karawanken.fpl examples/Condor out
echo
echo "KML file: $(pwd)/out/Julian-Karawanken.kml (open it in Google Earth)"
