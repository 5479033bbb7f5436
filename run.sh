#!/usr/bin/env bash
# Installs what Tasklume needs, builds it into build/, converts the bundled
# example flight plan with the bundled example Condor folder into out/, and
# opens the window on the same example when a display is available.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/common.sh

install_packages "${BUILD_PACKAGES[@]}"
continue_as_caller "$@"
build build -- tasklume-convert tasklume

mkdir -p out
./build/cli/tasklume-convert examples/FlightPlans/Julian-Karawanken.fpl examples/Condor out
echo
echo "KML file: $(pwd)/out/Julian-Karawanken.kml (open it in Google Earth)"

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  # The window keeps its paths in the user's settings; this demonstration
  # gets settings of its own in out/, set to the example.
  demo="$(pwd)/out/demo-settings"
  write_example_settings "$demo" "$(pwd)/out"
  echo "Opening the window on the same example: press \"Create\", close it to finish."
  XDG_CONFIG_HOME="$demo" ./build/app/qt/tasklume
fi
