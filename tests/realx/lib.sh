#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 Veltor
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

# A driver that stops early, by an error or a failed check, leaves no
# program behind on the display.
trap '[ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true' EXIT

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

# screenshot <name> [window-id]: the whole screen, or one window, as a PNG
# a person can look at.
screenshot() {
    sleep 0.3
    import -window "${2:-root}" "$SHOTS/$1.png"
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

# --- The main window --------------------------------------------------------

MENU_TITLE="Quillon 5 Demonstration Program"

# menu_button <index>: the centre of cmdDemo(index) in the main window.
# The six demonstration buttons stand in the frame at 114, 84, each at
# 18, 36 + 39 * row (100 x 26); About at 210, 375 and Exit at 312, 375.
menu_button() {
    case $1 in
        0) echo "362 388" ;;
        6) echo "260 388" ;;
        1 | 2 | 3 | 4 | 5) echo "182 $((133 + 39 * ($1 - 1)))" ;;
        7) echo "182 328" ;;
        *) fail "no menu button $1" ;;
    esac
}

# click_menu <window-id> <index>: a real click on cmdDemo(index).
click_menu() {
    # shellcheck disable=SC2046
    click "$1" $(menu_button "$2")
}

# --- Windows, keyboard and pictures ------------------------------------------

# focus_window <window-id>: gives the window the keyboard focus. Xvfb runs
# no window manager, so this does what one does when a window comes to the
# front or is clicked; key presses then go to the widget that has Qt's focus
# inside that window.
focus_window() {
    timeout 5 xdotool windowfocus --sync "$1" 2>/dev/null || fail "cannot focus window $1"
    sleep 0.1
}

# press_in <window-id> <keys...>: real key presses into that window.
press_in() {
    local id=$1
    shift
    focus_window "$id"
    key "$@"
}

# move_window <window-id> <x> <y>: moves a top-level window, as a person
# drags it by its title bar, so that windows opened later do not hide it.
move_window() {
    timeout 5 xdotool windowmove --sync "$1" "$2" "$3" 2>/dev/null || fail "cannot move window $1"
    sleep 0.2
}

# window_count <title>: how many visible windows carry exactly that title.
window_count() {
    xdotool search --onlyvisible --name "^${1}\$" 2>/dev/null | wc -l
}

# expect_no_window <title> [seconds]: fails if such a window appears.
expect_no_window() {
    local title=$1 limit=${2:-1}
    for _ in $(seq $((limit * 10))); do
        [ "$(window_count "$title")" -eq 0 ] || fail "window \"$title\" appeared"
        sleep 0.1
    done
}

# expect_running: the program has not ended.
expect_running() {
    kill -0 "$program_pid" 2>/dev/null || fail "the program ended"
}

# window_image <window-id> <file>: what the window shows, as a PNG.
window_image() {
    sleep 0.2
    import -window "$1" "$2"
}

# expect_same_image <file> <file> <what>: no pixel differs.
expect_same_image() {
    local differing
    differing=$(compare -metric AE "$1" "$2" /dev/null 2>&1 || true)
    [ "$differing" = "0" ] || fail "$3 ($differing pixels differ)"
}
