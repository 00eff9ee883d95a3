// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#pragma once

#include <QImage>
#include <QRgb>

#include <initializer_list>
#include <map>
#include <utility>

/// Pixel-by-pixel drawing for the small icons: pictures written as maps of
/// letters, one letter a pixel, each letter standing for a colour of a
/// palette. A '.' is a transparent pixel.
namespace PixelArt {

/// Letters to colours. '.' is always transparent.
using Palette = std::map<char, QRgb>;

/// The sixteen colours of the classic palette, by letter:
/// k black, m maroon, g green, o olive, n navy, p purple, t teal, s silver,
/// d grey, r red, l lime, y yellow, b blue, f fuchsia, c aqua, w white.
const Palette &classic16();

/// `base` with the given letters added or replaced.
Palette extended(const Palette &base, std::initializer_list<std::pair<char, QRgb>> extra);

/// A picture from a map: one text line per row, all rows of one width.
/// A map that is ragged or uses a letter the palette lacks stops the
/// generator with a message naming the map.
QImage fromMap(const char *name, const char *map, const Palette &palette);

/// Paints a map over `image` with its top-left corner at (x, y); '.'
/// leaves the pixel below as it was.
void overlay(QImage &image, int x, int y, const char *name, const char *map, const Palette &palette);

/// Rings every shape of `image` with a one-pixel line of `colour`: each
/// transparent pixel next to an opaque one (sideways, or also diagonally
/// when `diagonal`) takes the colour.
void addOutline(QImage &image, QRgb color, bool diagonal);

/// Lights a shape from the top left: each pixel of colour `body` whose
/// neighbour below or to the right lies outside the body becomes `shadow`,
/// and otherwise each whose neighbour above or to the left lies outside
/// becomes `light`. Either colour may be 0 to leave those edges alone.
void shadeEdges(QImage &image, QRgb body, QRgb light, QRgb shadow);

/// Doubles a pixel picture with the Scale2x rule: every pixel becomes four,
/// and a corner takes a neighbour's colour where two neighbours meet in a
/// diagonal edge, so outlines stay one (doubled) pixel wide and diagonals
/// stay smooth without any blur.
QImage scale2x(const QImage &image);

/// Each pixel becomes a `factor` x `factor` block.
QImage scaledNearest(const QImage &image, int factor);

/// The picture with at most `limit` colours (each level of transparency
/// counting as a colour of its own), as a palette of that size holds it:
/// the rarest colours take the nearest of the others.
QImage limitedColors(const QImage &image, int limit);

/// True when every opaque pixel of `image` has a colour of `palette` and
/// every other pixel is fully transparent.
bool usesOnly(const QImage &image, const Palette &palette);

} // namespace PixelArt
