// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "CaptionLayout.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>

#include <cmath>

namespace QuillonCtl {

// Walks the caption once, closing a paragraph at each CR, LF or CR LF; "&&" gives a literal "&",
// and "&" before any other character except a break is dropped and, the first time, marks the next
// character's index. For example, "&Save && E&xit" gives one paragraph "Save & Exit" with key
// position 0. An "&" at the very end or before a break is kept as text.
QList<CaptionLayout::Paragraph> CaptionLayout::paragraphs(const QString &caption)
{
    QList<Paragraph> result;
    Paragraph current;
    bool accessKeyTaken = false;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const QChar c = caption.at(i);
        if (c == u'\r' || c == u'\n') {
            // CR LF counts as one break, not two.
            if (c == u'\r' && i + 1 < caption.size() && caption.at(i + 1) == u'\n')
                ++i;
            result.append(current);
            current = Paragraph();
            continue;
        }
        if (c == u'&' && i + 1 < caption.size()) {
            const QChar next = caption.at(i + 1);
            if (next == u'&') {
                current.text.append(u'&');
                ++i;
                continue;
            }
            if (next != u'\r' && next != u'\n') {
                // Only the first mark names the access key; later ones are
                // still hidden, as the classic controls do.
                if (!accessKeyTaken) {
                    // The index is into the stripped text, so it points at the character appended
                    // next.
                    current.accessKeyPosition = int(current.text.size());
                    accessKeyTaken = true;
                }
                continue;
            }
        }
        current.text.append(c);
    }
    // The last paragraph is always appended, so an empty caption gives one empty paragraph and a
    // trailing break gives an empty last one.
    result.append(current);
    return result;
}

QString CaptionLayout::plainText(const QString &caption)
{
    QStringList lines;
    for (const Paragraph &paragraph : paragraphs(caption))
        lines.append(paragraph.text);
    return lines.join(u'\n');
}

// Returns the key of the first paragraph that has one, which is the single mark that paragraphs()
// records.
QChar CaptionLayout::accessKey(const QString &caption)
{
    for (const Paragraph &paragraph : paragraphs(caption)) {
        if (paragraph.accessKeyPosition >= 0 && paragraph.accessKeyPosition < paragraph.text.size())
            return paragraph.text.at(paragraph.accessKeyPosition);
    }
    return {};
}

CaptionLayout::CaptionLayout(const QString &caption, const QFont &font, int wrapWidth, Qt::Alignment alignment)
{
    // An empty caption leaves m_empty true and the size at zero, with no layouts.
    if (caption.isEmpty())
        return;
    m_empty = false;
    const QFontMetrics metrics(font);
    // With no wrap width, lines get a width of 1 << 24 pixels, far wider than any caption.
    const qreal lineWidth = wrapWidth > 0 ? qreal(wrapWidth) : qreal(1 << 24);

    struct PlacedLine
    {
        QTextLayout *layout;
        int index;
        qreal width;
    };
    // The first pass stacks lines from y = 0; x is set in the second pass, once the block width is
    // known.
    std::vector<PlacedLine> lines;
    int y = 0;
    for (const Paragraph &paragraph : paragraphs(caption)) {
        auto layout = std::make_unique<QTextLayout>(paragraph.text, font);
        QTextOption option(Qt::AlignLeft);
        option.setWrapMode(wrapWidth > 0 ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
        layout->setTextOption(option);
        if (paragraph.accessKeyPosition >= 0 && paragraph.accessKeyPosition < paragraph.text.size()) {
            QTextLayout::FormatRange underline;
            underline.start = paragraph.accessKeyPosition;
            underline.length = 1;
            underline.format.setFontUnderline(true);
            layout->setFormats({underline});
        }
        layout->setCacheEnabled(true);
        layout->beginLayout();
        for (;;) {
            QTextLine line = layout->createLine();
            if (!line.isValid())
                break;
            line.setLineWidth(lineWidth);
            line.setPosition(QPointF(0, y));
            // Whole-pixel baselines keep the text crisp.
            y += qMax(metrics.height(), int(std::ceil(line.height())));
            // The raw pointer stays valid after the unique_ptr is moved into m_layouts, since
            // moving it does not move the QTextLayout.
            lines.push_back({layout.get(), line.lineNumber(), line.naturalTextWidth()});
        }
        layout->endLayout();
        m_layouts.push_back(std::move(layout));
    }

    qreal blockWidth = 0;
    for (const PlacedLine &line : lines)
        blockWidth = qMax(blockWidth, line.width);
    // The block is as wide as its widest line's natural width, rounded up.
    const int width = int(std::ceil(blockWidth));
    for (const PlacedLine &placed : lines) {
        QTextLine line = placed.layout->lineAt(placed.index);
        qreal x = 0;
        if (alignment & Qt::AlignRight)
            x = width - placed.width;
        else if (alignment & Qt::AlignHCenter)
            x = (width - placed.width) / 2;
        // x is floored to whole pixels: a 60.5-wide line centred in 100 gives 19.75, placed at 19.
        line.setPosition(QPointF(std::floor(x), line.position().y()));
    }
    // The height is the sum of every line's advance.
    m_size = QSize(width, y);
}

CaptionLayout::~CaptionLayout() = default;

void CaptionLayout::draw(QPainter &painter, QPoint topLeft) const
{
    // Every line was positioned relative to the block, so each layout is drawn offset by topLeft.
    for (const auto &layout : m_layouts)
        layout->draw(&painter, topLeft);
}

} // namespace QuillonCtl
