#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 Veltor
#
# The Effects window in a real X server: opened by its access key, the
# pointer really moves onto and off the demonstration button in each of
# the three modes, and what the button shows is checked in screenshots;
# then the mode changed by an arrow key under the resting pointer keeps the
# hyperlink look. Close, Alt+L and the close box each close the window.
source "$(dirname "$0")/lib.sh"

TITLE="Effects Demonstration"
# In the window: qlnxDemo at 258, 144 (145 x 103); optDemo(k) in Frame1 at
# 9, 138, each at 24, 27 + 21k (130 x 16); Close at 327, 255 (76 x 25).
BUTTON_CENTRE="330 195"
BUTTON_CROP="145x103+258+144"
AWAY="20 265"
option_at() { echo "70 $((138 + 27 + 21 * $1 + 8))"; }

# shot <name> <window-id>: the window as a PNG, and the button cut out of it.
shot() {
    screenshot "effects-$1" "$2"
    /usr/bin/convert "$SHOTS/effects-$1.png" -crop "$BUTTON_CROP" +repage "$SHOTS/.effects-$1-button.png"
}

# light_blue_pixels <name>: how many pixels of the button are pure light blue.
light_blue_pixels() {
    /usr/bin/convert "$SHOTS/.effects-$1-button.png" -fill black +opaque "#0000FF" -fill white -opaque "#0000FF" \
        -format "%[fx:round(mean*w*h)]" info:
}

# differing_pixels <name> <name>: how many pixels of the button differ.
differing_pixels() {
    compare -metric AE "$SHOTS/.effects-$1-button.png" "$SHOTS/.effects-$2-button.png" /dev/null 2>&1 || true
}

expect_light_blue() {
    [ "$(light_blue_pixels "$1")" -gt 20 ] || fail "$2: no light-blue caption"
}

expect_no_light_blue() {
    [ "$(light_blue_pixels "$1")" -eq 0 ] || fail "$2: the caption is still light blue"
}

expect_changed() {
    [ "$(differing_pixels "$1" "$2")" -gt 100 ] || fail "$3: the button looks the same"
}

pointer_to() {
    xdotool mousemove --window "$1" $2 $3
    sleep 0.3
}

start_program
menu=$(wait_window "$MENU_TITLE")
press_in "$menu" alt+e
effects=$(wait_window "$TITLE")
pointer_to "$effects" $AWAY
shot opened "$effects"

# Mode 0, as opened: light-blue, underlined caption while the pointer is on.
pointer_to "$effects" $BUTTON_CENTRE
shot hyperlink-entered "$effects"
pointer_to "$effects" $AWAY
shot hyperlink-left "$effects"
expect_no_light_blue opened "as opened"
expect_light_blue hyperlink-entered "hyperlink captions, pointer on the button"
expect_no_light_blue hyperlink-left "hyperlink captions, pointer off the button"

# Mode 1: no border at once, the light border while the pointer is on.
# shellcheck disable=SC2046
click "$effects" $(option_at 1)
pointer_to "$effects" $AWAY
shot hover-chosen "$effects"
pointer_to "$effects" $BUTTON_CENTRE
shot hover-entered "$effects"
pointer_to "$effects" $AWAY
shot hover-left "$effects"
expect_changed hyperlink-left hover-chosen "Hover Buttons clicked"
expect_changed hover-chosen hover-entered "hover buttons, pointer on the button"
[ "$(differing_pixels hover-chosen hover-left)" = "0" ] || fail "hover buttons: the border stayed after leaving"

# Mode 2: a single border at once, the highlight face while the pointer is on.
# shellcheck disable=SC2046
click "$effects" $(option_at 2)
pointer_to "$effects" $AWAY
shot more-hover-chosen "$effects"
pointer_to "$effects" $BUTTON_CENTRE
shot more-hover-entered "$effects"
pointer_to "$effects" $AWAY
shot more-hover-left "$effects"
expect_changed hover-left more-hover-chosen "More Hover Buttons clicked"
expect_changed more-hover-chosen more-hover-entered "more hover buttons, pointer on the button"
[ "$(differing_pixels more-hover-chosen more-hover-left)" = "0" ] || fail "more hover buttons: the face stayed after leaving"

# The carry-over: mode 0 entered, then Down (the focus is on the option
# just clicked) chooses mode 1 under the resting pointer. The caption stays
# light blue and underlined after the pointer leaves: mode 1's exit
# restores only the border.
# shellcheck disable=SC2046
click "$effects" $(option_at 0)
pointer_to "$effects" $BUTTON_CENTRE
press_in "$effects" Down
shot carry-over-entered "$effects"
pointer_to "$effects" $AWAY
shot carry-over-left "$effects"
expect_light_blue carry-over-entered "mode changed under the pointer"
expect_light_blue carry-over-left "mode changed under the pointer, then left"
rm -f "$SHOTS"/.effects-*-button.png

# Close, clicked.
click "$effects" 365 267
wait_gone "$TITLE"
expect_running

# Alt+L, the access key of Close.
press_in "$menu" alt+e
effects=$(wait_window "$TITLE")
press_in "$effects" alt+l
wait_gone "$TITLE"
expect_running

# The close box.
press_in "$menu" alt+e
effects=$(wait_window "$TITLE")
close_box "$effects"
wait_gone "$TITLE"
expect_running

click_menu "$menu" 0
wait_exit
echo "effects window: ok"
