// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
//
// The baseline of the start-up benchmarks: a minimal Qt program that shows
// one window of the main window's size with as many plain Qt widgets as
// the main window has controls (a strip, two header labels, a frame with
// six buttons and six labels, two more buttons), with the same texts at
// the same places. Like the program it reports its first paint when
// QUILLON_BENCH_FIRST_PAINT is set.
#include "FirstPaintReport.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal Qt Program"));
    window.setFixedSize(424, 436);

    auto *strip = new QLabel(&window);
    strip->setGeometry(0, 0, 103, 436);
    strip->setAutoFillBackground(true);
    auto *welcome = new QLabel(
        QStringLiteral("Welcome to the demonstration program for Quillon version 5, an extended button control."),
        &window);
    welcome->setWordWrap(true);
    welcome->setGeometry(114, 9, 298, 39);
    auto *select = new QLabel(QStringLiteral("Please select a demonstration from the list below:"), &window);
    select->setGeometry(114, 57, 238, 13);

    auto *frame = new QGroupBox(QStringLiteral("Available Demonstrations:"), &window);
    frame->setGeometry(114, 84, 300, 277);
    const char *rows[6][2] = {
        {"&General", "A generalised look at the features supported by Quillon"},
        {"&Colors", "Need to use non-standard colors? It's easy, as this demo shows!"},
        {"&Pictures", "Several different picture properties allow custom looks"},
        {"&Effects", "Miscellaneous tips for creating hover or hyperlink effects"},
        {"&Drag and Drop", "Quillon now supports OLE Drag and Drop!"},
        {"D&rop Downs", "Your buttons can act as drop downs with the change of a value"},
    };
    for (int k = 0; k < 6; ++k) {
        auto *button = new QPushButton(QString::fromUtf8(rows[k][0]), frame);
        button->setGeometry(18, 36 + 39 * k, 100, 26);
        auto *label = new QLabel(QString::fromUtf8(rows[k][1]), frame);
        label->setWordWrap(true);
        label->setGeometry(126, 36 + 39 * k, 166, 26);
    }
    (new QPushButton(QStringLiteral("&About..."), &window))->setGeometry(210, 375, 100, 26);
    (new QPushButton(QStringLiteral("E&xit"), &window))->setGeometry(312, 375, 100, 26);

    FirstPaintReport::watchIfRequested(&window);
    window.show();
    return app.exec();
}
