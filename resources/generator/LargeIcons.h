// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#pragma once

#include "Asset.h"

#include <QList>

/// The 32 x 32 icons: the four message icons of the General window's button
/// group, in the classic sixteen colours, and the Pictures window's pair of
/// light bulbs (unlit for Picture, lit for HoverPicture) in full colour.
QList<Asset> largeIcons();
