// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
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
    void classicPalette_data();
    void classicPalette();
    void classicPaletteClampsItsIndex();
};

namespace {
// Gives each role a distinct colour so every system-colour reference can be matched to its role.
// Highlight is set only in the Active group, so its expected value is found through that group.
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
    // Plain values are laid out as 0x00BBGGRR: 0x0000FF is pure red and 0xFF0000 pure blue.
    QTest::newRow("red is the low byte") << quint32(0x0000FF) << QColor(255, 0, 0);
    QTest::newRow("blue is the third byte") << quint32(0xFF0000) << QColor(0, 0, 255);
    // System-colour references are resolved through the palette passed in, here ButtonFace through
    // the Button role.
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

// 0x800000FF carries the system flag but names no known colour, and 0x40000000 is neither form.
// translate returns false and leaves rgb at 12345, and toQColor falls back to the colour it is
// given.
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
}

// The sixteen-entry table has 0 to 6 at level 128, light grey 192 at 7, grey 128 at 8, and 9 to 15
// at full 255.
void tst_OleColor::classicPalette_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("0 black") << 0 << QColor(0, 0, 0);
    QTest::newRow("1 blue") << 1 << QColor(0, 0, 128);
    QTest::newRow("2 green") << 2 << QColor(0, 128, 0);
    QTest::newRow("3 cyan") << 3 << QColor(0, 128, 128);
    QTest::newRow("4 red") << 4 << QColor(128, 0, 0);
    QTest::newRow("5 magenta") << 5 << QColor(128, 0, 128);
    QTest::newRow("6 yellow") << 6 << QColor(128, 128, 0);
    QTest::newRow("7 white") << 7 << QColor(192, 192, 192);
    QTest::newRow("8 grey") << 8 << QColor(128, 128, 128);
    QTest::newRow("9 light blue") << 9 << QColor(0, 0, 255);
    QTest::newRow("10 light green") << 10 << QColor(0, 255, 0);
    QTest::newRow("11 light cyan") << 11 << QColor(0, 255, 255);
    QTest::newRow("12 light red") << 12 << QColor(255, 0, 0);
    QTest::newRow("13 light magenta") << 13 << QColor(255, 0, 255);
    QTest::newRow("14 light yellow") << 14 << QColor(255, 255, 0);
    QTest::newRow("15 bright white") << 15 << QColor(255, 255, 255);
}

void tst_OleColor::classicPalette()
{
    QFETCH(int, index);
    QFETCH(QColor, expected);
    // Since the value is a plain RGB value, the palette passed to toQColor has no effect on the
    // result.
    const OleColor::Value value = OleColor::classicPalette(index);
    // Plain RGB values, never system-colour references.
    QVERIFY(!OleColor::isSystemReference(value));
    QCOMPARE(OleColor::toQColor(value, themedPalette()), expected);
}

// Indices below 0 give entry 0, Black, and above 15 give entry 15, White. Entry 9 as a raw value
// shows blue stored in the third byte.
void tst_OleColor::classicPaletteClampsItsIndex()
{
    QCOMPARE(OleColor::classicPalette(9), OleColor::Value(0xFF0000)); // blue in the third byte
    QCOMPARE(OleColor::classicPalette(-1), OleColor::Black);
    QCOMPARE(OleColor::classicPalette(16), OleColor::White);
}

QTEST_MAIN(tst_OleColor)
#include "tst_OleColor.moc"
