#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 Veltor
#
# The Pictures window in a real X server, as a person uses it: Alt+P opens
# it; "Change..." on each of the four rows opens the real file dialog, in
# which a sample picture is chosen by typing its name and pressing Enter or
# by double-clicking it, and the picture shows on the button; hovering
# shows the HoverPicture, pressing the DownPicture, unchecking Enabled the
# disabled picture. A text file named .bmp gives one plain message, Cancel
# gives none. C&lose, Alt+L and the close box each close the window.
source "$(dirname "$0")/lib.sh"
samples="$(cd "$(dirname "$0")/../../resources/samples" && pwd)"

TITLE="Pictures Demonstration"
DIALOG="Browse Picture"
APP_TITLE="Veltor Quillon Demo"

# The program starts in a folder of its own holding the samples and a text
# file dressed as a bitmap; the file dialog opens there.
folder=$(mktemp -d)
trap '[ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true; rm -rf "$folder"' EXIT
cp "$samples"/* "$folder"/
echo "These are not pixels." >"$folder/notes.bmp"

# Places in the window: Frame1 at 9, 111 holds the rows, each 48 pixels
# below the last; "Change..." at 18, 39 (76 x 22) and "Clear" at 96, 39.
change_button() { echo "65 $((161 + 48 * $1))"; }
clear_button() { echo "143 $((161 + 48 * $1))"; }
# qlnxDemo at 207, 288 (190 x 100); chkEnabled at 207, 402; a quiet spot
# on the tip above the frames for the pointer to rest on.
DEMO_CENTRE="302 338"
DEMO_AREA="190x100+207+288"
ENABLED_BOX="214 411"
REST="200 80"
# The dialog lists the folder sorted by name, one row of 18 pixels each,
# the first centred at 71 in its file list (names at x = 140): apple.dib,
# boat.wmf, house.bmp, leaf.gif, mountains.rle, notes.bmp, star.ico,
# sunset.jpg.
list_row() {
    local i=0 name
    for name in apple.dib boat.wmf house.bmp leaf.gif mountains.rle notes.bmp star.ico sunset.jpg; do
        [ "$name" = "$1" ] && { echo "140 $((71 + 18 * i))"; return 0; }
        i=$((i + 1))
    done
    fail "no $1 in the dialog's list"
}

# button_image <file>: what qlnxDemo shows now.
button_image() {
    xdotool mousemove --window "$window" $REST
    window_image "$window" "$SHOTS/.pictures-window.png"
    convert "$SHOTS/.pictures-window.png" -crop "$DEMO_AREA" +repage "$1"
}

# expect_changed <before> <after> <what>: the button looks different.
expect_changed() {
    local differing
    differing=$(compare -metric AE "$1" "$2" /dev/null 2>&1 || true)
    [ "$differing" != "0" ] || fail "$3: the button looks as before"
}

# choose <row> <typed|double-click> <file> <shot>: "Change..." on a row,
# the file chosen in the real dialog, and the picture on the button.
choose() {
    local row=$1 how=$2 file=$3 shot=$4 dialog
    button_image "$SHOTS/.before.png"
    # shellcheck disable=SC2046
    click "$window" $(change_button "$row")
    dialog=$(wait_window "$DIALOG")
    if [ "$how" = typed ]; then
        # The name box has the focus when the dialog opens.
        focus_window "$dialog"
        xdotool type --delay 40 "$file"
        key Return
    else
        # shellcheck disable=SC2046
        xdotool mousemove --window "$dialog" $(list_row "$file") sleep 0.1 click --repeat 2 --delay 80 1
    fi
    wait_gone "$DIALOG"
    expect_no_window "$APP_TITLE"
    screenshot "pictures-$shot" "$window"
    # The other rows' pictures show when hovering, pressing or disabled.
    if [ "$row" -eq 0 ]; then
        button_image "$SHOTS/.after.png"
        expect_changed "$SHOTS/.before.png" "$SHOTS/.after.png" "$file on row $row"
    fi
}

cd "$folder"
start_program
menu=$(wait_window "$MENU_TITLE")
press_in "$menu" alt+p
window=$(wait_window "$TITLE")
screenshot pictures-opened "$window"

# Each row once, both ways of choosing, every kind of sample file.
choose 0 typed house.bmp picture-bmp
choose 1 double-click star.ico disabled-ico
choose 2 typed leaf.gif down-gif
choose 3 double-click boat.wmf hover-wmf
choose 0 double-click sunset.jpg picture-jpeg
choose 0 typed mountains.rle picture-rle
choose 0 typed apple.dib picture-dib

# Hover: the HoverPicture. Press: the DownPicture. Both differ from rest.
button_image "$SHOTS/.rest.png"
xdotool mousemove --window "$window" $DEMO_CENTRE
sleep 0.4
screenshot pictures-hover "$window"
window_image "$window" "$SHOTS/.pictures-window.png"
convert "$SHOTS/.pictures-window.png" -crop "$DEMO_AREA" +repage "$SHOTS/.hover.png"
expect_changed "$SHOTS/.rest.png" "$SHOTS/.hover.png" "hovering"
xdotool mousedown 1
sleep 0.4
screenshot pictures-down "$window"
window_image "$window" "$SHOTS/.pictures-window.png"
convert "$SHOTS/.pictures-window.png" -crop "$DEMO_AREA" +repage "$SHOTS/.down.png"
xdotool mouseup 1
expect_changed "$SHOTS/.hover.png" "$SHOTS/.down.png" "pressing"

# Enabled off: the DisabledPicture; cleared, the control's own 3-D one.
# shellcheck disable=SC2086
click "$window" $ENABLED_BOX
screenshot pictures-disabled "$window"
button_image "$SHOTS/.disabled.png"
expect_changed "$SHOTS/.rest.png" "$SHOTS/.disabled.png" "disabling"
# shellcheck disable=SC2046
click "$window" $(clear_button 1)
screenshot pictures-disabled-made "$window"
button_image "$SHOTS/.made.png"
expect_changed "$SHOTS/.disabled.png" "$SHOTS/.made.png" "clearing the DisabledPicture"
# shellcheck disable=SC2086
click "$window" $ENABLED_BOX

# A text file named .bmp: one plain message, and the picture stays.
button_image "$SHOTS/.before.png"
# shellcheck disable=SC2046
click "$window" $(change_button 0)
dialog=$(wait_window "$DIALOG")
focus_window "$dialog"
xdotool type --delay 40 notes.bmp
key Return
box=$(wait_window "$APP_TITLE")
[ "$(window_count "$APP_TITLE")" -eq 1 ] || fail "more than one message for notes.bmp"
screenshot pictures-bad-file
press_in "$box" Return
wait_gone "$APP_TITLE"
expect_no_window "$APP_TITLE"
button_image "$SHOTS/.after.png"
expect_same_image "$SHOTS/.before.png" "$SHOTS/.after.png" "a bad file changed the picture"

# Cancel: nothing at all.
# shellcheck disable=SC2046
click "$window" $(change_button 2)
dialog=$(wait_window "$DIALOG")
press_in "$dialog" Escape
wait_gone "$DIALOG"
expect_no_window "$APP_TITLE"
button_image "$SHOTS/.after.png"
expect_same_image "$SHOTS/.before.png" "$SHOTS/.after.png" "cancel changed the picture"
rm -f "$SHOTS"/.pictures-window.png "$SHOTS"/.before.png "$SHOTS"/.after.png "$SHOTS"/.rest.png \
    "$SHOTS"/.hover.png "$SHOTS"/.down.png "$SHOTS"/.disabled.png "$SHOTS"/.made.png

# Closing: C&lose, Alt+L and the close box; each opening starts afresh.
click "$window" 359 411
wait_gone "$TITLE"
press_in "$menu" alt+p
window=$(wait_window "$TITLE")
press_in "$window" alt+l
wait_gone "$TITLE"
press_in "$menu" alt+p
window=$(wait_window "$TITLE")
close_box "$window"
wait_gone "$TITLE"
expect_running

click_menu "$menu" 0
wait_exit
echo "pictures window: ok"
