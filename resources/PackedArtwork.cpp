// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "PackedArtwork.h"

#include <cstring>

QImage PackedArtwork::image(const QString &resourcePath)
{
    const Entry *entry = find(resourcePath);
    if (!entry)
        return QImage(resourcePath);
    // A copy in memory of its own, as the packed bytes carry no alignment
    // promise; copying costs a small part of what decoding did.
    QImage image(entry->width, entry->height, QImage::Format(entry->format));
    if (image.isNull() || image.bytesPerLine() != entry->bytesPerLine || image.sizeInBytes() != entry->byteCount)
        return QImage(resourcePath);
    std::memcpy(image.bits(), entry->bits, size_t(entry->byteCount));
    return image;
}

bool PackedArtwork::contains(const QString &resourcePath)
{
    return find(resourcePath) != nullptr;
}

const PackedArtwork::Entry *PackedArtwork::find(const QString &resourcePath)
{
    for (int k = 0; k < entryCount; ++k) {
        if (resourcePath == QLatin1StringView(entries[k].path))
            return &entries[k];
    }
    return nullptr;
}
