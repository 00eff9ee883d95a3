// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "FileDialogFilter.h"

#include <QTest>

using FileDialogFilter::Pair;

// Checks the pure filter helpers without a window, hence the GUI-less main at the end.
class tst_FileDialogFilter : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void parse_data();
    void parse();
    void nameFilters_data();
    void nameFilters();
    void startPosition_data();
    void startPosition();
};

// Bar-separated text in which display names and pattern lists alternate. Here the display names
// carry their own pattern lists, in an order that differs from the patterns after them.
static const QString PictureFilter = QStringLiteral(
    "Pictures (*.bmp;*.dib;*.ico;*.gif;*.jpg;*.rle;*.wmf)|*.bmp;*.dib;*.gif;*.ico;*.jpg;*.rle;*.wmf|Bitmaps "
    "(*.bmp;*.dib;*.rle)|*.bmp;*.dib;*.rle|Icons (*.ico)|*.ico|Windows Metafiles (*.wmf)|*.wmf|Internet Images "
    "(*.gif;*.jpg)|*.gif;*.jpg");

void tst_FileDialogFilter::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<Pair>>("pairs");

    // Pairs come from splitting the text on bars two pieces at a time, and the pattern part on
    // semicolons.
    QTest::newRow("one pair") << QStringLiteral("Icons (*.ico)|*.ico")
                              << QList<Pair>{{QStringLiteral("Icons (*.ico)"), {QStringLiteral("*.ico")}}};
    QTest::newRow("pattern list") << QStringLiteral("Bitmaps|*.bmp;*.dib")
                                  << QList<Pair>{{QStringLiteral("Bitmaps"), {QStringLiteral("*.bmp"), QStringLiteral("*.dib")}}};
    QTest::newRow("two pairs") << QStringLiteral("A|*.a|B|*.b")
                               << QList<Pair>{{QStringLiteral("A"), {QStringLiteral("*.a")}},
                                              {QStringLiteral("B"), {QStringLiteral("*.b")}}};
    // The pattern *.* is turned into *.
    QTest::newRow("all files means every name") << QStringLiteral("All Files (*.*)|*.*")
                                                << QList<Pair>{{QStringLiteral("All Files (*.*)"), {QStringLiteral("*")}}};
    // Blanks around patterns are trimmed, and the empty entries between ;; and after the last ;
    // are dropped, leaving *.txt and *.log.
    QTest::newRow("blanks and empty patterns dropped")
        << QStringLiteral("Text| *.txt ;;*.log;") << QList<Pair>{{QStringLiteral("Text"), {QStringLiteral("*.txt"), QStringLiteral("*.log")}}};
    QTest::newRow("trailing bar") << QStringLiteral("A|*.a|") << QList<Pair>{{QStringLiteral("A"), {QStringLiteral("*.a")}}};
    // A display name with no pattern part after it is dropped. Text without any bar yields no pair
    // at all.
    QTest::newRow("display name without patterns") << QStringLiteral("A|*.a|B") << QList<Pair>{{QStringLiteral("A"), {QStringLiteral("*.a")}}};
    QTest::newRow("empty text") << QString() << QList<Pair>{};
    QTest::newRow("no bar") << QStringLiteral("*.bmp") << QList<Pair>{};
}

void tst_FileDialogFilter::parse()
{
    QFETCH(QString, text);
    QFETCH(QList<Pair>, pairs);
    QCOMPARE(FileDialogFilter::parse(text), pairs);
}

void tst_FileDialogFilter::nameFilters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("filters");

    // Each pair becomes "name (patterns joined by spaces)". The name stays exactly as written, its
    // own parentheses included.
    QTest::newRow("picture filter of the windows")
        << PictureFilter
        << QStringList{QStringLiteral("Pictures (*.bmp;*.dib;*.ico;*.gif;*.jpg;*.rle;*.wmf) (*.bmp *.dib *.gif *.ico *.jpg *.rle *.wmf)"),
                       QStringLiteral("Bitmaps (*.bmp;*.dib;*.rle) (*.bmp *.dib *.rle)"),
                       QStringLiteral("Icons (*.ico) (*.ico)"),
                       QStringLiteral("Windows Metafiles (*.wmf) (*.wmf)"),
                       QStringLiteral("Internet Images (*.gif;*.jpg) (*.gif *.jpg)")};
    // Empty text falls back to one all-files filter whose pattern is *.
    QTest::newRow("no filter gives all files") << QString() << QStringList{QStringLiteral("All Files (*.*) (*)")};
}

void tst_FileDialogFilter::nameFilters()
{
    QFETCH(QString, text);
    QFETCH(QStringList, filters);
    const QStringList result = FileDialogFilter::toNameFilters(text);
    QCOMPARE(result, filters);
    // A bar left inside any name filter would mean a pair was split wrongly.
    for (const QString &filter : result)
        QVERIFY2(!filter.contains(u'|'), qPrintable(filter));
}

void tst_FileDialogFilter::startPosition_data()
{
    // Maps a 1-based filter index onto a 0-based list position. An index of 0, a negative one or
    // one past count gives the first, so 3 of 5 gives 2 and 6 of 5 gives 0.
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("position");
    QTest::newRow("0 selects the first") << 0 << 5 << 0;
    QTest::newRow("1 is the first") << 1 << 5 << 0;
    QTest::newRow("3 is the third") << 3 << 5 << 2;
    QTest::newRow("last") << 5 << 5 << 4;
    QTest::newRow("past the last") << 6 << 5 << 0;
    QTest::newRow("negative") << -1 << 5 << 0;
}

void tst_FileDialogFilter::startPosition()
{
    QFETCH(int, index);
    QFETCH(int, count);
    QFETCH(int, position);
    QCOMPARE(FileDialogFilter::startPosition(index, count), position);
}

QTEST_GUILESS_MAIN(tst_FileDialogFilter)
#include "tst_FileDialogFilter.moc"
