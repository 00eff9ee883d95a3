// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#pragma once

#include <QSize>
#include <QtGlobal>

/// Limits that every picture decoder keeps, and the way a decoder says
/// why it gave up. Pictures come from files the user picks, so nothing in
/// them is trusted: sizes are checked against these limits before any
/// memory is taken for pixels.
namespace PictureDecoding {

/// Largest width or height, in pixels.
constexpr qint64 MaxDimension = 16384;
/// Most pixels in one picture: 2048 × 2048 worth. A button keeps the
/// picture, a masked copy and a made disabled copy of it (with two
/// working layers while that is made), so one picture of this size costs
/// a button about 90 MB at worst.
constexpr qint64 MaxPixels = qint64(2048) * 2048;
/// Largest decoded image, in bytes at four bytes a pixel (16 MB).
constexpr qint64 MaxImageBytes = MaxPixels * 4;
/// Working memory a decoder may hold besides the image it makes: a
/// progressive JPEG keeps every coefficient of the picture until its
/// last scan.
constexpr qint64 MaxDecoderBytes = qint64(64) << 20;
/// Largest picture file.
constexpr qint64 MaxFileBytes = qint64(256) << 20;

enum class Problem {
    NotAPicture, ///< no format this program reads, or one it cannot decode
    Damaged,     ///< a known format, but truncated or inconsistent
    TooLarge,    ///< beyond the limits above (size() tells the pixels when known)
};

/// Thrown by the decoders; the picture loader turns it into a run-time
/// error that names the file.
struct Failure
{
    Problem problem;
    QSize size = {};
};

/// True when an image of this many pixels may be decoded.
constexpr bool fitsLimits(qint64 width, qint64 height)
{
    return width > 0 && height > 0 && width <= MaxDimension && height <= MaxDimension
           && width * height <= MaxPixels;
}

/// Throws TooLarge (or Damaged for a size that is not positive) unless the
/// image fits.
inline void checkDimensions(qint64 width, qint64 height)
{
    if (width <= 0 || height <= 0)
        throw Failure{Problem::Damaged};
    if (!fitsLimits(width, height))
        throw Failure{Problem::TooLarge, QSize(int(qMin<qint64>(width, INT_MAX)), int(qMin<qint64>(height, INT_MAX)))};
}

} // namespace PictureDecoding
