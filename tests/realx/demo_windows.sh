#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 Veltor
#
# Every demonstration window in a real X server, used with real keys and
# clicks. Each window that exists opens from its button and from its access
# key; it is modal (clicks on the main window meanwhile change nothing);
# it closes by its own Exit or Close button, clicked or by its access key,
# and by its close box; after each the main window takes input again. A
# button whose window is not built yet opens nothing. A screenshot of each
# window goes to the screenshot folder.
source "$(dirname "$0")/lib.sh"
demos_source="$(cd "$(dirname "$0")/../.." && pwd)/demos"

# One row per demonstration, top to bottom in the main window:
#   button index | access key | class | caption | its closing button's centre
#   in the window | that button's access key
# The closing buttons: "C&lose" where the window has one, else the "E&xit"
# button of its event log (76 x 22, in the log's bottom right corner).
demonstrations=(
    "1|g|frmGeneral|General Demonstration|416 458|x"
    "2|c|frmColors|Colors Demonstration|410 414|l"
    "3|p|frmPictures|Pictures Demonstration|359 411|l"
    "4|e|frmEffects|Effects Demonstration|365 267|l"
    "5|d|frmOLEDragAndDrop|OLE Drag and Drop Demonstration|242 383|x"
    "7|r|frmDropDown|DropDown Demonstration|383 356|x"
)

start_program
menu=$(wait_window "$MENU_TITLE")
# The windows open centred over the main window; moved to the top left
# corner it shows its buttons and "&About..." beside every one of them.
move_window "$menu" 0 0

for row in "${demonstrations[@]}"; do
    IFS='|' read -r index access class title closer closer_key <<<"$row"

    if [ ! -f "$demos_source/$class.cpp" ]; then
        # Not built yet: neither the button nor its key opens anything.
        click_menu "$menu" "$index"
        press_in "$menu" "alt+$access"
        expect_no_window "$title"
        expect_running
        echo "$title: not built yet, its button opens nothing"
        continue
    fi

    # From its button; closed by a click on its own Exit or Close.
    click_menu "$menu" "$index"
    window=$(wait_window "$title")
    screenshot "$class" "$window"
    screenshot "$class-screen"

    # Modal: clicks on the main window's buttons for this window and for
    # the About box open nothing and change nothing there.
    window_image "$menu" "$SHOTS/.menu-before.png"
    click_menu "$menu" "$index"
    click_menu "$menu" 6
    expect_no_window "About Quillon"
    [ "$(window_count "$title")" -eq 1 ] || fail "a second \"$title\" opened"
    window_image "$menu" "$SHOTS/.menu-after.png"
    expect_same_image "$SHOTS/.menu-before.png" "$SHOTS/.menu-after.png" \
        "clicks on the main window changed it while \"$title\" was open"
    rm -f "$SHOTS/.menu-before.png" "$SHOTS/.menu-after.png"

    # shellcheck disable=SC2086
    click "$window" $closer
    wait_gone "$title"
    expect_running

    # From its access key; closed by its close box.
    press_in "$menu" "alt+$access"
    window=$(wait_window "$title")
    close_box "$window"
    wait_gone "$title"
    expect_running

    # From its access key again; closed by the access key of Exit or Close.
    press_in "$menu" "alt+$access"
    window=$(wait_window "$title")
    press_in "$window" "alt+$closer_key"
    wait_gone "$title"
    expect_running
    echo "$title: ok"
done

# The main window still takes input: its Exit ends the program.
click_menu "$menu" 0
wait_exit
echo "demonstration windows: ok"
