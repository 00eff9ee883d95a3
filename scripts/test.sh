#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 Veltor
#
# Sets up, builds and runs every test headless:
#   1. the unit and widget tests, and the real-window runs, in a virtual X
#      server (widget tests use the offscreen platform, real-window tests xcb);
#   2. the same suite built with AddressSanitizer, UndefinedBehaviorSanitizer
#      and LeakSanitizer;
#   3. each fuzz target for a bounded time.
# Screenshots and the control's contact sheet land in build/artifacts/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"

jobs=$(nproc)
# -noreset: by default the server resets whenever its last client leaves,
# and a program that connects during that reset is refused; the real-window
# runs start and end programs one after another, so one could start just then.
xrun=(xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96 -noreset")

echo "== Build and test"
"$root/scripts/build.sh" "$root/build"
export QUILLON_ARTIFACTS="$root/build/artifacts"
mkdir -p "$QUILLON_ARTIFACTS"
"${xrun[@]}" ctest --test-dir "$root/build" --output-on-failure -j "$jobs"

echo "== Sanitizer build and test"
"$root/scripts/build.sh" "$root/build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DQUILLON_SANITIZE=ON -DQUILLON_BENCH=OFF
# Full stacks for every allocation, so that leak reports show where they
# come from and the suppressions (system libraries only) can match them.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:fast_unwind_on_malloc=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
if [ -f "$root/tests/sanitizers/asan.supp" ]; then
    ASAN_OPTIONS="$ASAN_OPTIONS:suppressions=$root/tests/sanitizers/asan.supp"
fi
if [ -f "$root/tests/sanitizers/lsan.supp" ]; then
    export LSAN_OPTIONS="suppressions=$root/tests/sanitizers/lsan.supp:print_suppressions=0"
fi
QUILLON_ARTIFACTS="$root/build-sanitize/artifacts" \
    "${xrun[@]}" ctest --test-dir "$root/build-sanitize" --output-on-failure -j "$jobs"
unset ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS

if [ -x "$root/fuzz/run.sh" ]; then
    echo "== Fuzzing (bounded)"
    "$root/fuzz/run.sh" "$root/build-fuzz" 20
fi
echo "All tests passed."
