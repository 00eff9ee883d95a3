// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "EventLogExport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Tests the EventLogExport functions, each slot on its own with no shared state. parseLine splits
// a log line into its number, event name and raw parameter texts. plainText and csv turn a list of
// such lines into export text, and csvField quotes a single CSV value. writeFile replaces a file's
// contents or fails with a reason. The slots ending in _data supply the rows that their matching
// slot fetches and checks.
class tst_EventLogExport : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void parseLine_data();
    void parseLine();
    void plainTextIsOneLinePerEvent();
    void csvHasOneColumnPerParameter();
    void csvField_data();
    void csvField();
    void writeFileReplacesWholeFiles();
    void aFailedWriteSaysWhyAndKeepsTheOldFile();
};

void tst_EventLogExport::parseLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("event");
    QTest::addColumn<QStringList>("parameters");
    QTest::newRow("no parameters") << QStringLiteral("1\tClick()") << QStringLiteral("1") << QStringLiteral("Click")
                                   << QStringList();
    QTest::newRow("numbers") << QStringLiteral("12\tMouseDown(1, 0, 40, 25.5)") << QStringLiteral("12")
                             << QStringLiteral("MouseDown")
                             << QStringList{QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("40"),
                                            QStringLiteral("25.5")};
    // The expected values show that parameters split only at a comma followed by a space, so
    // "40,5" from a decimal-comma locale stays one parameter.
    QTest::newRow("decimal comma") << QStringLiteral("3\tMouseUp(1, 0, 40,5, 2)") << QStringLiteral("3")
                                   << QStringLiteral("MouseUp")
                                   << QStringList{QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("40,5"),
                                                  QStringLiteral("2")};
    // Text parameters keep their surrounding quotes, so a caller can tell text from numbers.
    QTest::newRow("text keeps its quotes")
        << QStringLiteral("7\tOLEDragOver(\"{DATA}\", 1, 0, 0, 3, 4, 2)") << QStringLiteral("7")
        << QStringLiteral("OLEDragOver")
        << QStringList{QStringLiteral("\"{DATA}\""), QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0"),
                       QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("2")};
    // A comma and space inside quotes does not split, giving two parameters here, not three.
    QTest::newRow("text holding a separator")
        << QStringLiteral("8\tSay(\"a, b\", True)") << QStringLiteral("8") << QStringLiteral("Say")
        << QStringList{QStringLiteral("\"a, b\""), QStringLiteral("True")};
    // An empty quoted text is still one parameter, so the list is not empty.
    QTest::newRow("empty text") << QStringLiteral("9\tSay(\"\")") << QStringLiteral("9") << QStringLiteral("Say")
                                << QStringList{QStringLiteral("\"\"")};
    // A line without the number, tab and parentheses form comes back whole as the event, with an
    // empty number and no parameters.
    QTest::newRow("not a log line") << QStringLiteral("free text") << QString() << QStringLiteral("free text")
                                    << QStringList();
}

void tst_EventLogExport::parseLine()
{
    QFETCH(QString, line);
    QFETCH(QString, number);
    QFETCH(QString, event);
    QFETCH(QStringList, parameters);
    const EventLogExport::Entry entry = EventLogExport::parseLine(line);
    QCOMPARE(entry.number, number);
    QCOMPARE(entry.event, event);
    QCOMPARE(entry.parameters, parameters);
}

void tst_EventLogExport::plainTextIsOneLinePerEvent()
{
    const QStringList lines{QStringLiteral("1\tClick()"), QStringLiteral("2\tKeyPress(32)")};
    QCOMPARE(EventLogExport::plainText(lines), QStringLiteral("1\tClick()\n2\tKeyPress(32)\n"));
    // An empty list gives an empty string, not a lone line break.
    QCOMPARE(EventLogExport::plainText({}), QString());
}

void tst_EventLogExport::csvHasOneColumnPerParameter()
{
    const QStringList lines{QStringLiteral("1\tClick()"), QStringLiteral("2\tMouseDown(1, 0, 40,5, 25)"),
                            QStringLiteral("3\tOLEStartDrag(\"{DATA}\", 3)")};
    // The header has one Parameter column per parameter of the longest row, four from MouseDown.
    // Shorter rows stop early with no padding commas, every row ends in CR LF, "40,5" is quoted,
    // and the quoted text parameter has its quotes doubled inside the outer pair.
    QCOMPARE(EventLogExport::csv(lines),
             QStringLiteral("Number,Event,Parameter 1,Parameter 2,Parameter 3,Parameter 4\r\n"
                            "1,Click\r\n"
                            "2,MouseDown,1,0,\"40,5\",25\r\n"
                            "3,OLEStartDrag,\"\"\"{DATA}\"\"\",3\r\n"));
}

void tst_EventLogExport::csvField_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("field");
    QTest::newRow("plain") << QStringLiteral("MouseDown") << QStringLiteral("MouseDown");
    QTest::newRow("comma") << QStringLiteral("4,5") << QStringLiteral("\"4,5\"");
    QTest::newRow("quote") << QStringLiteral("say \"hi\"") << QStringLiteral("\"say \"\"hi\"\"\"");
    QTest::newRow("line break") << QStringLiteral("a\nb") << QStringLiteral("\"a\nb\"");
    // An empty value stays empty, with no quotes added around it.
    QTest::newRow("empty") << QString() << QString();
}

void tst_EventLogExport::csvField()
{
    QFETCH(QString, value);
    QFETCH(QString, field);
    QCOMPARE(EventLogExport::csvField(value), field);
}

void tst_EventLogExport::writeFileReplacesWholeFiles()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("log.txt"));
    QString error;
    QVERIFY(EventLogExport::writeFile(path, QStringLiteral("first\n"), &error));
    // The second write must leave no trace of "first", and the é must read back as UTF-8.
    QVERIFY(EventLogExport::writeFile(path, QStringLiteral("1\tClick() \u00e9\n"), &error));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(file.readAll()), QStringLiteral("1\tClick() \u00e9\n"));
}

void tst_EventLogExport::aFailedWriteSaysWhyAndKeepsTheOldFile()
{
    QTemporaryDir dir;
    QString error;
    // A folder where the file should be: nothing can replace it.
    const QString folder = dir.filePath(QStringLiteral("taken"));
    // A folder is made at the target path, so the write has to fail.
    QVERIFY(QDir().mkdir(folder));
    QVERIFY(!EventLogExport::writeFile(folder, QStringLiteral("x"), &error));
    QVERIFY(!error.isEmpty());
    // The failed write must leave the existing folder in place.
    QVERIFY(QFileInfo(folder).isDir());

    // Clearing the error makes the next check prove that a fresh message was written.
    error.clear();
    // The parent folder does not exist, and writeFile is expected to fail rather than create it.
    QVERIFY(!EventLogExport::writeFile(dir.filePath(QStringLiteral("missing/log.txt")), QStringLiteral("x"), &error));
    QVERIFY(!error.isEmpty());
}

QTEST_MAIN(tst_EventLogExport)
#include "tst_EventLogExport.moc"
