// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor. All rights reserved.
#include "FuzzSupport.h"

#include "Picture.h"

#include <QGuiApplication>
#include <QPainter>

#include <cstdio>
#include <cstdlib>

namespace FuzzSupport {

void ensureApplication()
{
    if (QCoreApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    // Lives for the whole run on purpose.
    new QGuiApplication(argc, argv);
}

void renderSmall(const Picture &picture)
{
    const QSize size = picture.pixelSize();
    if (picture.isNull() || size.isEmpty())
        return;
    QImage canvas(64, 64, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    const double scale = 64.0 / qMax(size.width(), size.height());
    painter.scale(scale, scale);
    picture.draw(painter, QPoint(0, 0));
}

void fail(const char *what, const QString &detail)
{
    std::fprintf(stderr, "broken promise: %s %s\n", what, qPrintable(detail));
    std::abort();
}

} // namespace FuzzSupport
