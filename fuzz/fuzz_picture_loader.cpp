// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
// Picture loader, every format: bytes either load as a picture within the
// limits or raise a picture error (481, or 7 for too large).
#include "FuzzSupport.h"
#include "PictureDecoding.h"
#include "PictureLoader.h"
#include "RuntimeError.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzSupport::ensureApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    try {
        const Picture picture = PictureLoader::loadData(bytes, QStringLiteral("fuzz"));
        const QSize pixels = picture.pixelSize();
        if (picture.isNull() || !PictureDecoding::fitsLimits(pixels.width(), pixels.height()))
            FuzzSupport::fail("picture outside the limits");
        FuzzSupport::renderSmall(picture);
        FuzzSupport::showOnDisabledButton(picture);
    } catch (const RuntimeError &error) {
        if (error.number() != RuntimeError::InvalidPicture && error.number() != RuntimeError::OutOfMemory)
            FuzzSupport::fail("unexpected error number", error.description());
    }
    return 0;
}
