#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 Veltor
#
# Installs what building, running and testing the program need on Debian 12,
# skipping packages that are already there. Runs apt as root, or through
# sudo for another user.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev libfontconfig-dev
    fonts-wine fonts-dejavu-core
    xvfb xauth xdotool x11-utils imagemagick libx11-dev
    dpkg-dev desktop-file-utils
    clang libclang-rt-14-dev
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

sudo=()
if [ "$(id -u)" -ne 0 ]; then
    sudo=(sudo)
fi
echo "Installing: ${missing[*]}"
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
