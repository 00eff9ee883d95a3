// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#pragma once

#include <QImage>
#include <QString>

/// The program's artwork as decoded while it was built. Its pictures come
/// from here rather than from decoding the PNG resources at each start;
/// the resources stay, for what needs the files themselves.
class PackedArtwork
{
public:
    /// The picture at a resource path (":/art/logo_tall.png"). A path the
    /// build did not pack is read as any resource is, so a caller never
    /// needs to know which pictures are packed.
    static QImage image(const QString &resourcePath);

    /// Whether the build packed the picture at this resource path.
    static bool contains(const QString &resourcePath);

    struct Entry
    {
        const char *path;
        int width;
        int height;
        int bytesPerLine;
        int format; // a QImage::Format without a colour table
        const unsigned char *bits;
        qsizetype byteCount;
    };

private:
    static const Entry *find(const QString &resourcePath);

    static const Entry entries[];
    static const int entryCount;
};
