// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#pragma once

#include "Asset.h"

#include <QList>

/// Small pictures, one of each file type the Pictures window reads (BMP,
/// DIB, RLE, ICO, GIF, JPEG and WMF), for users to try its Change...
/// buttons on. They are files on disk, not compiled into the program.
QList<Asset> samplePictures();
