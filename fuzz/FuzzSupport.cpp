// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "FuzzSupport.h"

#include "Picture.h"
#include "PictureEffects.h"

#include <QGuiApplication>
#include <QPainter>

#include <cstdio>
#include <cstdlib>

namespace FuzzSupport {

namespace {
// Qt's previous message handler, saved when quietSeeks is installed; every message quietSeeks does
// not drop is passed on to it.
QtMessageHandler qtHandler = nullptr;

void quietSeeks(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Only warnings whose text starts with "QBuffer::seek" are dropped; every other message,
    // including other warnings, reaches the saved handler.
    if (type == QtWarningMsg && message.startsWith(QLatin1String("QBuffer::seek")))
        return;
    qtHandler(type, context, message);
}
} // namespace

void ensureApplication()
{
    // Any existing application object ends the call here, so the handler is installed and the
    // platform set at most once per process.
    if (QCoreApplication::instance())
        return;
    qtHandler = qInstallMessageHandler(quietSeeks);
    // The variable must be set before the QGuiApplication constructor runs, because that is when
    // the platform plugin is chosen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Static because a Qt application keeps referring to argc and argv for its whole life, so they
    // must outlive this call.
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    // Lives for the whole run on purpose.
    new QGuiApplication(argc, argv);
}

void renderSmall(const Picture &picture)
{
    const QSize size = picture.pixelSize();
    // The empty-size check also keeps the scale below from dividing by zero.
    if (picture.isNull() || size.isEmpty())
        return;
    QImage canvas(64, 64, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    // Fits the larger side to 64 pixels and keeps the proportions: 256x128 gives 0.25 and draws as
    // 64x32, while 16x8 gives 4 and is enlarged.
    const double scale = 64.0 / qMax(size.width(), size.height());
    painter.scale(scale, scale);
    picture.draw(painter, QPoint(0, 0));
}

void showOnDisabledButton(const Picture &picture)
{
    QImage image = picture.image();
    if (image.isNull())
        return;
    if (picture.kind() == Picture::Kind::Bitmap)
        image = QuillonCtl::PictureEffects::masked(image, qRgb(255, 0, 255));
    const QImage disabled = QuillonCtl::PictureEffects::embossed(image, Qt::white, Qt::darkGray);
    // The embossed image must be exactly one pixel wider and taller than its input: 16x16 in must
    // give 17x17, and any other size aborts.
    if (disabled.size() != image.size() + QSize(1, 1))
        fail("the disabled picture is not one pixel larger");
}

void fail(const char *what, const QString &detail)
{
    std::fprintf(stderr, "broken promise: %s %s\n", what, qPrintable(detail));
    // Aborting makes the fuzzer record the current input as a crash.
    std::abort();
}

} // namespace FuzzSupport
