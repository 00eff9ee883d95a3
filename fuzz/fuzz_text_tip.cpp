// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
// The text tip's markup: any text is kept as given, with "<CR>" stored as
// "<B>"; the tip shows it in its label or, when too tall, in its scrolling
// box, never in both and never in neither, and draws it without fault at
// any size.
#include "FuzzSupport.h"
#include "pucTextTip.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>

#include <cstddef>
#include <cstdint>

namespace {
pucTextTip *tip = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(*argc, *argv); // lives for the whole run
    tip = new pucTextTip;
    tip->show();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    // The host may give the tip any size; the input's length picks one.
    tip->resize(40 + int(size % 240), 20 + int(size % 160));
    tip->setText(text);

    QString stored = text;
    stored.replace(QStringLiteral("<CR>"), QStringLiteral("<B>"));
    if (tip->text() != stored)
        FuzzSupport::fail("text not kept", text);
    const auto *label = tip->findChild<QLabel *>(QStringLiteral("lblTip"));
    const auto *box = tip->textBox();
    if (!label || !box)
        FuzzSupport::fail("the tip lost its label or its box");
    if (label->isHidden() == box->isHidden())
        FuzzSupport::fail("not exactly one of label and box shows the text", text);
    tip->grab();
    return 0;
}
