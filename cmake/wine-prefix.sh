#!/usr/bin/env bash
# Makes the Wine prefix given as $1 once: boots it, and maps the font faces the program asks for to a
# Japanese font so that its texts are legible. Safe to call from several processes at once.
set -euo pipefail
prefix=$1
mkdir -p "$(dirname "$prefix")"
exec 9>"$prefix.lock"
flock 9
[ -f "$prefix/.elvarn-ready" ] && exit 0
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
wineboot -i >/dev/null 2>&1
key='HKCU\Software\Wine\Fonts\Replacements'
for face in "メイリオ" "Meiryo" "Meiryo UI" "Yu Gothic UI" "MS UI Gothic" "MS Shell Dlg" "MS Shell Dlg 2" \
    "Tahoma" "Segoe UI"; do
    wine reg add "$key" /v "$face" /t REG_SZ /d "Noto Sans CJK JP" /f >/dev/null 2>&1
done
wineserver -w
touch "$prefix/.elvarn-ready"
