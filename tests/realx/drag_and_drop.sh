#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 Veltor
#
# The OLE drag and drop window in a real X server, with real pointer and
# keyboard input: "&Drag and Drop" opens it by its access key; "Start Drag"
# and then a click in the text box drops the button's text there, and the
# log lists the drag; Escape ends a drag with nothing dropped; with the drop
# mode manual, a word dragged from the text box onto the button is logged
# and stays in the text box.
source "$(dirname "$0")/lib.sh"

TITLE="OLE Drag and Drop Demonstration"
# Centres and places in the window, in pixels (the layout's twips / 15).
START_DRAG="203 230"        # cmdDrag at 165, 219 (76 x 22)
BUTTON="330 186"            # qlnxDemo at 258, 129 (145 x 115)
TEXT_BOX_GEOMETRY="112x130+291+264"
LOG_GEOMETRY="271x120+9+249" # the log's list, above its buttons

# region <window-id> <geometry> <file>: one part of what the window shows.
region() {
    window_image "$1" "$3.full.png"
    /usr/bin/convert "$3.full.png" -crop "$2" +repage "$3"
    rm -f "$3.full.png"
}

# expect_changed <file> <file> <what>: some pixels differ.
expect_changed() {
    local differing
    differing=$(compare -metric AE "$1" "$2" /dev/null 2>&1 || true)
    [ "$differing" != "0" ] || fail "$3"
}

# glide <window-id> <x0> <y0> <x1> <y1>: moves the pointer in steps, as a
# hand does, so that every window on the way sees it pass.
glide() {
    local id=$1 x0=$2 y0=$3 x1=$4 y1=$5 step
    for step in 1 2 3 4 5 6 7 8; do
        xdotool mousemove --window "$id" $((x0 + (x1 - x0) * step / 8)) $((y0 + (y1 - y0) * step / 8))
        sleep 0.05
    done
    sleep 0.2
}

work=$(mktemp -d)
trap 'rm -rf "$work"; [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true' EXIT

start_program
menu=$(wait_window "$MENU_TITLE")
press_in "$menu" alt+d
window=$(wait_window "$TITLE")
screenshot drag-and-drop-opened "$window"

# "Start Drag", then a click in the text box: no button is held meanwhile.
region "$window" "$TEXT_BOX_GEOMETRY" "$work/text-before.png"
region "$window" "$LOG_GEOMETRY" "$work/log-before.png"
# shellcheck disable=SC2086
click "$window" $START_DRAG
glide "$window" 203 230 340 370
xdotool click 1
sleep 0.5
region "$window" "$TEXT_BOX_GEOMETRY" "$work/text-after.png"
region "$window" "$LOG_GEOMETRY" "$work/log-after.png"
expect_changed "$work/text-before.png" "$work/text-after.png" "nothing was dropped into the text box"
expect_changed "$work/log-before.png" "$work/log-after.png" "the drag was not logged"
screenshot drag-and-drop-complete-drag "$window"

# Escape during a drag: nothing is dropped.
# shellcheck disable=SC2086
click "$window" $START_DRAG
glide "$window" 203 230 340 370
key Escape
sleep 0.3
region "$window" "$TEXT_BOX_GEOMETRY" "$work/text-escaped.png"
expect_same_image "$work/text-after.png" "$work/text-escaped.png" "Escape dropped something into the text box"
screenshot drag-and-drop-escaped "$window"

# The drop mode manual, by the list: its popup, Down, Return.
click "$window" 84 148
key Down Return
# "Click", the first word of the text box, selected by a double click,
# pulled straight up onto the button with the left button held, and
# dropped there. Tab then takes the focus (and the blinking caret) out of
# the box, so that pictures of it can be compared.
xdotool mousemove --window "$window" 305 273 sleep 0.1 click --repeat 2 --delay 80 1
sleep 0.3
key Tab
region "$window" "$LOG_GEOMETRY" "$work/log-before-text-drag.png"
xdotool mousemove --window "$window" 305 273 sleep 0.1 mousedown 1
# shellcheck disable=SC2086
glide "$window" 305 273 $BUTTON
xdotool mouseup 1
sleep 0.5
region "$window" "$LOG_GEOMETRY" "$work/log-after-text-drag.png"
expect_changed "$work/log-before-text-drag.png" "$work/log-after-text-drag.png" "the text's drag was not logged"
screenshot drag-and-drop-text-dropped-on-button "$window"
# The drag is over: moving the pointer off the button and back logs
# nothing more (no second drag follows the pointer).
glide "$window" 330 186 100 120
glide "$window" 100 120 330 186
region "$window" "$LOG_GEOMETRY" "$work/log-later.png"
expect_same_image "$work/log-after-text-drag.png" "$work/log-later.png" \
    "a second drag followed the pointer after the drop"
key Tab
region "$window" "$TEXT_BOX_GEOMETRY" "$work/text-dropped.png"
# The drop was a copy: the word is still in the text box, which shows
# what it showed after the cancelled drag (no focus, nothing selected).
expect_same_image "$work/text-escaped.png" "$work/text-dropped.png" "the dropped word left the text box"
screenshot drag-and-drop-text-box-after-drop "$window"

# Closed by the log's Exit button (76 x 22, in the bottom right corner of
# the log at 9, 249, 271 x 145).
click "$window" 242 383
wait_gone "$TITLE"
press_in "$menu" alt+x
wait_exit
echo "drag and drop window: ok"
