// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
//
// Draws the control's contact sheet: every border style in every state at
// the sizes the windows use, then the buttons as the demonstration windows
// set them up. Writes contact-sheet.png (ratio 1) and contact-sheet@2x.png
// (each button drawn as on a screen of pixel ratio 2) into the folder
// given as the argument, else $QUILLON_ARTIFACTS. Lists every button whose
// caption or picture is clipped or overlaps, and then exits with 1.
#include "ContactSheetCells.h"
#include "WindowConventions.h"

#include <QApplication>
#include <QDir>
#include <QPainter>

#include <cstdio>

using namespace ContactSheetCells;

namespace {

const int LabelWidth = 70;
const int Gap = 10;
const int HeaderHeight = 20;
const int ColumnWidth = 145;

/// The button of `cell` as the control draws its cache on a screen of
/// that pixel ratio; `problems` gets what is wrong with its layout.
QImage drawCell(const Cell &cell, qreal ratio, QStringList &problems)
{
    Quillon button;
    cell.setUp(button);
    QImage image(cell.size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    ButtonRenderer renderer;
    renderer.paint(painter, button, QRect(QPoint(0, 0), cell.size), cell.state);
    painter.end();
    const QString problem = layoutProblem(button, renderer, cell.size);
    if (!problem.isEmpty())
        problems << cell.label + QStringLiteral(": ") + problem;
    return image;
}

/// Where the window buttons go, row by row within `width`, below a header.
QList<QRect> placeWindowButtons(const std::vector<Cell> &cells, int width, int &height)
{
    QList<QRect> places;
    int x = Gap;
    int y = HeaderHeight;
    int rowHeight = 0;
    for (const Cell &cell : cells) {
        const QSize place(qMax(cell.size.width(), 110), cell.size.height() + HeaderHeight);
        if (x + place.width() > width - Gap) {
            x = Gap;
            y += rowHeight + Gap;
            rowHeight = 0;
        }
        places.append(QRect(QPoint(x, y), place));
        x += place.width() + Gap;
        rowHeight = qMax(rowHeight, place.height());
    }
    height = y + rowHeight + Gap;
    return places;
}

/// The grid of one band: a header of state names, a row per border style.
int drawBand(QPainter &painter, const Band &band, int y, qreal ratio, QStringList &problems)
{
    const std::vector<Column> states = columns();
    for (size_t c = 0; c < states.size(); ++c)
        painter.drawText(QRect(LabelWidth + int(c) * (ColumnWidth + Gap), y, ColumnWidth, HeaderHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, QString::fromLatin1(states[c].label));
    y += HeaderHeight;
    for (int border = 0; border < BorderCount; ++border) {
        painter.drawText(QRect(Gap, y, LabelWidth - Gap, band.size.height()), Qt::AlignLeft | Qt::AlignVCenter,
                         QString::fromLatin1(BorderNames[border]));
        for (size_t c = 0; c < states.size(); ++c)
            painter.drawImage(QPoint(LabelWidth + int(c) * (ColumnWidth + Gap), y),
                              drawCell(gridCell(band, border, states[c]), ratio, problems));
        y += band.size.height() + Gap;
    }
    return y + Gap;
}

QImage drawSheet(qreal ratio, QStringList &problems)
{
    const std::vector<Cell> buttons = windowButtons();
    const int width = LabelWidth + int(columns().size()) * (ColumnWidth + Gap) + Gap;
    int buttonsHeight = 0;
    const QList<QRect> places = placeWindowButtons(buttons, width, buttonsHeight);
    int height = Gap + buttonsHeight;
    for (const Band &band : bands())
        height += HeaderHeight + BorderCount * (band.size.height() + Gap) + Gap;

    QImage sheet(QSize(width, height) * ratio, QImage::Format_ARGB32_Premultiplied);
    sheet.setDevicePixelRatio(ratio);
    sheet.fill(QApplication::palette().color(QPalette::Window));
    QPainter painter(&sheet);
    painter.setFont(WindowConventions::tahoma());
    painter.setPen(QApplication::palette().color(QPalette::WindowText));
    int y = Gap;
    for (const Band &band : bands())
        y = drawBand(painter, band, y, ratio, problems);

    painter.drawText(QRect(Gap, y, width, HeaderHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("As the demonstration windows set them up:"));
    for (qsizetype i = 0; i < places.size(); ++i) {
        const Cell &cell = buttons[size_t(i)];
        const QRect place = places.at(i).translated(0, y);
        painter.drawText(QRect(place.topLeft(), QSize(place.width(), HeaderHeight)), Qt::AlignLeft | Qt::AlignVCenter,
                         cell.label);
        painter.drawImage(place.topLeft() + QPoint(0, HeaderHeight), drawCell(cell, ratio, problems));
    }
    return sheet;
}

bool writeSheet(const QDir &folder, const QString &name, qreal ratio, QStringList &problems)
{
    const QString path = folder.filePath(name);
    if (!drawSheet(ratio, problems).save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("contact sheet written to %s\n", qPrintable(path));
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    WindowConventions::loadProgramFonts();
    QApplication::setFont(WindowConventions::tahoma());

    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : qEnvironmentVariable("QUILLON_ARTIFACTS");
    if (folder.isEmpty() || !QDir().mkpath(folder)) {
        std::fprintf(stderr, "usage: %s <folder> (or set QUILLON_ARTIFACTS)\n", argv[0]);
        return 2;
    }
    QStringList problems;
    const bool written = writeSheet(QDir(folder), QStringLiteral("contact-sheet.png"), 1.0, problems)
        && writeSheet(QDir(folder), QStringLiteral("contact-sheet@2x.png"), 2.0, problems);
    for (const QString &problem : problems)
        std::printf("layout problem: %s\n", qPrintable(problem));
    return written && problems.isEmpty() ? 0 : 1;
}
