#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 Veltor
#
# 1. `cmake --install` into a scratch prefix puts the program, its desktop
#    entry and its icon (every hicolor size, at that size) in place.
#    Neither the installed nor the built program looks for libraries in the
#    folder it is started from.
# 2. As root: `cpack` builds a Debian package; dpkg installs it (the program
#    lands in /usr/bin and starts), then removes it and leaves nothing of it.
set -euo pipefail
build=${QUILLON_BUILD:?the build folder}
scratch=$(mktemp -d)
package_installed=0
cleanup() {
    if [ "$package_installed" = 1 ]; then
        dpkg -r quillon-demo >/dev/null 2>&1 || true
    fi
    rm -rf "$scratch"
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# An RPATH or RUNPATH entry that is empty or relative is resolved against
# the current folder, where anyone may have put a library of Qt's name.
check_search_path() {
    local binary=$1 dynamic paths entry
    dynamic=$(readelf -d "$binary") || fail "readelf cannot read $binary"
    paths=$(sed -n 's/.*(\(RPATH\|RUNPATH\)).*\[\(.*\)\]$/\2/p' <<<"$dynamic")
    while IFS= read -r line; do
        [ -n "$line" ] || continue
        local -a entries
        IFS=: read -r -a entries <<<"$line:"
        for entry in "${entries[@]}"; do
            case $entry in
            /* | '$ORIGIN' | '$ORIGIN/'*) ;;
            *) fail "$binary searches \"$entry\" for libraries (its path: $line)" ;;
            esac
        done
    done <<<"$paths"
}

check_tree() {
    local prefix=$1
    [ -x "$prefix/bin/quillon-demo" ] || fail "$prefix/bin/quillon-demo is not installed"
    check_search_path "$prefix/bin/quillon-demo"
    local entry="$prefix/share/applications/quillon-demo.desktop"
    [ -f "$entry" ] || fail "no desktop entry"
    grep -qx 'Exec=quillon-demo' "$entry" || fail "the desktop entry does not start the program"
    grep -qx 'Icon=quillon-demo' "$entry" || fail "the desktop entry names no icon"
    if command -v desktop-file-validate >/dev/null; then
        desktop-file-validate "$entry" || fail "the desktop entry is not valid"
    fi
    for size in 16 32 48 64 128 256; do
        local icon="$prefix/share/icons/hicolor/${size}x${size}/apps/quillon-demo.png"
        [ -f "$icon" ] || fail "no ${size}x${size} icon"
        local measured
        measured=$(identify -format '%wx%h' "$icon")
        [ "$measured" = "${size}x${size}" ] || fail "the ${size}x${size} icon measures $measured"
    done
    for sample in house.bmp apple.dib mountains.rle star.ico leaf.gif sunset.jpg boat.wmf; do
        [ -s "$prefix/share/quillon-demo/samples/$sample" ] || fail "sample picture $sample is not installed"
    done
}

echo "== the built program"
check_search_path "$build/shell/quillon-demo"
echo "library search path: ok"

echo "== cmake --install"
cmake --install "$build" --prefix "$scratch/usr" >/dev/null
check_tree "$scratch/usr"
echo "installed tree: ok"

if [ "$(id -u)" -ne 0 ] || ! command -v dpkg >/dev/null; then
    echo "not root: the Debian package is not installed here"
    exit 0
fi

echo "== cpack and dpkg"
(cd "$scratch" && cpack --config "$build/CPackConfig.cmake" -G DEB >/dev/null)
deb=$(ls "$scratch"/quillon-demo_*.deb)
# Read whole before matching: grep -q stopping early would break the pipe.
info=$(dpkg-deb --info "$deb")
grep -q 'Package: quillon-demo' <<<"$info" || fail "the package is not named quillon-demo"
if dpkg -s quillon-demo >/dev/null 2>&1; then
    fail "quillon-demo is already installed on this machine; not touching it"
fi
dpkg -i "$deb" >/dev/null
package_installed=1
check_tree /usr
# The installed program starts and shows its main window.
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$scratch" timeout 20 /usr/bin/quillon-demo &
program=$!
sleep 2
kill -0 "$program" 2>/dev/null || fail "the installed program did not stay up"
kill "$program"
wait "$program" 2>/dev/null || true

dpkg -r quillon-demo >/dev/null
package_installed=0
dpkg -s quillon-demo >/dev/null 2>&1 && fail "the package is still listed after removal"
for leftover in /usr/bin/quillon-demo /usr/share/applications/quillon-demo.desktop \
    /usr/share/icons/hicolor/256x256/apps/quillon-demo.png /usr/share/quillon-demo; do
    [ ! -e "$leftover" ] || fail "$leftover is left after removal"
done
echo "Debian package: installs, starts and removes cleanly"
