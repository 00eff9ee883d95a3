// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#pragma once

#include "Asset.h"

#include <QList>
#include <QString>

/// Proof sheets for judging the artwork as a user sees it: every icon at
/// its own size and enlarged four times (nearest neighbour) on the
/// button-face grey and on white, with its @2x version; and the tile and
/// logos composed as the logo panes show them.
void writeContactSheets(const QString &folder, const QList<Asset> &assets);
