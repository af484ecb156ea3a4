#!/bin/sh
# Installs everything the builds, the Wine runs and the tests need on a Debian machine.
# Safe to run again: it only installs what is missing.
set -eu

packages="cmake make g++ googletest clang-format g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix \
binutils-mingw-w64-x86-64 wine wine64 xvfb xauth fonts-noto-cjk fonts-wine fonts-liberation imagemagick x11-utils xdotool locales clang libclang-rt-14-dev"

missing=""
for p in $packages; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done

SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"

if [ -n "$missing" ]; then
    $SUDO apt-get update
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends $missing
fi

# Wine takes its ANSI code page from the locale, so the tests need both of these.
for loc in en_US.UTF-8 ja_JP.UTF-8; do
    name=$(echo "$loc" | sed 's/UTF-8/utf8/')
    if ! locale -a 2>/dev/null | grep -qx "$name"; then
        $SUDO sed -i "s/^# *\($loc UTF-8\)/\1/" /etc/locale.gen
        need_gen=1
    fi
done
if [ "${need_gen:-0}" -eq 1 ]; then
    $SUDO locale-gen
fi
