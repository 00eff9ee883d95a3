// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "Picture.h"
#include "PropertyBag.h"
#include "SharedFont.h"

#include <QTest>

class tst_PropertyBag : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void defaultIsNotStored();
    void namesIgnoreCase();
    void orderIsKept();
    void fontsCompareByAttributes();
    void picturesCompareByIdentity();
};

void tst_PropertyBag::defaultIsNotStored()
{
    PropertyBag bag;
    // write takes the name, the value and the default; a value equal to the default is not kept,
    // so this first write leaves the bag empty.
    bag.write(QStringLiteral("ExitVisible"), false, false);
    QVERIFY(bag.isEmpty());
    bag.write(QStringLiteral("ExitVisible"), true, false);
    QCOMPARE(bag.read(QStringLiteral("ExitVisible"), false).toBool(), true);
    // Writing the default again removes what was stored.
    bag.write(QStringLiteral("ExitVisible"), false, false);
    QVERIFY(!bag.contains(QStringLiteral("ExitVisible")));
    // A name with nothing stored reads back as the default handed to read.
    QCOMPARE(bag.read(QStringLiteral("ExitVisible"), false).toBool(), false);
}

void tst_PropertyBag::namesIgnoreCase()
{
    PropertyBag bag;
    // Names match regardless of case, and the spelling of the first write is kept: writing
    // "ABOUTVISIBLE" updates the entry stored as "aboutvisible" instead of adding a second one.
    bag.write(QStringLiteral("aboutvisible"), true, false);
    QVERIFY(bag.read(QStringLiteral("AboutVisible"), false).toBool());
    bag.write(QStringLiteral("ABOUTVISIBLE"), true, false);
    QCOMPARE(bag.names(), QStringList{QStringLiteral("aboutvisible")});
}

void tst_PropertyBag::orderIsKept()
{
    PropertyBag bag;
    // names() lists entries in the order they were first written, not sorted: B, A, C.
    bag.write(QStringLiteral("B"), 2, 0);
    bag.write(QStringLiteral("A"), 1, 0);
    bag.write(QStringLiteral("C"), 3, 0);
    QCOMPARE(bag.names(), (QStringList{QStringLiteral("B"), QStringLiteral("A"), QStringLiteral("C")}));
}

void tst_PropertyBag::fontsCompareByAttributes()
{
    PropertyBag bag;
    const FontRef container = SharedFont::create(QStringLiteral("Tahoma"), 8.25);
    // A clone of the default font is a separate object with the same attributes, and it counts as
    // equal to the default, so nothing is stored; once Bold differs the font is kept.
    bag.write(QStringLiteral("Font"), QVariant::fromValue(container->clone()), QVariant::fromValue(container));
    QVERIFY(!bag.contains(QStringLiteral("Font")));
    FontRef bold = container->clone();
    bold->setBold(true);
    bag.write(QStringLiteral("Font"), QVariant::fromValue(bold), QVariant::fromValue(container));
    // The lookup in lower case still finds the entry written as "Font".
    QVERIFY(bag.read(QStringLiteral("font")).value<FontRef>()->Bold());
}

void tst_PropertyBag::picturesCompareByIdentity()
{
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(Qt::red);
    const Picture picture = Picture::fromImage(image, Picture::Kind::Bitmap);
    PropertyBag bag;
    // Two separately made null pictures count as equal, so writing one against the other stores
    // nothing, while a loaded picture differs from the null default and is kept.
    bag.write(QStringLiteral("Picture"), QVariant::fromValue(Picture()), QVariant::fromValue(Picture()));
    QVERIFY(bag.isEmpty());
    bag.write(QStringLiteral("Picture"), QVariant::fromValue(picture), QVariant::fromValue(Picture()));
    QCOMPARE(bag.read(QStringLiteral("picture")).value<Picture>(), picture);
}

QTEST_GUILESS_MAIN(tst_PropertyBag)
#include "tst_PropertyBag.moc"
