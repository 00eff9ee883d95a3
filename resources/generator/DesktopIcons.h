// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#pragma once

#include "Asset.h"

#include <QList>

/// The program's icon for the desktop's application menus, in the sizes of
/// the hicolor icon theme: 16 and 32 pixels are the window icon's pixel
/// art; 48, 64, 128 and 256 pixels draw the same raised "5" button with
/// vector strokes, so it stays crisp at every size. Installed, never
/// compiled in.
QList<Asset> desktopIcons();
