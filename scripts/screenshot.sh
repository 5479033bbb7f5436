#!/usr/bin/env bash
# Takes the README's picture of the window: starts tasklume on a virtual X
# display with the bundled example's paths, presses "Create" and saves the
# window as docs/tasklume-window.png.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/common.sh

install_packages "${BUILD_PACKAGES[@]}" xvfb xauth xdotool imagemagick
build build -- tasklume

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/out" docs
write_example_settings "$scratch/config" "$scratch/out"

XDG_CONFIG_HOME="$scratch/config" xvfb-run --auto-servernum \
  --server-args='-screen 0 640x480x24' bash -c '
  set -euo pipefail
  ./build/app/qt/tasklume &
  program=$!
  window=$(xdotool search --sync --name "^Tasklume$" | head -n 1)
  sleep 1
  xdotool key space   # "Create" has the focus at start
  sleep 1
  import -window "$window" docs/tasklume-window.png
  kill "$program"
'
test -s "$scratch/out/Julian-Karawanken.kml"
echo "Saved docs/tasklume-window.png"
