// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "SharedFont.h"

#include <QSignalSpy>
#include <QTest>

class tst_SharedFont : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void changeNamesTheAttribute_data();
    void changeNamesTheAttribute();
    void unchangedValueRaisesNothing();
    void sizeInPixelsAtLayoutResolution();
};

void tst_SharedFont::changeNamesTheAttribute_data()
{
    QTest::addColumn<QString>("attribute");
    QTest::addColumn<QVariant>("value");
    // Each row names a font property and a value that differs from a newly created font's, so
    // setting it must raise exactly one change.
    QTest::newRow("Underline") << "Underline" << QVariant(true);
    QTest::newRow("Bold") << "Bold" << QVariant(true);
    QTest::newRow("Italic") << "Italic" << QVariant(true);
    QTest::newRow("Size") << "Size" << QVariant(12.0);
    QTest::newRow("Name") << "Name" << QVariant(QStringLiteral("DejaVu Sans"));
    QTest::newRow("Strikethrough") << "Strikethrough" << QVariant(true);
}

void tst_SharedFont::changeNamesTheAttribute()
{
    QFETCH(QString, attribute);
    QFETCH(QVariant, value);
    FontRef font = SharedFont::create();
    QSignalSpy spy(font.data(), &SharedFont::FontChanged);
    // setProperty goes through the Qt property system by name; FontChanged must carry that same
    // name as its first argument, and the property must read back the new value.
    QVERIFY(font->setProperty(attribute.toLatin1().constData(), value));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), attribute);
    QCOMPARE(font->property(attribute.toLatin1().constData()), value);
}

void tst_SharedFont::unchangedValueRaisesNothing()
{
    FontRef font = SharedFont::create();
    QSignalSpy spy(font.data(), &SharedFont::FontChanged);
    // A new font is not underlined and is already 8.25 points, so these setters change nothing and
    // raise no FontChanged.
    font->setUnderline(false);
    font->setSize(8.25);
    QCOMPARE(spy.count(), 0);
}

void tst_SharedFont::sizeInPixelsAtLayoutResolution()
{
    // Points become pixels at 96 per inch: 8.25 × 96 / 72 = 11 and 12 × 96 / 72 = 16.
    QCOMPARE(SharedFont::create(QStringLiteral("Tahoma"), 8.25)->toQFont().pixelSize(), 11);
    QCOMPARE(SharedFont::create(QStringLiteral("Tahoma"), 12)->toQFont().pixelSize(), 16);
    FontRef font = SharedFont::create();
    // toQFont carries the style flags over as well as the size.
    font->setUnderline(true);
    QVERIFY(font->toQFont().underline());
}

QTEST_GUILESS_MAIN(tst_SharedFont)
#include "tst_SharedFont.moc"
