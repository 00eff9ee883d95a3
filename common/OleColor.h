// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#pragma once

#include <QColor>
#include <QPalette>
#include <QtGlobal>

/// Colour values as the control and the widgets store them: a 32-bit
/// integer that is either an RGB value (red in the low byte, blue in the
/// third) or a system-colour reference (high bit set, index in the low
/// byte). References are translated through the application palette, so
/// the desktop theme shows through.
namespace OleColor {

using Value = quint32;

/// System-colour references, by their classic index.
enum System : Value {
    ScrollBar = 0x80000000,
    Desktop = 0x80000001,
    ActiveTitleBar = 0x80000002,
    InactiveTitleBar = 0x80000003,
    MenuBar = 0x80000004,
    WindowBackground = 0x80000005,
    WindowFrame = 0x80000006,
    MenuText = 0x80000007,
    WindowText = 0x80000008,
    TitleBarText = 0x80000009,
    ActiveBorder = 0x8000000A,
    InactiveBorder = 0x8000000B,
    ApplicationWorkspace = 0x8000000C,
    Highlight = 0x8000000D,
    HighlightText = 0x8000000E,
    ButtonFace = 0x8000000F,
    ButtonShadow = 0x80000010,
    GrayText = 0x80000011,
    ButtonText = 0x80000012,
    InactiveTitleBarText = 0x80000013,
    ButtonHighlight = 0x80000014,
    ButtonDarkShadow = 0x80000015,
    ButtonLight = 0x80000016,
    InfoText = 0x80000017,
    InfoBackground = 0x80000018,
};

constexpr Value White = 0xFFFFFF;
constexpr Value Black = 0x000000;

/// Colour 0..15 of the classic 16-colour palette as an RGB value: black,
/// blue, green, cyan, red, magenta, yellow, white (light grey), then grey
/// and the light forms in the same order (9 light blue, 12 light red, 15
/// bright white). An index outside 0..15 takes the nearest end.
Value classicPalette(int index);

constexpr bool isSystemReference(Value value) { return (value & 0xFF000000u) == 0x80000000u; }
constexpr Value rgb(int red, int green, int blue) { return Value(red & 0xFF) | Value(green & 0xFF) << 8 | Value(blue & 0xFF) << 16; }

/// Translates a colour value into a plain RGB value; false when the value
/// is neither RGB nor a known system colour (rgbOut is then left alone).
bool translate(Value value, Value &rgbOut, const QPalette &palette);
bool translate(Value value, Value &rgbOut);

/// The colour to draw with; `fallback` when the value cannot be translated.
QColor toQColor(Value value, const QPalette &palette, const QColor &fallback = Qt::black);
QColor toQColor(Value value, const QColor &fallback = Qt::black);

/// The RGB value of a colour (alpha dropped).
Value fromQColor(const QColor &color);

} // namespace OleColor
