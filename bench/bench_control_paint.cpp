// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor. All rights reserved.
//
// Measures what one paint of the button costs next to one paint of a
// QPushButton of the same size, caption and icon, in the same run:
//   - "repaint": the button unchanged, drawn from its kept image;
//   - "redraw": something changed, so the image is drawn afresh first.
// Prints microseconds per paint and the ratios to QPushButton.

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

constexpr int Rounds = 7;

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

/// Median over several rounds of the time per call, in microseconds.
double perCall(int iterations, const std::function<void()> &call)
{
    for (int i = 0; i < iterations / 10; ++i)
        call(); // warm up caches and glyphs
    std::vector<double> rounds;
    for (int round = 0; round < Rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < iterations; ++i)
            call();
        rounds.push_back(double(timer.nsecsElapsed()) / 1000.0 / iterations);
    }
    std::sort(rounds.begin(), rounds.end());
    return rounds[rounds.size() / 2];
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
    const double pushButton = perCall(iterations, [&] { push->render(&target); });
    const double repaint = perCall(iterations, [&] { button->render(&target); });
    bool flip = false;
    const double redraw = perCall(iterations, [&] {
        // Any property change throws the kept image away.
        flip = !flip;
        button->setBackColor(flip ? OleColor::ButtonFace : OleColor::rgb(236, 233, 216));
        button->render(&target);
    });

    // The redraws a user causes: the pointer entering and leaving, a press
    // and release. Each changes the look, so the kept image is drawn afresh.
    const double pressRedraw = perCall(iterations, [&] {
        button->setDown(!button->isDown());
        button->render(&target);
    });
    bool inside = false;
    const double hoverRedraw = perCall(iterations, [&] {
        inside = !inside;
        if (inside) {
            QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
            QApplication::sendEvent(button, &enter);
        } else {
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(button, &leave);
        }
        button->render(&target);
    });
    button->setDown(false);

    std::printf("%-26s QPushButton %7.2f us | Quillon repaint %7.2f us (ratio %5.2f) | "
                "Quillon redraw %7.2f us (ratio %5.2f)\n",
                label, pushButton, repaint, repaint / pushButton, redraw, redraw / pushButton);
    std::printf("%-26s redraw after a press or release %7.2f us (ratio %5.2f), after the pointer enters or "
                "leaves %7.2f us (ratio %5.2f)   goal <= 0.40\n",
                "", pressRedraw, pressRedraw / pushButton, hoverRedraw, hoverRedraw / pushButton);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    WindowConventions::loadProgramFonts();
    QApplication::setFont(WindowConventions::tahoma());
    const int iterations = argc > 1 ? std::max(10, std::atoi(argv[1])) : 2000;
    std::printf("Paint cost per call, median of %d rounds of %d paints (platform %s)\n", Rounds, iterations,
                qPrintable(QGuiApplication::platformName()));
    measure("100 x 26, one line", QSize(100, 26), QStringLiteral("&Drag and Drop"), iterations);
    measure("145 x 100, two lines", QSize(145, 100), QStringLiteral("Quillon\r\nVersion 5.0"), iterations);
    return 0;
}
