// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#pragma once

#include "Picture.h"

#include <QColor>
#include <QImage>
#include <QPainter>

/// Small pictures the control tests draw for themselves.
namespace TestPictures {

/// A square of one colour.
inline Picture solid(const QColor &color, int size = 16, Picture::Kind kind = Picture::Kind::Bitmap)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(color);
    return Picture::fromImage(image, kind);
}

/// A square of one colour drawn at `ratio` times its size, as double-size
/// artwork is loaded on a high-DPI screen: its picture size stays `size`.
inline Picture solidAt(const QColor &color, qreal ratio, int size = 16, Picture::Kind kind = Picture::Kind::Icon)
{
    QImage image(qRound(size * ratio), qRound(size * ratio), QImage::Format_ARGB32);
    image.fill(color);
    image.setDevicePixelRatio(ratio);
    return Picture::fromImage(image, kind);
}

/// A bitmap on a magenta ground: a disc of `colour` with a dark outline,
/// magenta in the corners (the classic mask colour).
inline Picture disc(const QColor &color, int size = 16, Picture::Kind kind = Picture::Kind::Bitmap)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(QColor(255, 0, 255));
    QPainter painter(&image);
    painter.setPen(QColor(0, 0, 0));
    painter.setBrush(color);
    painter.drawEllipse(QRect(1, 1, size - 3, size - 3));
    painter.end();
    return Picture::fromImage(image, kind);
}

/// An icon: a disc of `colour` with a dark outline on a transparent ground.
inline Picture icon(const QColor &color, int size = 32)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(0, 0, 0));
    painter.setBrush(color);
    painter.drawEllipse(QRectF(1.5, 1.5, size - 3, size - 3));
    painter.end();
    return Picture::fromImage(image, Picture::Kind::Icon);
}

} // namespace TestPictures
