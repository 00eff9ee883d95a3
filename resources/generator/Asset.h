// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

/// One rendered file of the artwork, with what the generator needs to write
/// and check it.
struct Asset
{
    enum class Format { Png, Bmp24, Bmp8, Rle8, Ico, Gif, Jpeg, Metafile };

    /// Path inside resources/, which is also the resource path after ":/".
    QString path;
    /// The picture; for a metafile, how it looks played at its own size.
    QImage image;
    /// The file's bytes for a metafile, which is drawn record by record.
    QByteArray metafile;
    Format format = Format::Png;
    /// The double-size version written beside it as name@2x, if any.
    QImage doubled;
    /// Further sizes stored in an icon file (Format::Ico), beside `image`.
    QList<QImage> iconSizes;
    /// Drawn in the classic sixteen colours only; the generator checks it.
    bool classicColors = false;
    /// Compiled into the program's resources (samples are files on disk).
    bool compiledIn = true;
};
