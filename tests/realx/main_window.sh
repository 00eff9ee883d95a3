#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 Veltor
#
# The main window in a real X server, used with real keys and clicks: it
# appears with its title and the focus on "&General"; Tab walks the buttons
# down to "E&xit"; "&About..." shows the About box, which closes by OK, by
# Escape and by its close box and gives the main window back; the program
# ends with status 0 by Exit (clicked or by its key) and by the close box.
source "$(dirname "$0")/lib.sh"

ABOUT_TITLE="About Quillon"

# The focus starts on "&General": Space on the focused button opens General.
start_program
menu=$(wait_window "$MENU_TITLE")
screenshot main-window "$menu"
screenshot main-window-screen
press_in "$menu" space
general=$(wait_window "General Demonstration")
close_box "$general"
wait_gone "General Demonstration"
# Closing it gives the focus back to "&General".
press_in "$menu" space
general=$(wait_window "General Demonstration")
close_box "$general"
wait_gone "General Demonstration"

# Tab walks the five other demonstration buttons, then "&About...". The
# About box shows over the main window and leaves it as it was.
press_in "$menu" Tab Tab Tab Tab Tab Tab
window_image "$menu" "$SHOTS/.menu-before-about.png"
press_in "$menu" space
about=$(wait_window "$ABOUT_TITLE")
screenshot about-box "$about"
screenshot about-box-screen
press_in "$about" Return
wait_gone "$ABOUT_TITLE"
focus_window "$menu"
window_image "$menu" "$SHOTS/.menu-after-about.png"
expect_same_image "$SHOTS/.menu-before-about.png" "$SHOTS/.menu-after-about.png" \
    "the About box left the main window changed"
rm -f "$SHOTS"/.menu-*-about.png
# The focus is back on "&About..."; one more Tab reaches "E&xit".
press_in "$menu" Tab space
wait_exit

# A click on "&About..." and its access key; the box closes by its close
# box and by Escape, and the main window takes input again.
start_program
menu=$(wait_window "$MENU_TITLE")
click_menu "$menu" 6
about=$(wait_window "$ABOUT_TITLE")
close_box "$about"
wait_gone "$ABOUT_TITLE"
press_in "$menu" alt+a
about=$(wait_window "$ABOUT_TITLE")
press_in "$about" Escape
wait_gone "$ABOUT_TITLE"
# The access key of "E&xit" ends the program.
press_in "$menu" alt+x
wait_exit

# A click on Exit ends it with status 0 ...
start_program
menu=$(wait_window "$MENU_TITLE")
click_menu "$menu" 0
wait_exit

# ... and so does the close box.
start_program
menu=$(wait_window "$MENU_TITLE")
close_box "$menu"
wait_exit
# At twice the scale, as on a high-DPI screen: the double-size artwork and
# every caption in full, and the General window likewise.
QT_SCALE_FACTOR=2 start_program
menu=$(wait_window "$MENU_TITLE")
screenshot main-window-2x "$menu"
press_in "$menu" space
general=$(wait_window "General Demonstration")
screenshot general-2x "$general"
close_box "$general"
wait_gone "General Demonstration"
close_box "$menu"
wait_exit
echo "main window: ok"
