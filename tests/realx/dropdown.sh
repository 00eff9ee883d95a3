#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 Veltor
#
# The Drop-down window in a real X server: Alt+R in the main window opens
# it; a real click on the button's drop-down part opens the popup menu
# below the button; a click on its main part is logged; a picture chosen in
# the real file dialog shows on the drop-down part; the log's Exit, its
# access key and the close box each close the window.
source "$(dirname "$0")/lib.sh"

TITLE="DropDown Demonstration"
# Places inside the window (430 × 379): qlnxDemo at 267, 120 (154 × 85),
# its drop-down part the rightmost 12 pixels inside the border; the event
# log at 9, 276 (412 × 91); "Change..." at 93, 183 (76 × 22).
DROP_PART="414 162"
MAIN_PART="320 162"
CHANGE="131 194"
EXIT="383 356"

work=$(mktemp -d)
trap 'rm -rf "$work"; [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true' EXIT
# A small picture in a colour nothing else on the window has.
/usr/bin/convert -size 8x6 xc:'#00A050' "BMP3:$work/green.bmp"

# window_origin <window-id>: the window's top left corner on the screen.
window_origin() {
    local X Y
    eval "$(xdotool getwindowgeometry --shell "$1" | grep -E '^(X|Y)=')"
    echo "$X $Y"
}

# region <file> <x> <y> <width> <height>: a part of the screen, placed
# relative to the window's origin in wx, wy.
region() {
    sleep 0.3
    import -window root -crop "$4x$5+$((wx + $2))+$((wy + $3))" +repage "$1"
}

# differs <file> <file> <what>: at least one pixel differs.
differs() {
    local count
    count=$(compare -metric AE "$1" "$2" /dev/null 2>&1 || true)
    [ "$count" != "0" ] || fail "$3"
}

start_program
menu=$(wait_window "$MENU_TITLE")
press_in "$menu" alt+r
window=$(wait_window "$TITLE")
read -r wx wy < <(window_origin "$window")
screenshot dropdown-opened "$window"

region "$work/part-before.png" 404 123 14 79
region "$work/log-before.png" 9 276 412 70

# The main part is a plain click: a line in the log.
# shellcheck disable=SC2086
click "$window" $MAIN_PART
region "$work/log-click.png" 9 276 412 70
differs "$work/log-before.png" "$work/log-click.png" "Click was not logged"
screenshot dropdown-click-logged "$window"

# The drop-down part opens the menu below the button, over the help text
# (which shows the button's own by now), and logs DropDownClick.
region "$work/below-before.png" 267 205 150 70
# shellcheck disable=SC2086
click "$window" $DROP_PART
region "$work/below-menu.png" 267 205 150 70
screenshot dropdown-menu-open
differs "$work/below-before.png" "$work/below-menu.png" "no menu opened below the button"
key Escape
region "$work/below-after.png" 267 205 150 70
expect_same_image "$work/below-before.png" "$work/below-after.png" "the menu did not close"
region "$work/log-dropdown.png" 9 276 412 70
differs "$work/log-click.png" "$work/log-dropdown.png" "DropDownClick was not logged"
screenshot dropdown-events-logged "$window"

# A picture chosen in the file dialog shows on the drop-down part.
# shellcheck disable=SC2086
click "$window" $CHANGE
dialog=$(wait_window "Browse Picture")
screenshot dropdown-file-dialog
focus_window "$dialog"
xdotool type --delay 20 "$work/green.bmp"
key Return
wait_gone "Browse Picture"
region "$work/part-after.png" 404 123 14 79
differs "$work/part-before.png" "$work/part-after.png" "the drop-down part did not change"
# Whole histogram first: grep -q stopping early would break the pipe.
histogram=$(/usr/bin/convert "$work/part-after.png" -format %c histogram:info:-)
grep -qi '#00A050' <<<"$histogram" || fail "the chosen picture does not show on the drop-down part"
screenshot dropdown-picture-chosen "$window"

# Closed by the log's Exit, by its access key and by the close box; the
# main window takes input again after each.
# shellcheck disable=SC2086
click "$window" $EXIT
wait_gone "$TITLE"
press_in "$menu" alt+r
window=$(wait_window "$TITLE")
press_in "$window" alt+x
wait_gone "$TITLE"
press_in "$menu" alt+r
window=$(wait_window "$TITLE")
close_box "$window"
wait_gone "$TITLE"
click_menu "$menu" 0
wait_exit
echo "drop-down window: ok"
