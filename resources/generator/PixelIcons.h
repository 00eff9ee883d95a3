// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#pragma once

#include "Asset.h"

#include <QList>

/// The 16 x 16 icons (window icon, menu and Close buttons, the General and
/// Colours demonstration pictures), the 32 x 32 window icon and the 5 x 3
/// drop-down arrow, all drawn pixel by pixel.
QList<Asset> pixelIcons();
