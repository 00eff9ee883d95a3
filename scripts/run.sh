#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 Veltor
#
# Sets up, builds and starts the demonstration program. Without a display
# the program runs inside a virtual X server (Xvfb) and says so.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh" "$root/build"
program="$root/build/shell/quillon-demo"
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    exec "$program"
fi
echo "No display found: starting the program in a virtual X server (xvfb-run)."
exec xvfb-run -a -s "-screen 0 1280x1024x24" "$program"
