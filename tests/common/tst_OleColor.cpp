// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor. All rights reserved.
#include "OleColor.h"

#include <QTest>

class tst_OleColor : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void translate_data();
    void translate();
    void untranslatableGivesFallback();
    void roundTripThroughQColor();
};

namespace {
QPalette themedPalette()
{
    QPalette p;
    p.setColor(QPalette::Button, QColor(10, 20, 30));
    p.setColor(QPalette::ButtonText, QColor(200, 210, 220));
    p.setColor(QPalette::ToolTipBase, QColor(255, 255, 225));
    p.setColor(QPalette::Active, QPalette::Highlight, QColor(0, 120, 215));
    p.setColor(QPalette::Light, QColor(250, 250, 250));
    p.setColor(QPalette::Dark, QColor(90, 90, 90));
    return p;
}
} // namespace

void tst_OleColor::translate_data()
{
    QTest::addColumn<quint32>("value");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("red is the low byte") << quint32(0x0000FF) << QColor(255, 0, 0);
    QTest::newRow("blue is the third byte") << quint32(0xFF0000) << QColor(0, 0, 255);
    QTest::newRow("button face follows the theme") << quint32(OleColor::ButtonFace) << QColor(10, 20, 30);
    QTest::newRow("button text") << quint32(OleColor::ButtonText) << QColor(200, 210, 220);
    QTest::newRow("tooltip background") << quint32(OleColor::InfoBackground) << QColor(255, 255, 225);
    QTest::newRow("highlight") << quint32(OleColor::Highlight) << QColor(0, 120, 215);
    QTest::newRow("button highlight") << quint32(OleColor::ButtonHighlight) << QColor(250, 250, 250);
    QTest::newRow("button shadow") << quint32(OleColor::ButtonShadow) << QColor(90, 90, 90);
}

void tst_OleColor::translate()
{
    QFETCH(quint32, value);
    QFETCH(QColor, expected);
    QCOMPARE(OleColor::toQColor(value, themedPalette()), expected);
    OleColor::Value rgb = 0;
    QVERIFY(OleColor::translate(value, rgb, themedPalette()));
    QCOMPARE(rgb, OleColor::fromQColor(expected));
}

void tst_OleColor::untranslatableGivesFallback()
{
    OleColor::Value rgb = 12345;
    QVERIFY(!OleColor::translate(0x800000FF, rgb, themedPalette())); // no such system colour
    QVERIFY(!OleColor::translate(0x40000000, rgb, themedPalette())); // not a colour value at all
    QCOMPARE(rgb, OleColor::Value(12345));
    QCOMPARE(OleColor::toQColor(0x800000FF, themedPalette(), Qt::black), QColor(Qt::black));
}

void tst_OleColor::roundTripThroughQColor()
{
    QCOMPARE(OleColor::fromQColor(QColor(1, 2, 3)), OleColor::rgb(1, 2, 3));
    QCOMPARE(OleColor::classicPalette(12), OleColor::Value(0xFF0000)); // light blue
    QCOMPARE(OleColor::classicPalette(15), OleColor::White);
}

QTEST_MAIN(tst_OleColor)
#include "tst_OleColor.moc"
