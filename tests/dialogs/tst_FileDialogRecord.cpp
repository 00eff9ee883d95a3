// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "FileDialogMode.h"
#include "FileDialogRecord.h"

#include <QTest>

// Checks FileDialogRecord::prepare with no owner and no dialog. Its last argument gives the
// current directory, so results do not depend on where the process runs.
class tst_FileDialogRecord : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initialPlace_data();
    void initialPlace();
    void longInitialNameIsKeptWhole();
    void invalidModeHasNoFlags();
    void missingFilterServesAllFiles();
};

void tst_FileDialogRecord::initialPlace_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("directory");
    QTest::addColumn<QString>("expectedName");
    QTest::addColumn<QString>("expectedDirectory");

    // A directory part in the initial name, written with either separator, replaces the directory
    // argument. It is kept with its closing separator, leaving only the file part as the name.
    QTest::newRow("name with a backslash directory replaces the one passed")
        << QStringLiteral("C:\\Pictures\\logo.bmp") << QStringLiteral("D:\\Other") << QStringLiteral("logo.bmp")
        << QStringLiteral("C:\\Pictures\\");
    QTest::newRow("name with a POSIX directory replaces the one passed")
        << QStringLiteral("/srv/pictures/logo.bmp") << QStringLiteral("/home") << QStringLiteral("logo.bmp")
        << QStringLiteral("/srv/pictures/");
    QTest::newRow("plain name keeps the directory") << QStringLiteral("logo.bmp") << QStringLiteral("/srv")
                                                    << QStringLiteral("logo.bmp") << QStringLiteral("/srv");
    // With no directory from either argument, the record opens in the directory passed last,
    // "/current" here.
    QTest::newRow("nothing given opens in the current directory")
        << QString() << QString() << QString() << QStringLiteral("/current");
    QTest::newRow("name without directory and no directory")
        << QStringLiteral("a.bmp") << QString() << QStringLiteral("a.bmp") << QStringLiteral("/current");
}

void tst_FileDialogRecord::initialPlace()
{
    QFETCH(QString, fileName);
    QFETCH(QString, directory);
    QFETCH(QString, expectedName);
    QFETCH(QString, expectedDirectory);
    // Title "T" and extension "bmp" must come through unchanged for every row.
    const FileDialogRecord record = FileDialogRecord::prepare(nullptr, QStringLiteral("A|*.a"), QStringLiteral("bmp"), 0,
                                                              QStringLiteral("T"), fileName, directory, 0,
                                                              QStringLiteral("/current"));
    QCOMPARE(record.fileName, expectedName);
    QCOMPARE(record.initialDirectory, expectedDirectory);
    QCOMPARE(record.title, QStringLiteral("T"));
    QCOMPARE(record.defaultExtension, QStringLiteral("bmp"));
}

void tst_FileDialogRecord::longInitialNameIsKeptWhole()
{
    // A directory over 300 characters and a name over 400: the split must keep both parts whole,
    // however long they get.
    const QString directory = QStringLiteral("/data/") + QString(300, u'd') + u'/';
    const QString name = QString(400, u'n') + QStringLiteral(".bmp");
    const FileDialogRecord record =
        FileDialogRecord::prepare(nullptr, {}, {}, 0, {}, directory + name, {}, 0, QStringLiteral("/"));
    QVERIFY(record.validMode);
    QCOMPARE(record.fileName, name);
    QCOMPARE(record.initialDirectory, directory);
}

void tst_FileDialogRecord::invalidModeHasNoFlags()
{
    // Mode 4 has no table entry, so the record is marked invalid and carries no flags.
    const FileDialogRecord invalid =
        FileDialogRecord::prepare(nullptr, QStringLiteral("A|*.a"), {}, 4, {}, {}, {}, 0, QStringLiteral("/"));
    QVERIFY(!invalid.validMode);
    QCOMPARE(invalid.flags, 0u);
}

void tst_FileDialogRecord::missingFilterServesAllFiles()
{
    // With no filter text the record still offers one filter, matching every name with *.
    const FileDialogRecord record = FileDialogRecord::prepare(nullptr, QString(), {}, 0, {}, {}, {}, 0, QStringLiteral("/"));
    QCOMPARE(record.filters.size(), 1);
    QCOMPARE(record.filters.constFirst().patterns, QStringList{QStringLiteral("*")});
}

QTEST_GUILESS_MAIN(tst_FileDialogRecord)
#include "tst_FileDialogRecord.moc"
