#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 Veltor
#
# Taking the General window's event log away in a real X server: a right
# click on the log opens its context menu, and so does the Menu key;
# Select All and Save As... are chosen from it with the keyboard, the save
# dialog takes a name typed without an extension after the CSV type is
# picked, and the file holds the log as CSV (CR LF line ends).
source "$(dirname "$0")/lib.sh"

saved="$HOME/event-log-run"
rm -rf "$saved"
mkdir -p "$saved"

start_program
menu=$(wait_window "$MENU_TITLE")
click_menu "$menu" 1
general=$(wait_window "General Demonstration")

# A press and release on qlnxDemo (at 462, 69) logs its events.
xdotool mousemove --window "$general" 502 94 sleep 0.1 mousedown 1 sleep 0.2 mouseup 1
sleep 0.3

# The log's list spans 9, 375 to 454, 447 in the window.
xdotool mousemove --window "$general" 200 420 sleep 0.1 click 3
sleep 0.5
screenshot event-log-menu
# Select All by its access key; the menu closes.
key a
# Again, by the keyboard's Menu key (the right click left the focus on
# the list), and Save As... by its access key.
key Menu
sleep 0.5
screenshot event-log-menu-by-key
key s
dialog=$(wait_window "Save Events As")
screenshot event-log-save-dialog
# Pick "CSV Files" in the file type list (at 297, 388 in the dialog), then
# type the folder and a name without an extension in the name box.
click "$dialog" 297 388
key Down Return
click "$dialog" 400 358
key ctrl+a
xdotool type --delay 20 "$saved/session"
sleep 0.2
screenshot event-log-save-typed
key Return
wait_gone "Save Events As"

[ -f "$saved/session.csv" ] || fail "no session.csv in $saved: $(ls "$saved")"
head -n 1 "$saved/session.csv" | grep -q '^Number,Event' || fail "not CSV: $(head -n 2 "$saved/session.csv")"
grep -q $'^3,MouseDown,1,0,40,25\r$' "$saved/session.csv" || fail "press missing: $(head -n 3 "$saved/session.csv")"

close_box "$general"
wait_gone "General Demonstration"
click_menu "$menu" 0
wait_exit
echo "event log: ok"
