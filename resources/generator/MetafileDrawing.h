// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPolygon>
#include <QRect>
#include <QSize>

#include <array>
#include <functional>
#include <vector>

class QPainter;

/// A drawing made of the few shapes a Windows metafile plays everywhere
/// (polygons, rectangles and ellipses with solid pens and brushes), kept
/// twice: as metafile records, and as painter steps for a preview of the
/// same drawing. Coordinates are logical units of a frame of `units` at
/// `unitsPerInch`.
class MetafileDrawing
{
public:
    MetafileDrawing(QSize units, int unitsPerInch);

    /// A solid pen of `width` units (0 draws one device pixel wide).
    void pen(QColor color, int width);
    void noPen();
    void brush(QColor color);
    void noBrush();

    void polygon(const QPolygon &points);
    void rectangle(const QRect &box);
    void ellipse(const QRect &box);

    /// The metafile behind a placeable header that gives its size in inches.
    QByteArray placeableFile() const;

    /// The drawing at `pixels` on a transparent ground, as a viewer shows it.
    QImage preview(QSize pixels) const;

private:
    enum Kind { PenObject, BrushObject };
    void record(quint16 function, const QByteArray &parameters);
    void recordWords(quint16 function, std::initializer_list<qint16> words);
    /// Creates an object in the lowest free slot, selects it and deletes
    /// the one of its kind that it replaces.
    void replaceObject(Kind kind, quint16 createFunction, const QByteArray &parameters);
    void paintStep(std::function<void(QPainter &)> step);

    QSize m_units;
    int m_unitsPerInch;
    QByteArray m_records;
    std::array<bool, 4> m_slotUsed{};
    std::array<int, 2> m_selected{-1, -1};
    std::vector<std::function<void(QPainter &)>> m_steps;
};
