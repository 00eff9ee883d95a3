#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 Veltor. All rights reserved.
#
# The General window in a real X server: a real click on "&General" opens
# it, a press on the demonstration button shows its events in the log, the
# log's Exit closes it, and the main window takes input again.
source "$(dirname "$0")/lib.sh"

start_program
menu=$(wait_window "Quillon 5 Demonstration Program")
# "&General" sits at 132, 120 (100 × 26) in the main window.
click "$menu" 182 133
general=$(wait_window "General Demonstration")
screenshot general-opened

# A press and release at 40, 25 on qlnxDemo, which sits at 462, 69.
xdotool mousemove --window "$general" 502 94 sleep 0.1 mousedown 1 sleep 0.2 mouseup 1
sleep 0.3
# Some keys for the log as well: the button has the focus after the click.
key a
screenshot general-events-logged

# The log's Exit button: the log at 9, 360 is 445 × 109, Exit at 369, 87 (76 × 22).
click "$general" 416 458
wait_gone "General Demonstration"

# The main window takes input again: open General once more, close it by
# its close box, then end the program with Exit.
click "$menu" 182 133
general=$(wait_window "General Demonstration")
close_box "$general"
wait_gone "General Demonstration"
click "$menu" 360 388
wait_exit
echo "general window: ok"
