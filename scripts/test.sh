#!/usr/bin/env bash
# Builds all three builds and runs every test: the native unit tests, and the Windows tests and the
# end-to-end runs of Elvarn.exe under Wine. Installs what is missing first. Fails when any test fails.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

./scripts/install-deps.sh

cmake --preset native
cmake --build --preset native
ctest --preset native

# The readers of outside input, fed generated files and command lines (fixed seed: the same runs each time).
cmake --preset fuzz
cmake --build --preset fuzz
for fuzzer in build/fuzz/Fuzz*; do
    "$fuzzer" -seed=1 -runs=200000 -max_len=8192 -print_final_stats=0
done

cmake --preset win32
cmake --build --preset win32
cmake --preset win64
cmake --build --preset win64

./scripts/check-executables.sh build/win64/Elvarn.exe build/win32/Elvarn.exe

export WINEPREFIX="$root/build/wineprefix"
. ./scripts/xvfb-session.sh
start_virtual_display
./cmake/wine-prefix.sh "$WINEPREFIX"
ctest --preset win64
