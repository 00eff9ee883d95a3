// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
// A caption is whatever the user types into the caption box: any text
// splits into lines at CR, LF or CR LF with the access marks taken out,
// names at most one access key, which is a character of those lines, and
// lays out and draws at any wrapping width and alignment.
#include "CaptionLayout.h"
#include "FuzzSupport.h"

#include <QFont>
#include <QImage>
#include <QPainter>

#include <cstddef>
#include <cstdint>

using QuillonCtl::CaptionLayout;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzSupport::ensureApplication();
    const QString caption = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));

    const QList<CaptionLayout::Paragraph> lines = CaptionLayout::paragraphs(caption);
    QStringList texts;
    int keys = 0;
    for (const CaptionLayout::Paragraph &line : lines) {
        if (line.text.contains(u'\r') || line.text.contains(u'\n'))
            FuzzSupport::fail("a line holds a line break", caption);
        if (line.accessKeyPosition >= int(line.text.size()))
            FuzzSupport::fail("access key beyond its line", caption);
        if (line.accessKeyPosition >= 0)
            ++keys;
        texts.append(line.text);
    }
    if (keys > 1)
        FuzzSupport::fail("more than one access key", caption);
    if (texts.join(u'\n') != CaptionLayout::plainText(caption))
        FuzzSupport::fail("plain text differs from the lines", caption);
    const QChar key = CaptionLayout::accessKey(caption);
    if (!key.isNull() && !CaptionLayout::plainText(caption).contains(key))
        FuzzSupport::fail("access key is not in the caption", caption);

    static const Qt::Alignment alignments[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    const CaptionLayout layout(caption, QFont(QStringLiteral("DejaVu Sans"), 8), int(size % 7) * 20,
                               alignments[size % 3]);
    if (layout.size().width() < 0 || layout.size().height() < 0)
        FuzzSupport::fail("negative size", caption);
    QImage canvas(160, 80, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    layout.draw(painter, QPoint(2, 2));
    return 0;
}
