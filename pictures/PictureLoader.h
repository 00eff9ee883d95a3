// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#pragma once

#include "Picture.h"

#include <QByteArray>
#include <QString>

/// Loads the pictures the user picks: bitmaps (BMP, DIB and RLE), icons
/// (with their transparency), GIF, JPEG and Windows metafiles, told apart
/// by their content. Every failure is a RuntimeError whose description
/// names the file and says what is wrong in words a user understands:
///   53  the file does not exist
///   70  permission denied
///   75  a folder, or a read error
///   481 not a picture this program can read, empty, damaged or incomplete
///   7   too large (the file, the picture's dimensions, or memory)
/// Sizes are checked before any pixel memory is taken (see
/// PictureDecoding for the limits).
class PictureLoader
{
public:
    /// Loads a picture file.
    static Picture load(const QString &path);

    /// Loads a picture from memory; `nameForMessages` names it in errors.
    static Picture loadData(const QByteArray &bytes, const QString &nameForMessages);
};
