#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 Veltor. All rights reserved.
#
# Helpers for driving the real program in a real X server with real pointer
# and keyboard events, the way a person would. Sourced by the drivers in
# this folder. Needs DISPLAY (the test command runs everything in Xvfb),
# xdotool, ImageMagick's import, and the xclose tool built beside the tests.
set -euo pipefail

: "${QUILLON_PROGRAM:?path of the program}"
: "${QUILLON_XCLOSE:?path of the xclose tool}"
SHOTS=${QUILLON_ARTIFACTS:-$PWD/artifacts}/screenshots
mkdir -p "$SHOTS"

if [ -z "${DISPLAY:-}" ]; then
    echo "no X display: skipped"
    exit 77
fi

program_pid=""

fail() {
    echo "FAIL: $*" >&2
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
    exit 1
}

start_program() {
    "$QUILLON_PROGRAM" &
    program_pid=$!
}

# wait_window <title> [seconds]: prints the window id once it is mapped.
wait_window() {
    local title=$1 limit=${2:-20} id
    for _ in $(seq $((limit * 10))); do
        id=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -n 1 || true)
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        sleep 0.1
    done
    fail "window \"$title\" did not appear"
}

# wait_gone <title> [seconds]
wait_gone() {
    local title=$1 limit=${2:-10}
    for _ in $(seq $((limit * 10))); do
        if ! xdotool search --onlyvisible --name "^${title}\$" >/dev/null 2>&1; then
            return 0
        fi
        sleep 0.1
    done
    fail "window \"$title\" did not close"
}

# click <window-id> <x> <y>: a real left click at a place inside the window.
click() {
    local id=$1 x=$2 y=$3
    xdotool mousemove --window "$id" "$x" "$y" sleep 0.05 click 1
    sleep 0.2
}

# key <keys...>: real key presses to whatever has the keyboard focus.
key() {
    xdotool key --delay 50 "$@"
    sleep 0.2
}

# screenshot <name>: the whole screen, as a PNG a person can look at.
screenshot() {
    sleep 0.3
    import -window root "$SHOTS/$1.png"
}

close_box() {
    "$QUILLON_XCLOSE" "$1"
    sleep 0.2
}

# wait_exit [seconds]: the program's exit status, which must be 0.
wait_exit() {
    local limit=${1:-10}
    for _ in $(seq $((limit * 10))); do
        if ! kill -0 "$program_pid" 2>/dev/null; then
            local status=0
            wait "$program_pid" || status=$?
            program_pid=""
            [ "$status" -eq 0 ] || fail "program ended with status $status"
            return 0
        fi
        sleep 0.1
    done
    fail "program did not end"
}
