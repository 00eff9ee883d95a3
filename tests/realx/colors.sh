#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 Veltor
#
# The Colours window in a real X server: Alt+C opens it from the main
# window; on each of the nine rows a real click opens the colour chooser,
# a colour is typed into its HTML field and OK taken with Return, and the
# row's swatch and the three demonstration buttons change. Close, Alt+L
# and the close box each close it, and every opening starts afresh.
# Screenshots before and after the picks, and of one open chooser, go to
# the screenshot folder. Runs at any whole QT_SCALE_FACTOR.
source "$(dirname "$0")/lib.sh"

TITLE="Colors Demonstration"
CHOOSER="Select Color"
scale=${QT_SCALE_FACTOR:-1}
[[ "$scale" =~ ^[0-9]+$ ]] || fail "QT_SCALE_FACTOR must be a whole number here"

# Window coordinates at the layout resolution, scaled to the screen's.
scaled() {
    local out=() v
    for v in "$@"; do out+=($((v * scale))); done
    echo "${out[@]}"
}

# The centre of btnColor(row): the frame at 9, 120, each button at
# 120, 21 + 30 * row inside it (85 x 28).
swatch_centre() {
    scaled 171 $((155 + 30 * $1))
}

# pixel <file> <x> <y>: the colour there as RRGGBB.
pixel() {
    /usr/bin/convert "$1" -crop "1x1+$2+$3" -depth 8 txt:- | tail -n 1 | grep -o '#[0-9A-Fa-f]\{6\}' | tr -d '#' \
        | tr '[:lower:]' '[:upper:]'
}

# The three demonstration buttons: 246, 126 to 445, 391.
demo_area() {
    local geometry
    geometry="$(scaled 199)x$(scaled 265)+$(scaled 246)+$(scaled 126)"
    geometry=${geometry// /}
    /usr/bin/convert "$1" -crop "$geometry" +repage "$2"
}

# One colour a row, each chosen so that its change shows on the buttons:
# AlternateBackColor (the ellipse's edge), BackColor, BorderColor (the
# single border), ForeColor, HighlightColor, HighlightDkColor, MaskColor
# (the picture's magenta ground shows), ShadowColor, ShadowDkColor.
colours=(FF8000 FFF0B0 0000FF C00000 00E0E0 80FF80 C0C0C0 8000FF 004000)

start_program
menu=$(wait_window "$MENU_TITLE")
press_in "$menu" alt+c
window=$(wait_window "$TITLE")
screenshot colors-before "$window"
window_image "$window" "$SHOTS/.colors-opened.png"
# shellcheck disable=SC2046
first_backcolor=$(pixel "$SHOTS/.colors-opened.png" $(swatch_centre 1))

for row in "${!colours[@]}"; do
    colour=${colours[$row]}
    window_image "$window" "$SHOTS/.colors-row.png"
    demo_area "$SHOTS/.colors-row.png" "$SHOTS/.colors-demo-before.png"

    # shellcheck disable=SC2046
    click "$window" $(swatch_centre "$row")
    chooser=$(wait_window "$CHOOSER")
    # The chooser's "&HTML:" field, then OK, its default button.
    press_in "$chooser" alt+h ctrl+a
    xdotool type --delay 30 "#$colour"
    sleep 0.2
    [ "$row" -eq 0 ] && screenshot colors-chooser
    key Return
    wait_gone "$CHOOSER"

    window_image "$window" "$SHOTS/.colors-row.png"
    # shellcheck disable=SC2046
    shown=$(pixel "$SHOTS/.colors-row.png" $(swatch_centre "$row"))
    [ "$shown" = "$colour" ] || fail "row $row: the swatch shows $shown, not $colour"
    demo_area "$SHOTS/.colors-row.png" "$SHOTS/.colors-demo-after.png"
    differing=$(compare -metric AE "$SHOTS/.colors-demo-before.png" "$SHOTS/.colors-demo-after.png" /dev/null 2>&1 || true)
    [ "$differing" != "0" ] || fail "row $row: the demonstration buttons did not change"
    echo "row $row: #$colour shown, $differing pixels of the buttons changed"
done
screenshot colors-after "$window"
screenshot colors-after-screen

# Closed by a click on Close (at 372, 402, 76 x 25).
# shellcheck disable=SC2046
click "$window" $(scaled 410 414)
wait_gone "$TITLE"
expect_running

# Afresh: the design colours again. Closed by Alt+L.
press_in "$menu" alt+c
window=$(wait_window "$TITLE")
window_image "$window" "$SHOTS/.colors-reopened.png"
# shellcheck disable=SC2046
again=$(pixel "$SHOTS/.colors-reopened.png" $(swatch_centre 1))
[ "$again" = "$first_backcolor" ] || fail "a second opening shows BackColor $again, not $first_backcolor"
press_in "$window" alt+l
wait_gone "$TITLE"
expect_running

# Closed by its close box.
press_in "$menu" alt+c
window=$(wait_window "$TITLE")
close_box "$window"
wait_gone "$TITLE"
expect_running

rm -f "$SHOTS"/.colors-*.png
press_in "$menu" alt+x
wait_exit
echo "colors window: ok"
