// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "EventLogModel.h"

#include <QSignalSpy>
#include <QTest>

class tst_EventLogModel : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void everyTextComesBackAsGiven_data();
    void everyTextComesBackAsGiven();
    void fullLogKeepsTheNewestLinesAcrossBlocks();
    void clearedLogStartsAfresh();
};

void tst_EventLogModel::everyTextComesBackAsGiven_data()
{
    QTest::addColumn<QString>("text");

    // A null string; it must come back equal, so storing nothing must still count as one row
    // between the other two.
    QTest::newRow("empty") << QString();
    QTest::newRow("a line of the log") << QStringLiteral("12\tMouseMove(1, 0, 3.5, 7)");
    QTest::newRow("Latin-1 accents") << QStringLiteral("Caf\u00e9 \u00bd \u00ff");
    QTest::newRow("beyond Latin-1") << QStringLiteral("OLEDragDrop(\"\u20ac \u4e2d\u6587\")");
    // These UTF-8 bytes decode to one character outside the basic plane, which QString holds as
    // two UTF-16 units.
    QTest::newRow("outside the basic plane") << QString::fromUtf8("\xf0\x9f\x98\x80 smile");
    // An unpaired high surrogate, which would not survive a conversion to UTF-8 and back; the
    // comparison below needs the exact UTF-16 units again.
    QTest::newRow("a lone surrogate") << QString(QChar(0xd800)) + QStringLiteral(" half");
    // The NUL sits mid-string, so storage that ended a line at the first zero would return only
    // "a".
    QTest::newRow("an embedded NUL") << QString(QStringLiteral("a")) + QChar(0) + QStringLiteral("b");
}

void tst_EventLogModel::everyTextComesBackAsGiven()
{
    QFETCH(QString, text);
    EventLogModel model;
    // Between other lines, so that where one line ends and the next
    // begins is tested too.
    model.append(QStringLiteral("before"));
    model.append(text);
    model.append(QStringLiteral("after \u4e2d"));
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.line(0), QStringLiteral("before"));
    QCOMPARE(model.line(1), text);
    QCOMPARE(model.line(2), QStringLiteral("after \u4e2d"));
    // The same text must come through the item-model interface too, under the default display
    // role.
    QCOMPARE(model.data(model.index(1, 0)).toString(), text);
    // Rows past the end, or below zero, read as a null string rather than failing.
    QCOMPARE(model.line(3), QString());
    QCOMPARE(model.line(-1), QString());
}

void tst_EventLogModel::fullLogKeepsTheNewestLinesAcrossBlocks()
{
    EventLogModel model;
    // Each oldest line dropped must raise one rowsRemoved, as counted below.
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    // Past the cap by more than a block of storage, so a whole block of
    // dropped lines has gone and another is partly dropped.
    const int total = EventLogModel::MaxLines + EventLogModel::BlockLines + 7;
    for (int i = 1; i <= total; ++i)
        model.append(QString::number(i) + (i % 3 ? QStringLiteral(" line") : QStringLiteral(" \u20ac")));
    QCOMPARE(model.rowCount(), EventLogModel::MaxLines);
    QCOMPARE(removed.size(), total - EventLogModel::MaxLines);
    // The oldest surviving line is BlockLines + 8, so row r must hold line BlockLines + 8 + r.
    const int first = total - EventLogModel::MaxLines + 1;
    auto expected = [](int i) { return QString::number(i) + (i % 3 ? QStringLiteral(" line") : QStringLiteral(" \u20ac")); };
    QCOMPARE(model.line(0), expected(first));
    // Rows on both sides of a block boundary, one deep inside and the last; row 20000 must lie
    // below MaxLines.
    for (int row : {1, EventLogModel::BlockLines - 1, EventLogModel::BlockLines, 20000, EventLogModel::MaxLines - 1})
        QCOMPARE(model.line(row), expected(first + row));
}

void tst_EventLogModel::clearedLogStartsAfresh()
{
    EventLogModel model;
    // One line more than a block, so the cleared log had filled more than one block.
    for (int i = 0; i < EventLogModel::BlockLines + 1; ++i)
        model.append(QStringLiteral("old"));
    model.clear();
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.line(0), QString());
    model.append(QStringLiteral("new"));
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.line(0), QStringLiteral("new"));
}

QTEST_GUILESS_MAIN(tst_EventLogModel)
#include "tst_EventLogModel.moc"
