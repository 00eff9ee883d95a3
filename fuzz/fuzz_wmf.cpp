// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
// Metafile reader: any bytes either read as a picture within the limits
// or fail with a decoding failure; nothing else may happen.
#include "FuzzSupport.h"
#include "PictureDecoding.h"
#include "WmfReader.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzSupport::ensureApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    try {
        const Picture picture = WmfReader::read(bytes);
        const QSize pixels = picture.pixelSize();
        if (picture.kind() != Picture::Kind::Metafile || !PictureDecoding::fitsLimits(pixels.width(), pixels.height()))
            FuzzSupport::fail("metafile outside the limits");
        FuzzSupport::renderSmall(picture);
        FuzzSupport::showOnDisabledButton(picture);
    } catch (const PictureDecoding::Failure &) {
    }
    return 0;
}
