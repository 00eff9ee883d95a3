// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "SharedFont.h"

#include <cmath>

SharedFont::SharedFont(QObject *parent)
    : QObject(parent)
{
}

FontRef SharedFont::create(const QString &name, double size, bool bold)
{
    FontRef font(new SharedFont);
    font->m_name = name;
    font->m_size = size;
    // Bold and regular map to weights 700 and 400, which Bold() reads back as true and false
    // across its threshold of 600.
    font->m_weight = bold ? 700 : 400;
    return font;
}

FontRef SharedFont::fromQFont(const QFont &qfont)
{
    FontRef font(new SharedFont);
    font->m_name = qfont.family();
    // A font sized in pixels reports a point size of zero or less; its pixel size is then turned
    // into points at 96 pixels to the inch, so 11 pixels become 8.25 points.
    font->m_size = qfont.pointSizeF() > 0 ? qfont.pointSizeF() : qfont.pixelSize() * 72.0 / 96.0;
    font->m_weight = qfont.bold() ? 700 : 400;
    font->m_italic = qfont.italic();
    font->m_underline = qfont.underline();
    font->m_strikethrough = qfont.strikeOut();
    return font;
}

FontRef SharedFont::clone() const
{
    // The copy is a new object with no parent and no connections, so changing it raises no
    // FontChanged for holders of this font.
    FontRef font(new SharedFont);
    font->m_name = m_name;
    font->m_size = m_size;
    font->m_weight = m_weight;
    font->m_italic = m_italic;
    font->m_underline = m_underline;
    font->m_strikethrough = m_strikethrough;
    font->m_charset = m_charset;
    return font;
}

void SharedFont::changed(const char *attribute)
{
    Q_EMIT FontChanged(QString::fromLatin1(attribute));
}

void SharedFont::setName(const QString &name)
{
    if (name == m_name)
        return;
    m_name = name;
    changed("Name");
}

void SharedFont::setSize(double points)
{
    // Sizes of zero or less, above 2048, or equal to the current one are ignored without a signal.
    if (points <= 0 || points > 2048 || points == m_size)
        return;
    m_size = points;
    changed("Size");
}

void SharedFont::setBold(bool bold)
{
    setWeight(bold ? 700 : 400);
}

void SharedFont::setItalic(bool italic)
{
    if (italic == m_italic)
        return;
    m_italic = italic;
    changed("Italic");
}

void SharedFont::setUnderline(bool underline)
{
    if (underline == m_underline)
        return;
    m_underline = underline;
    changed("Underline");
}

void SharedFont::setStrikethrough(bool strikethrough)
{
    if (strikethrough == m_strikethrough)
        return;
    m_strikethrough = strikethrough;
    changed("Strikethrough");
}

// Weights are clamped to 1–1000 first; the signal then names Bold only when the change crosses
// 600. With weight 800, setBold(true) sets 700 and raises "Weight", as the font was bold and still
// is.
void SharedFont::setWeight(int weight)
{
    weight = qBound(1, weight, 1000);
    if (weight == m_weight)
        return;
    const bool wasBold = Bold();
    m_weight = weight;
    changed(wasBold != Bold() ? "Bold" : "Weight");
}

void SharedFont::setCharset(int charset)
{
    if (charset == m_charset)
        return;
    m_charset = charset;
    changed("Charset");
}

QFont SharedFont::toQFont() const
{
    QFont font(m_name);
    // 8.25 points × 96 / 72 is 11 pixels after rounding; a tiny size still gets at least one
    // pixel.
    font.setPixelSize(qMax(1, int(std::lround(m_size * 96.0 / 72.0))));
    font.setWeight(QFont::Weight(qBound(1, m_weight, 1000)));
    font.setItalic(m_italic);
    font.setUnderline(m_underline);
    font.setStrikeOut(m_strikethrough);
    return font;
}

// Sizes are compared as exact doubles, so 8.25 and a size that converts to a near value count as
// different fonts.
bool SharedFont::sameAs(const SharedFont &other) const
{
    return m_name == other.m_name && m_size == other.m_size && m_weight == other.m_weight
        && m_italic == other.m_italic && m_underline == other.m_underline
        && m_strikethrough == other.m_strikethrough && m_charset == other.m_charset;
}
