#!/usr/bin/env bash
# Checks that each given Windows executable is a GUI program that needs only DLLs every Windows has.
set -euo pipefail
allowed="kernel32.dll user32.dll gdi32.dll shell32.dll advapi32.dll comctl32.dll comdlg32.dll ole32.dll
oleaut32.dll shlwapi.dll psapi.dll msvcrt.dll uxtheme.dll version.dll shfolder.dll"
status=0
for exe in "$@"; do
    headers=$(x86_64-w64-mingw32-objdump -p "$exe")
    if ! grep -q "Subsystem.*(Windows GUI)" <<<"$headers"; then
        echo "$exe: not a GUI-subsystem program" >&2
        status=1
    fi
    for dll in $(grep "DLL Name:" <<<"$headers" | awk '{print tolower($3)}'); do
        if ! grep -qw -- "$dll" <<<"$allowed"; then
            echo "$exe: needs $dll, which not every Windows has" >&2
            status=1
        fi
    done
    echo "$exe: $(grep "DLL Name:" <<<"$headers" | awk '{print $3}' | tr '\n' ' ')"
done
exit $status
