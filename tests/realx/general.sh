#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 Veltor
#
# The General window in a real X server: a real click on "&General" opens
# it, a press on the demonstration button and a key show their events in
# the log (read back through the log's own Save As...), the log's Exit
# closes it, and the main window takes input again.
source "$(dirname "$0")/lib.sh"

saved="$HOME/general-run"
rm -rf "$saved"
mkdir -p "$saved"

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

# Save the log as plain text from its context menu (right click on the
# list, Save As... by its access key) and read its lines.
xdotool mousemove --window "$general" 200 420 sleep 0.1 click 3
sleep 0.5
key s
dialog=$(wait_window "Save Events As")
click "$dialog" 400 358
key ctrl+a
xdotool type --delay 20 "$saved/events.txt"
key Return
wait_gone "Save Events As"
[ -f "$saved/events.txt" ] || fail "the log was not saved: $(ls "$saved")"
# The lines are "<number><tab><event>(<values>)". How many moves the way
# there makes varies; the rest is exactly what the pointer coming in, the
# press and the key raise, in order, then the pointer leaving for the log
# and the log taking the focus.
logged=$(tr -d '\r' <"$saved/events.txt" | cut -f 2- | grep -v '^MouseMove(' || true)
expected=$(printf '%s\n' "MouseEnter()" "GotFocus()" "MouseDown(1, 0, 40, 25)" "MouseUp(1, 0, 40, 25)" "Click()" \
    "KeyDown(65, 0)" "KeyPress(97)" "KeyUp(65, 0)" "MouseExit()" "LostFocus()")
[ "$logged" = "$expected" ] || fail "the log holds other events:
$logged
instead of:
$expected"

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
