#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 Veltor
#
# Builds every fuzz target with clang and runs each for a bounded time:
#   fuzz/run.sh <build-dir> <seconds-per-target>
# Each target starts from its seeds in fuzz/corpus/<target>/ and keeps what
# it finds in <build-dir>/fuzz/corpus/<target>/. Any crash, hang (an input
# taking over 10 s), sanitizer report or broken promise fails the run; the
# input that caused it is kept in <build-dir>/fuzz/artifacts/. Targets are
# listed in fuzz/CMakeLists.txt; this script needs no change for a new one.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:?usage: fuzz/run.sh <build-dir> <seconds-per-target>}
seconds=${2:?usage: fuzz/run.sh <build-dir> <seconds-per-target>}
jobs=${QUILLON_FUZZ_JOBS:-2}

cmake -S "$root" -B "$build" -G Ninja \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQUILLON_FUZZ=ON -DQUILLON_BENCH=OFF -DQUILLON_FUZZ_SECONDS="$seconds" >/dev/null
cmake --build "$build" --target quillon_fuzzers -j "$jobs"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$root/fuzz/lsan.supp:print_suppressions=0"
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
chmod 700 "$runtime"
export XDG_RUNTIME_DIR="$runtime"

failed=()
while read -r target; do
    [ -n "$target" ] || continue
    work="$build/fuzz/corpus/$target"
    artifacts="$build/fuzz/artifacts"
    log="$build/fuzz/$target.log"
    mkdir -p "$work" "$artifacts"
    seeds="$root/fuzz/corpus/$target"
    [ -d "$seeds" ] || seeds=""
    echo "-- $target: ${seconds}s"
    if "$build/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=1048576 \
            -print_final_stats=1 -artifact_prefix="$artifacts/$target-" "$work" $seeds >"$log" 2>&1; then
        grep -E "^stat::number_of_executed_units|^stat::new_units_added" "$log" | tr '\n' ' '
        echo
    else
        echo "FAILED: $target (log: $log)"
        tail -n 40 "$log"
        failed+=("$target")
    fi
done <"$build/fuzz/targets.txt"

if [ ${#failed[@]} -gt 0 ]; then
    echo "Fuzzing failed: ${failed[*]}"
    exit 1
fi
echo "Fuzzing passed: every target ran ${seconds}s without a finding."
