#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 Veltor. All rights reserved.
#
# The main window in a real X server: it appears with its title, Exit ends
# the program with status 0, and so does its close box.
source "$(dirname "$0")/lib.sh"

start_program
menu=$(wait_window "Quillon 5 Demonstration Program")
screenshot main-window
# Exit sits at 312, 375 (100 × 26).
click "$menu" 360 388
wait_exit

start_program
menu=$(wait_window "Quillon 5 Demonstration Program")
close_box "$menu"
wait_exit
echo "main window: ok"
