// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#pragma once

#include "Asset.h"

#include <QList>

/// The logo panes' artwork: the 100 x 100 background tile and the two logos
/// (322 x 40 for the demonstration windows, 50 x 430 reading bottom to top
/// for the main window), each also at twice the size.
QList<Asset> brandArt();
