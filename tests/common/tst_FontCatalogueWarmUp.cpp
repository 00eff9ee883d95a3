// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
//
// The program reads the font catalogue on a thread of its own while its
// application object is built. Started as the program starts it, before
// the application, the catalogue it leaves is the one Qt's font database
// then uses: the system's faces and the program's own are all found.
#include "FontCatalogueWarmUp.h"
#include "GuardedApplication.h"
#include "WindowConventions.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QtTest>

class tst_FontCatalogueWarmUp : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void facesAreFound_data();
    void facesAreFound();
    void waitingOrStartingAgainIsHarmless();
};

void tst_FontCatalogueWarmUp::facesAreFound_data()
{
    QTest::addColumn<QString>("family");
    QTest::newRow("system face") << QStringLiteral("DejaVu Sans");
    QTest::newRow("program face") << QStringLiteral("Tahoma");
    QTest::newRow("program bitmap face") << QStringLiteral("MS Sans Serif");
}

void tst_FontCatalogueWarmUp::facesAreFound()
{
    QFETCH(QString, family);
    QVERIFY2(QFontDatabase::families().contains(family), qPrintable(family));
    QFont font(family);
    font.setPixelSize(11);
    QCOMPARE(QFontInfo(font).family(), family);
}

void tst_FontCatalogueWarmUp::waitingOrStartingAgainIsHarmless()
{
    FontCatalogueWarmUp::waitUntilReady();
    FontCatalogueWarmUp::start();
    FontCatalogueWarmUp::waitUntilReady();
    QVERIFY(!QFontDatabase::families().isEmpty());
}

int main(int argc, char *argv[])
{
    // As main() of the program does; a second start is ignored.
    FontCatalogueWarmUp::start();
    FontCatalogueWarmUp::start();
    GuardedApplication app(argc, argv);
    tst_FontCatalogueWarmUp test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_FontCatalogueWarmUp.moc"
