#!/usr/bin/env bash
# Builds Elvarn.exe and starts it under Wine, with any arguments given here. Without a display it runs in a
# virtual X server inside a Wine desktop and saves a screenshot of the window.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

./scripts/install-deps.sh
cmake --preset win64 >/dev/null
cmake --build --preset win64 --target Elvarn

export WINEPREFIX="$root/build/wineprefix" WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=
if [ -n "${DISPLAY:-}" ]; then
    ./cmake/wine-prefix.sh "$WINEPREFIX"
    exec wine build/win64/Elvarn.exe "$@"
fi

. ./scripts/xvfb-session.sh
start_virtual_display
./cmake/wine-prefix.sh "$WINEPREFIX"
wine explorer /desktop=Elvarn,1024x768 build/win64/Elvarn.exe "$@" &
for _ in $(seq 100); do
    xdotool search --name '^Elvarn$' >/dev/null 2>&1 && break
    sleep 0.2
done
sleep 2
mkdir -p build/screenshots
shot="$root/build/screenshots/elvarn.png"
import -window root "$shot"
echo "No display here: Elvarn ran in a virtual X server. Screenshot saved to $shot"
