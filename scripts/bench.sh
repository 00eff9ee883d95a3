#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 Veltor
#
# Sets up, builds in Release and runs every benchmark, each figure printed
# beside a baseline measured in the same run, as a ratio. Runs inside its
# own virtual X server (xvfb-run), so a desktop's compositor does not blur
# the figures; everything the benchmarks write goes to a private home.
# Usage: scripts/bench.sh [build-folder]   (default build-bench)
# The figures also land in <build-folder>/bench-results.txt.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
folder=${1:-$root/build-bench}

if [ "${QUILLON_BENCH_INSIDE_X:-}" != 1 ]; then
    "$root/scripts/setup.sh"
    cmake -S "$root" -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUILLON_BENCH=ON >/dev/null
    # Only the benchmarks and what they need.
    mapfile -t targets < <(cmake --build "$folder" --target help \
        | sed -n 's/^\(\(bench\|soak\)_[a-z_]*\): phony$/\1/p' | grep -v '_autogen')
    [ ${#targets[@]} -gt 0 ] || { echo "no benchmarks found" >&2; exit 1; }
    cmake --build "$folder" -j "$(nproc)" --target "${targets[@]}"
    export QUILLON_BENCH_INSIDE_X=1
    # -noreset: a server that resets as its last client leaves refuses a
    # program that connects meanwhile, and the benchmarks start many.
    exec xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96 -noreset" "$0" "$folder"
fi

sandbox="$folder/bench-home"
mkdir -p "$sandbox/config" "$sandbox/runtime" "$sandbox/home"
chmod 700 "$sandbox/runtime"
export XDG_CONFIG_HOME="$sandbox/config" XDG_RUNTIME_DIR="$sandbox/runtime" HOME="$sandbox/home"
export QT_QPA_PLATFORM=xcb

# run <name> [arguments...]: one benchmark, if it is built.
run() {
    local bench="$folder/bench/$1"
    shift
    if [ ! -x "$bench" ]; then
        echo "== $(basename "$bench"): not built"
        return 0
    fi
    echo "== $(basename "$bench") $*"
    "$bench" "$@"
    echo
}

{
    echo "Benchmarks of the Quillon 5 demonstration program, $(date -u '+%Y-%m-%d %H:%M UTC')"
    echo "Machine: $(nproc) cores, $(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1)," \
        "$(free -h | awk '/^Mem:/ {print $2}') memory; Qt $(dpkg-query -W -f='${Version}' libqt6core6 2>/dev/null || echo unknown);" \
        "$(. /etc/os-release && echo "$PRETTY_NAME"); Release build; Xvfb 1280x1024x24 at 96 DPI"
    echo "Command: scripts/bench.sh"
    echo
    run bench_startup
    run bench_windows
    run bench_open_general
    run bench_control_paint
    run bench_event_log
    run bench_log_export
    run bench_hostile_pictures
    run soak_windows 1000
} 2>&1 | tee "$folder/bench-results.txt"
