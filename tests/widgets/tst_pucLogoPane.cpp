// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "OleColor.h"
#include "PropertyBag.h"
#include "pucLogoPane.h"

#include <QSignalSpy>
#include <QPalette>
#include <QTest>

#include <functional>

// Tests for pucLogoPane, using the shown public members: tiling, logo placement, separator lines,
// drawn-image sharing, the Picture property and property-bag persistence.
class tst_pucLogoPane : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void tilesIncludeTheEdges();
    void arrangement_data();
    void arrangement();
    void separatorIsPaintedOnItsRows();
    void paneOfAnotherLookDrawsItsOwnImage_data();
    void paneOfAnotherLookDrawsItsOwnImage();
    void noLogoStillPaintsTilesAndLines();
    void backgroundElementBelowRow84();
    void pictureRoundTripsThroughTheBag();

private:
    static Picture logo(int width, int height);
};

// The logo is a solid image in the colour (1, 2, 3), which no other part of the pane is expected
// to paint, so finding that colour in a grab shows where the logo landed.
Picture tst_pucLogoPane::logo(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(QColor(1, 2, 3));
    return Picture::fromImage(image, Picture::Kind::Gif);
}

void tst_pucLogoPane::tilesIncludeTheEdges()
{
    pucLogoPane pane;
    pane.setAlign(pucLogoPane::Top);
    pane.resize(200, 150);
    pane.show();
    // The tile origins are read only after the window has been exposed.
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    QVERIFY(!pucLogoPane::tileImage().isNull());
    QList<int> columns;
    // Keeps the distinct x values in the order they first appear, so the comparison checks both
    // which columns exist and their order. A 200-pixel-wide pane expects 0, 100 and 200: the
    // column starting exactly at the right edge is still listed.
    for (const QPoint &origin : pane.tileOrigins()) {
        if (!columns.contains(origin.x()))
            columns.append(origin.x());
    }
    QCOMPARE(columns, (QList<int>{0, 100, 200}));
    // Each column is painted top to bottom before the next one starts.
    QCOMPARE(pane.tileOrigins().first(), QPoint(0, 0));
    QCOMPARE(pane.tileOrigins().at(1), QPoint(0, 100));
    QCOMPARE(pane.tileOrigins().last(), QPoint(200, 100));
}

void tst_pucLogoPane::arrangement_data()
{
    QTest::addColumn<int>("edge");
    QTest::addColumn<QSize>("strip");
    QTest::addColumn<QSize>("logoSize");
    QTest::addColumn<QPoint>("logoAt");
    QTest::addColumn<QLine>("shadow");
    QTest::addColumn<QLine>("highlight");

    // The two rows without an edge expect these same fixed lines whatever the strip size.
    const QLine designShadow(-15, 270, 228, 270);
    const QLine designHighlight(-9, 282, 237, 282);
    // Docked top: the shadow is on row height-2 (50 of 52) and the highlight on height-1. Both run
    // from -1 to width+1. The logo sits at (6, 6), not centred.
    QTest::newRow("demonstration window, top") << int(pucLogoPane::Top) << QSize(457, 52) << QSize(322, 40)
                                               << QPoint(6, 6) << QLine(-1, 50, 458, 50) << QLine(-1, 51, 458, 51);
    QTest::newRow("bottom") << int(pucLogoPane::Bottom) << QSize(457, 52) << QSize(322, 40) << QPoint(6, 6)
                            << QLine(-1, 0, 458, 0) << QLine(-1, 1, 458, 1);
    // Docked left: the lines become columns width-2 and width-1 (101, 102), running from -1 to
    // height+1. The 50-wide logo is expected at x 26 in the 103-wide strip.
    QTest::newRow("main window, left") << int(pucLogoPane::Left) << QSize(103, 436) << QSize(50, 430)
                                       << QPoint(26, 3) << QLine(101, -1, 101, 437) << QLine(102, -1, 102, 437);
    QTest::newRow("right") << int(pucLogoPane::Right) << QSize(103, 436) << QSize(50, 430) << QPoint(26, 3)
                           << QLine(0, -1, 0, 437) << QLine(1, -1, 1, 437);
    // A 40-high logo in a 35-high strip is expected at (-3, -3), partly outside the pane.
    QTest::newRow("logo taller than the strip") << int(pucLogoPane::Top) << QSize(400, 35) << QSize(322, 40)
                                                << QPoint(-3, -3) << QLine(-1, 33, 401, 33) << QLine(-1, 34, 401, 34);
    // Centred both ways: (400-322)/2 = 39 and (60-40)/2 = 10.
    QTest::newRow("not docked centres both ways") << int(pucLogoPane::NotDocked) << QSize(400, 60) << QSize(322, 40)
                                                  << QPoint(39, 10) << designShadow << designHighlight;
    // With no docking setting the logo is expected at (10, 10), so it is not centred horizontally.
    QTest::newRow("no docking setting") << int(pucLogoPane::NoDockingSetting) << QSize(400, 60) << QSize(322, 40)
                                        << QPoint(10, 10) << designShadow << designHighlight;
}

void tst_pucLogoPane::arrangement()
{
    QFETCH(int, edge);
    QFETCH(QSize, strip);
    QFETCH(QSize, logoSize);
    QFETCH(QPoint, logoAt);
    QFETCH(QLine, shadow);
    QFETCH(QLine, highlight);

    pucLogoPane pane;
    pane.setAlign(edge);
    pane.resize(strip);
    pane.setPicture(logo(logoSize.width(), logoSize.height()));
    QCOMPARE(pane.logoPosition(), logoAt);
    QCOMPARE(pane.shadowLine(), shadow);
    QCOMPARE(pane.highlightLine(), highlight);

    // The logo is drawn where it was placed.
    const QImage shot = pane.grab().toImage();
    // Samples the logo's centre, for example (-3, -3) + (161, 20) = (158, 17) in the taller-logo
    // row. The check is skipped if that point falls outside the strip.
    const QPoint inside = logoAt + QPoint(logoSize.width() / 2, logoSize.height() / 2);
    if (QRect(QPoint(0, 0), strip).contains(inside))
        QCOMPARE(shot.pixelColor(inside), QColor(1, 2, 3));
}

void tst_pucLogoPane::separatorIsPaintedOnItsRows()
{
    QPalette palette;
    palette.setColor(QPalette::Dark, QColor(10, 10, 10));
    palette.setColor(QPalette::Light, QColor(240, 240, 240));
    pucLogoPane pane;
    pane.setPalette(palette);
    pane.setAlign(pucLogoPane::Top);
    pane.resize(457, 52);
    const QImage shot = pane.grab().toImage();
    // Checks the left edge, the middle and the last column (456 of 457), so the lines cover the
    // full width.
    for (int x : {0, 200, 456}) {
        // The expected colours come from mapping ButtonShadow and ButtonHighlight through the
        // palette, whose Dark and Light entries were set above.
        QCOMPARE(shot.pixelColor(x, 50), OleColor::toQColor(OleColor::ButtonShadow, palette));
        QCOMPARE(shot.pixelColor(x, 51), OleColor::toQColor(OleColor::ButtonHighlight, palette));
    }
}

void tst_pucLogoPane::paneOfAnotherLookDrawsItsOwnImage_data()
{
    // Panes that look alike share one drawn image; a pane that differs in
    // one thing must show its own.
    using Change = std::function<void(pucLogoPane &)>;
    QTest::addColumn<Change>("change");
    QTest::addColumn<QPoint>("where");
    QTest::addColumn<QColor>("expected");
    // (228, 26) lies inside a 322x40 logo placed at (6, 6).
    QTest::newRow("another logo") << Change([](pucLogoPane &pane) {
        QImage image(322, 40, QImage::Format_ARGB32);
        image.fill(QColor(9, 8, 7));
        pane.setPicture(Picture::fromImage(image, Picture::Kind::Gif));
    }) << QPoint(228, 26) << QColor(9, 8, 7);
    // (200, 50) is on the shadow row of a 52-high top pane.
    QTest::newRow("another shadow colour") << Change([](pucLogoPane &pane) {
        QPalette palette = pane.palette();
        palette.setColor(QPalette::Dark, QColor(10, 10, 10));
        pane.setPalette(palette);
    }) << QPoint(200, 50) << QColor(10, 10, 10);
    // With the pane docked to the bottom, the shadow moves to row 0. The expected colour comes
    // from a default palette.
    QTest::newRow("another edge") << Change([](pucLogoPane &pane) { pane.setAlign(pucLogoPane::Bottom); })
                                  << QPoint(200, 0) << OleColor::toQColor(OleColor::ButtonShadow, QPalette());
}

void tst_pucLogoPane::paneOfAnotherLookDrawsItsOwnImage()
{
    QFETCH(std::function<void(pucLogoPane &)>, change);
    QFETCH(QPoint, where);
    QFETCH(QColor, expected);
    auto makePane = [](pucLogoPane &pane) {
        pane.setAlign(pucLogoPane::Top);
        pane.resize(457, 52);
        pane.setPicture(logo(322, 40));
    };
    pucLogoPane first;
    makePane(first);
    const QImage firstShot = first.grab().toImage();
    // Ensures the first pane does not already show the expected colour; otherwise a second pane
    // reusing the first's image could pass by accident.
    QVERIFY(firstShot.pixelColor(where) != expected);

    pucLogoPane second;
    makePane(second);
    change(second);
    QCOMPARE(second.grab().toImage().pixelColor(where), expected);
    // Drawing the second left the first's image as it was.
    QCOMPARE(first.grab().toImage(), firstShot);
}

void tst_pucLogoPane::noLogoStillPaintsTilesAndLines()
{
    pucLogoPane pane;
    pane.setAlign(pucLogoPane::Top);
    pane.resize(457, 52);
    pane.setPicture(logo(322, 40));
    // The spy is attached after the logo is set, so it sees only the clearing.
    QSignalSpy changed(&pane, &pucLogoPane::PropertyChanged);
    pane.setPicture(Picture());
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("Picture"));
    QVERIFY(pane.picture().isNull());
    const QImage shot = pane.grab().toImage();
    // Where the logo was, the tile shows again (the second column's tile
    // starts at x = 100).
    QCOMPARE(shot.pixelColor(120, 20), pucLogoPane::tileImage().pixelColor(20, 20));
    // The separator lines stay the same without a logo.
    QCOMPARE(pane.shadowLine(), QLine(-1, 50, 458, 50));
}

void tst_pucLogoPane::backgroundElementBelowRow84()
{
    pucLogoPane pane;
    pane.setAlign(pucLogoPane::Left);
    pane.resize(103, 436);
    const QImage shot = pane.grab().toImage();
    const QImage &tile = pucLogoPane::tileImage();
    // The element shows the tile's first row at row 84, over the tiling.
    QCOMPARE(shot.pixelColor(40, 84), tile.pixelColor(40, 0));
    QCOMPARE(shot.pixelColor(40, 183), tile.pixelColor(40, 99));
}

void tst_pucLogoPane::pictureRoundTripsThroughTheBag()
{
    pucLogoPane pane;
    PropertyBag bag;
    pane.WriteProperties(bag);
    // The same bag is written again below, after the logo is set, and read by a fresh pane.
    QVERIFY(bag.isEmpty()); // no logo, nothing stored
    const Picture picture = logo(10, 10);
    pane.setPicture(picture);
    pane.WriteProperties(bag);
    pucLogoPane restored;
    restored.ReadProperties(bag);
    QCOMPARE(restored.picture(), picture);
}

// QTEST_MAIN supplies main(). The moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(tst_pucLogoPane)
#include "tst_pucLogoPane.moc"
