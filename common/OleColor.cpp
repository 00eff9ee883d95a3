// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "OleColor.h"

#include <QGuiApplication>

namespace OleColor {
namespace {

/// Palette colour for each system-colour index; indexes the palette has no
/// counterpart for translate to nothing.
bool systemColor(int index, const QPalette &p, QColor &out)
{
    using P = QPalette;
    switch (index) {
    case 0: out = p.color(P::Button); return true;                       // scroll bar
    case 1: out = p.color(P::Dark); return true;                         // desktop
    case 2: out = p.color(P::Active, P::Highlight); return true;         // active title bar
    case 3: out = p.color(P::Inactive, P::Mid); return true;             // inactive title bar
    case 4: out = p.color(P::Window); return true;                       // menu bar
    case 5: out = p.color(P::Base); return true;                         // window background
    case 6: out = p.color(P::Shadow); return true;                       // window frame
    case 7: out = p.color(P::WindowText); return true;                   // menu text
    case 8: out = p.color(P::Text); return true;                         // window text
    case 9: out = p.color(P::Active, P::HighlightedText); return true;   // title bar text
    case 10: out = p.color(P::Button); return true;                      // active border
    case 11: out = p.color(P::Button); return true;                      // inactive border
    case 12: out = p.color(P::Mid); return true;                         // application workspace
    case 13: out = p.color(P::Active, P::Highlight); return true;
    case 14: out = p.color(P::Active, P::HighlightedText); return true;
    case 15: out = p.color(P::Button); return true;                      // button face
    case 16: out = p.color(P::Dark); return true;                        // button shadow
    case 17: out = p.color(P::Disabled, P::Text); return true;           // grey text
    case 18: out = p.color(P::ButtonText); return true;
    case 19: out = p.color(P::Disabled, P::WindowText); return true;     // inactive title text
    case 20: out = p.color(P::Light); return true;                       // button highlight
    case 21: out = p.color(P::Shadow); return true;                      // 3-D dark shadow
    case 22: out = p.color(P::Midlight); return true;                    // 3-D light
    case 23: out = p.color(P::ToolTipText); return true;
    case 24: out = p.color(P::ToolTipBase); return true;
    case 26: out = p.color(P::Link); return true;                        // hot-tracked item
    case 27: out = p.color(P::Active, P::Highlight); return true;        // gradient of active title
    case 28: out = p.color(P::Inactive, P::Mid); return true;            // gradient of inactive title
    case 29: out = p.color(P::Highlight); return true;                   // menu highlight
    case 30: out = p.color(P::Window); return true;                      // flat menu bar
    default: return false;
    }
}

} // namespace

Value classicPalette(int index)
{
    // The dark colours first, each followed eight places on by its light
    // form, so that index 9 is light blue and index 12 light red.
    static constexpr Value colors[16] = {
        rgb(0, 0, 0),       rgb(0, 0, 128),   rgb(0, 128, 0),   rgb(0, 128, 128),
        rgb(128, 0, 0),     rgb(128, 0, 128), rgb(128, 128, 0), rgb(192, 192, 192),
        rgb(128, 128, 128), rgb(0, 0, 255),   rgb(0, 255, 0),   rgb(0, 255, 255),
        rgb(255, 0, 0),     rgb(255, 0, 255), rgb(255, 255, 0), rgb(255, 255, 255),
    };
    return colors[qBound(0, index, 15)];
}

bool translate(Value value, Value &rgbOut, const QPalette &palette)
{
    switch (value >> 24) {
    case 0x00: // plain RGB
    case 0x02: // palette-relative RGB: the same colour on a true-colour screen
        rgbOut = value & 0xFFFFFFu;
        return true;
    case 0x80: {
        if (value & 0x00FFFF00u)
            return false;
        QColor c;
        if (!systemColor(int(value & 0xFF), palette, c))
            return false;
        rgbOut = fromQColor(c);
        return true;
    }
    default:
        return false;
    }
}

bool translate(Value value, Value &rgbOut)
{
    return translate(value, rgbOut, QGuiApplication::palette());
}

QColor toQColor(Value value, const QPalette &palette, const QColor &fallback)
{
    Value rgbValue = 0;
    if (!translate(value, rgbValue, palette))
        return fallback;
    return QColor(int(rgbValue & 0xFF), int(rgbValue >> 8 & 0xFF), int(rgbValue >> 16 & 0xFF));
}

QColor toQColor(Value value, const QColor &fallback)
{
    return toQColor(value, QGuiApplication::palette(), fallback);
}

Value fromQColor(const QColor &color)
{
    const QColor c = color.toRgb();
    return rgb(c.red(), c.green(), c.blue());
}

} // namespace OleColor
