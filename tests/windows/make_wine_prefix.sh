#!/bin/sh
# make_wine_prefix.sh LOADER: makes the Wine prefix $WINEPREFIX (once) and has
# it draw windows with Wine's null graphics driver, so that the window tests
# run without a display.
set -eu
loader=$1
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  timeout 240 "$loader" wineboot -i
fi
"$loader" reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f >/dev/null
