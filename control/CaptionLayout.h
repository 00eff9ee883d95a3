// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#pragma once

#include <QFont>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QPainter;
class QTextLayout;

namespace QuillonCtl {

/// A laid-out caption: lines broken at CR, LF or CR LF, optionally wrapped
/// at a width, each line justified left, right or centred within the
/// block, and the access key ("&" before a character; "&&" is a literal
/// ampersand) underlined.
class CaptionLayout
{
public:
    /// One line of the caption as written, with the access marks removed.
    struct Paragraph
    {
        QString text;
        int accessKeyPosition = -1; ///< index into text, -1 for none
    };

    /// `wrapWidth` <= 0 lays each line out on one line whatever its length.
    CaptionLayout(const QString &caption, const QFont &font, int wrapWidth, Qt::Alignment alignment);
    ~CaptionLayout();
    CaptionLayout(const CaptionLayout &) = delete;
    CaptionLayout &operator=(const CaptionLayout &) = delete;

    bool isEmpty() const { return m_empty; }
    /// Size of the whole block in pixels.
    QSize size() const { return m_size; }
    /// Draws the block with its top-left corner at `topLeft` in the
    /// painter's current pen.
    void draw(QPainter &painter, QPoint topLeft) const;

    /// The caption's lines as written, access marks removed.
    static QList<Paragraph> paragraphs(const QString &caption);
    /// The caption as plain text: access marks removed, lines joined by LF.
    static QString plainText(const QString &caption);
    /// The access key character, null when the caption has none.
    static QChar accessKey(const QString &caption);

private:
    std::vector<std::unique_ptr<QTextLayout>> m_layouts;
    QSize m_size{0, 0}; // an empty caption takes no room
    bool m_empty = true;
};

} // namespace QuillonCtl
