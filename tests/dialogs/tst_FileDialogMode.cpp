// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "FileDialogMode.h"

#include <QTest>

using namespace FileDialogMode;

// Modes 0 to 3 each have a table entry, and no other mode has one.
class tst_FileDialogMode : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void table_data();
    void table();
    void otherModesShowNothing_data();
    void otherModesShowNothing();
};

void tst_FileDialogMode::table_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("save");
    QTest::addColumn<uint>("flags");
    // Raw flag values. table() also tests each named flag, so the numbers and the names cannot
    // drift apart unnoticed.
    QTest::newRow("0 open") << 0 << false << 0x381804u;
    QTest::newRow("1 open, ask to create") << 1 << false << 0x383804u;
    QTest::newRow("2 save, ask to overwrite") << 2 << true << 0x280806u;
    QTest::newRow("3 save") << 3 << true << 0x280804u;
}

void tst_FileDialogMode::table()
{
    QFETCH(int, mode);
    QFETCH(bool, save);
    QFETCH(uint, flags);
    const auto entry = forMode(mode);
    QVERIFY(entry);
    QCOMPARE(entry->save, save);
    QCOMPARE(entry->flags, flags);
    // The named flags behind the numbers.
    QCOMPARE(bool(entry->flags & OFN_FILEMUSTEXIST), !save);
    // Only the open modes 0 and 1 require the file to exist and leave links undereferenced. Every
    // mode requires the path to exist.
    QCOMPARE(bool(entry->flags & OFN_NODEREFERENCELINKS), !save);
    QCOMPARE(bool(entry->flags & OFN_CREATEPROMPT), mode == 1);
    QCOMPARE(bool(entry->flags & OFN_OVERWRITEPROMPT), mode == 2);
    QVERIFY(entry->flags & OFN_PATHMUSTEXIST);
}

void tst_FileDialogMode::otherModesShowNothing_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("4") << 4;
    QTest::newRow("-1") << -1;
    // The largest int, like 4 and -1, has no entry.
    QTest::newRow("largest") << int(0x7FFFFFFF);
}

void tst_FileDialogMode::otherModesShowNothing()
{
    QFETCH(int, mode);
    QVERIFY(!forMode(mode));
}

QTEST_GUILESS_MAIN(tst_FileDialogMode)
#include "tst_FileDialogMode.moc"
