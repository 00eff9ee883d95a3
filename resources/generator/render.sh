#!/bin/sh
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 Veltor
#
# Renders the artwork again: builds the generator beside this script in a
# scratch folder and writes every picture into resources/.
#   resources/generator/render.sh [--sheets DIR]
# Needs Qt 6 (qt6-base-dev), CMake, Ninja and fonts-urw-base35. The program's
# build does not need any of this: the rendered files are committed.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=${QUILLON_ARTGEN_BUILD:-${TMPDIR:-/tmp}/quillon-artgen}
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j2
QT_QPA_PLATFORM=offscreen "$build/quillon_artgen" "$here/.." "$@"
