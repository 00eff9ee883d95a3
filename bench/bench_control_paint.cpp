// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
//
// Measures what one paint of the button costs next to one paint of a
// QPushButton of the same size, caption and icon, in the same run:
//   - "repaint": the button unchanged, drawn from its kept image;
//   - "redraw": something changed, so the image is drawn afresh first.
// Prints microseconds per paint and the ratios to QPushButton, measured
// batch about with it.

#include "PairedRounds.h"
#include "Quillon.h"
#include "WindowConventions.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEnterEvent>
#include <QImage>
#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <functional>
#include <vector>

using QuillonCtl::Quillon;

namespace {

constexpr int Rounds = 15;

QImage icon16()
{
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(QColor(255, 0, 255));
    QPainter painter(&image);
    painter.setPen(Qt::black);
    painter.setBrush(QColor(40, 110, 220));
    painter.drawEllipse(QRect(1, 1, 13, 13));
    return image;
}

/// Time per call of one batch of `iterations` calls, in microseconds.
double batch(int iterations, const std::function<void()> &call)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < iterations; ++i)
        call();
    return double(timer.nsecsElapsed()) / 1000.0 / iterations;
}

/// Each kind of paint against the QPushButton's, batch about (A B A B ...)
/// so that a busy machine slows both alike.
std::vector<PairedRounds> paired(int iterations, const std::function<void()> &baseline,
                                 const std::vector<std::function<void()>> &calls)
{
    for (int i = 0; i < iterations / 10; ++i) {
        // Warms up caches and glyphs.
        baseline();
        for (const auto &call : calls)
            call();
    }
    std::vector<PairedRounds> result(calls.size());
    for (int round = 0; round < Rounds; ++round) {
        for (size_t kind = 0; kind < calls.size(); ++kind) {
            const double base = batch(iterations, baseline);
            const double own = batch(iterations, calls[kind]);
            result[kind].add(own, base);
        }
    }
    return result;
}

void measure(const char *label, QSize size, const QString &caption, int iterations)
{
    QWidget window;
    auto *push = new QPushButton(&window);
    push->setGeometry(QRect(QPoint(0, 0), size));
    push->setText(caption);
    push->setIcon(QIcon(QPixmap::fromImage(icon16())));

    auto *button = new Quillon(&window);
    button->setGeometry(QRect(QPoint(0, size.height()), size));
    button->setCaption(caption);
    button->setPicture(Picture::fromImage(icon16(), Picture::Kind::Bitmap));
    button->setPictureAlignment(Quillon::qlxaxCenterLeft);
    button->setWordWrap(true);
    window.resize(size.width(), 2 * size.height());
    window.show();
    QApplication::processEvents();

    QImage target(size, QImage::Format_ARGB32_Premultiplied);
    const auto pushButton = [&] { push->render(&target); };
    const auto repaint = [&] { button->render(&target); };
    bool flip = false;
    const auto redraw = [&] {
        // Any property change throws the kept image away.
        flip = !flip;
        button->setBackColor(flip ? OleColor::ButtonFace : OleColor::rgb(236, 233, 216));
        button->render(&target);
    };
    // The redraws a user causes: the pointer entering and leaving, a press
    // and release. Each changes the look, so the kept image is drawn afresh.
    const auto pressRedraw = [&] {
        button->setDown(!button->isDown());
        button->render(&target);
    };
    bool inside = false;
    const auto hoverRedraw = [&] {
        inside = !inside;
        if (inside) {
            QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
            QApplication::sendEvent(button, &enter);
        } else {
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(button, &leave);
        }
        button->render(&target);
    };
    const std::vector<PairedRounds> figures =
        paired(iterations, pushButton, {repaint, redraw, pressRedraw, hoverRedraw});
    button->setDown(false);

    std::printf("%s: QPushButton %.2f us a paint (median)\n", label, figures[0].baselineMedian());
    const char *names[] = {"repaint (kept image)", "redraw after a property change", "redraw after a press or release",
                           "redraw after the pointer enters or leaves"};
    for (size_t kind = 0; kind < figures.size(); ++kind) {
        std::printf("  %-42s %7.2f us, ratio %s%s\n", names[kind], figures[kind].ownMedian(),
                    qPrintable(figures[kind].ratioText()), kind >= 2 ? "   goal <= 0.40" : "");
    }
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    WindowConventions::loadProgramFonts();
    QApplication::setFont(WindowConventions::tahoma());
    const int iterations = argc > 1 ? std::max(10, std::atoi(argv[1])) : 2000;
    std::printf("Paint cost per call: %d rounds of %d paints each, turn about with a QPushButton batch; "
                "ratio of the medians (middle half of the rounds' ratios) (platform %s)\n",
                Rounds, iterations,
                qPrintable(QGuiApplication::platformName()));
    measure("100 x 26, one line", QSize(100, 26), QStringLiteral("&Drag and Drop"), iterations);
    measure("145 x 100, two lines", QSize(145, 100), QStringLiteral("Quillon\r\nVersion 5.0"), iterations);
    return 0;
}
