// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "PixelArt.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QtGlobal>

namespace PixelArt {

namespace {

QList<QByteArray> mapRows(const char *name, const char *map)
{
    QList<QByteArray> rows;
    // Each line is trimmed, so maps can be indented inside raw string literals. Blank lines, such
    // as the newline right after R"( and the one before )", are dropped.
    for (const QByteArray &line : QByteArray(map).split('\n')) {
        const QByteArray row = line.trimmed();
        if (!row.isEmpty())
            rows.append(row);
    }
    // An empty or ragged map stops the generator with qFatal, naming the map and, for a ragged
    // row, both widths.
    if (rows.isEmpty())
        qFatal("pixel map %s is empty", name);
    for (const QByteArray &row : rows) {
        if (row.size() != rows.first().size())
            qFatal("pixel map %s: row \"%s\" is %d wide, the first row %d", name, row.constData(),
                   int(row.size()), int(rows.first().size()));
    }
    return rows;
}

QRgb colorOf(const char *name, char letter, const Palette &palette)
{
    // '.' is checked before the palette, so a palette entry for '.' is never used.
    if (letter == '.')
        return qRgba(0, 0, 0, 0);
    const auto found = palette.find(letter);
    if (found == palette.end())
        qFatal("pixel map %s uses the letter '%c', which its palette lacks", name, letter);
    return found->second;
}

} // namespace

const Palette &classic16()
{
    // Built once on first use and shared by every caller through the returned reference.
    static const Palette palette = {
        {'k', qRgb(0, 0, 0)},       {'m', qRgb(128, 0, 0)},     {'g', qRgb(0, 128, 0)},
        {'o', qRgb(128, 128, 0)},   {'n', qRgb(0, 0, 128)},     {'p', qRgb(128, 0, 128)},
        {'t', qRgb(0, 128, 128)},   {'s', qRgb(192, 192, 192)}, {'d', qRgb(128, 128, 128)},
        {'r', qRgb(255, 0, 0)},     {'l', qRgb(0, 255, 0)},     {'y', qRgb(255, 255, 0)},
        {'b', qRgb(0, 0, 255)},     {'f', qRgb(255, 0, 255)},   {'c', qRgb(0, 255, 255)},
        {'w', qRgb(255, 255, 255)},
    };
    return palette;
}

Palette extended(const Palette &base, std::initializer_list<std::pair<char, QRgb>> extra)
{
    Palette result = base;
    // Later letters win: an extra letter already in `base` replaces its colour.
    for (const auto &[letter, color] : extra)
        result[letter] = color;
    return result;
}

QImage fromMap(const char *name, const char *map, const Palette &palette)
{
    const QList<QByteArray> rows = mapRows(name, map);
    // Width comes from the first row and height from the row count; mapRows has already made every
    // row that wide.
    QImage image(int(rows.first().size()), int(rows.size()), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    overlay(image, 0, 0, name, map, palette);
    return image;
}

void overlay(QImage &image, int x, int y, const char *name, const char *map, const Palette &palette)
{
    const QList<QByteArray> rows = mapRows(name, map);
    for (int row = 0; row < rows.size(); ++row) {
        for (int column = 0; column < rows[row].size(); ++column) {
            const char letter = rows[row][column];
            // Transparent letters are skipped before the bounds check, so a map's '.' margin may
            // hang over the image edge. Only a coloured pixel outside the image stops the
            // generator.
            if (letter == '.')
                continue;
            const QPoint at(x + column, y + row);
            if (!image.rect().contains(at))
                qFatal("pixel map %s reaches outside its picture at %d, %d", name, at.x(), at.y());
            image.setPixel(at, colorOf(name, letter, palette));
        }
    }
}

void addOutline(QImage &image, QRgb color, bool diagonal)
{
    // Tests against an unchanged copy, so pixels outlined in this pass do not count as opaque and
    // the ring stays one pixel wide. A lone opaque pixel gains 4 outline pixels, or 8 with
    // `diagonal`.
    const QImage shape = image.copy();
    const auto opaque = [&](int x, int y) {
        // Pixels beyond the edge count as transparent, so a shape touching the border gets no
        // outline there.
        return shape.rect().contains(x, y) && qAlpha(shape.pixel(x, y)) != 0;
    };
    for (int y = 0; y < shape.height(); ++y) {
        for (int x = 0; x < shape.width(); ++x) {
            if (opaque(x, y))
                continue;
            bool touches = opaque(x - 1, y) || opaque(x + 1, y) || opaque(x, y - 1) || opaque(x, y + 1);
            if (diagonal)
                touches = touches || opaque(x - 1, y - 1) || opaque(x + 1, y - 1) || opaque(x - 1, y + 1)
                    || opaque(x + 1, y + 1);
            if (touches)
                image.setPixel(x, y, color);
        }
    }
}

void shadeEdges(QImage &image, QRgb body, QRgb light, QRgb shadow)
{
    // Works from a copy, so a pixel already turned to shadow or light still counts as body for its
    // neighbours.
    const QImage shape = image.copy();
    const auto inside = [&](int x, int y) {
        // Body means exactly `body`, alpha included; a pixel outside the image is never body.
        return shape.rect().contains(x, y) && shape.pixel(x, y) == body;
    };
    for (int y = 0; y < shape.height(); ++y) {
        for (int x = 0; x < shape.width(); ++x) {
            if (!inside(x, y))
                continue;
            // Shadow is tested first, so a one-pixel-wide stroke, open on every side, turns
            // entirely to shadow. Only a value of 0 disables a colour; opaque black, 0xFF000000,
            // is still usable.
            if (shadow != 0 && (!inside(x + 1, y) || !inside(x, y + 1)))
                image.setPixel(x, y, shadow);
            else if (light != 0 && (!inside(x - 1, y) || !inside(x, y - 1)))
                image.setPixel(x, y, light);
        }
    }
}

QImage scale2x(const QImage &source)
{
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    QImage result(image.width() * 2, image.height() * 2, QImage::Format_ARGB32);
    // Clamped lookups repeat the border pixels, so an edge pixel compares with itself beyond the
    // image.
    const auto at = [&](int x, int y) {
        return image.pixel(qBound(0, x, image.width() - 1), qBound(0, y, image.height() - 1));
    };
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = at(x, y);
            const QRgb a = at(x, y - 1); // above
            const QRgb b = at(x + 1, y); // right
            const QRgb c = at(x - 1, y); // left
            const QRgb d = at(x, y + 1); // below
            QRgb e0 = p, e1 = p, e2 = p, e3 = p;
            // Corners change only where the picture is not uniform along both axes. Example: with
            // left and above red, p white, and below and right neither red nor equal to each
            // other, e0 turns red and the other three stay white.
            if (a != d && c != b) {
                e0 = c == a ? a : p;
                e1 = a == b ? b : p;
                e2 = c == d ? c : p;
                e3 = d == b ? d : p;
            }
            result.setPixel(2 * x, 2 * y, e0);
            result.setPixel(2 * x + 1, 2 * y, e1);
            result.setPixel(2 * x, 2 * y + 1, e2);
            result.setPixel(2 * x + 1, 2 * y + 1, e3);
        }
    }
    return result;
}

QImage scaledNearest(const QImage &image, int factor)
{
    // Fast transformation is nearest-neighbour, so a factor of 2 copies each pixel into a 2 x 2
    // block without blending.
    return image.scaled(image.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

namespace {

int colorDistance(QRgb a, QRgb b)
{
    // Squared distance over all four channels. The largest possible value, 4 x 255 x 255 = 260100,
    // fits easily in an int.
    const int da = qAlpha(a) - qAlpha(b), dr = qRed(a) - qRed(b), dg = qGreen(a) - qGreen(b),
              db = qBlue(a) - qBlue(b);
    return da * da + dr * dr + dg * dg + db * db;
}

} // namespace

QImage limitedColors(const QImage &source, int limit)
{
    QImage image = source.convertToFormat(QImage::Format_ARGB32);
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];

    // The rarest colour goes into its nearest neighbour until few enough
    // remain: the colours a viewer notices are the common ones.
    QHash<QRgb, QRgb> replaced;
    // Example with limit 1 and colours A x10, B x5, C x1: C merges into its nearest, say B, which
    // makes B 6. Then B merges into A, and the recorded C -> B is redirected to C -> A.
    while (counts.size() > limit) {
        QRgb rarest = counts.constBegin().key();
        // Ties on count go to the smaller QRgb value, so the choice does not depend on hash order.
        for (auto it = counts.constBegin(); it != counts.constEnd(); ++it)
            if (it.value() < counts.value(rarest) || (it.value() == counts.value(rarest) && it.key() < rarest))
                rarest = it.key();
        QRgb nearest = 0;
        int best = -1;
        for (auto it = counts.constBegin(); it != counts.constEnd(); ++it) {
            const int distance = colorDistance(rarest, it.key());
            // Picks the nearest other colour, with ties again going to the smaller value.
            if (it.key() != rarest && (best < 0 || distance < best || (distance == best && it.key() < nearest))) {
                best = distance;
                nearest = it.key();
            }
        }
        counts[nearest] += counts.take(rarest);
        // Earlier mappings that point at the colour just removed are redirected. Every replaced
        // colour then maps straight to a survivor, and one lookup per pixel is enough.
        for (QRgb &target : replaced)
            if (target == rarest)
                target = nearest;
        replaced.insert(rarest, nearest);
    }
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (const auto it = replaced.constFind(image.pixel(x, y)); it != replaced.constEnd())
                image.setPixel(x, y, it.value());
    return image;
}

bool usesOnly(const QImage &source, const Palette &palette)
{
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // Fully transparent pixels pass whatever their RGB. Any other pixel must match a
            // palette colour exactly, alpha included, so a half-transparent pixel fails.
            if (qAlpha(pixel) == 0)
                continue;
            bool known = false;
            for (const auto &entry : palette)
                known = known || entry.second == pixel;
            if (!known)
                return false;
        }
    }
    return true;
}

} // namespace PixelArt
