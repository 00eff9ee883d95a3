// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#pragma once

#include "Picture.h"

#include <QByteArrayView>

/// Windows metafiles (WMF), with or without the placeable header, read
/// into a vector picture. The placeable header gives the picture's frame
/// and physical size; a plain metafile is framed by the window it sets up
/// (or by what it draws) and sized at 96 of its units to the inch, at
/// most 1024 pixels on its longer side, since it carries no size of its
/// own. The records are played by WmfPlayer.
class WmfReader
{
public:
    /// Largest metafile read, in bytes.
    static constexpr qsizetype MaxBytes = qsizetype(32) << 20;
    /// Longest side given to a plain metafile, in pixels.
    static constexpr int PlainMetafileMaxSide = 1024;

    /// True when the data starts like a metafile (placeable key, or a
    /// plausible standard header).
    static bool looksLikeMetafile(QByteArrayView data);

    /// Reads a metafile; throws PictureDecoding::Failure.
    static Picture read(QByteArrayView data);
};
