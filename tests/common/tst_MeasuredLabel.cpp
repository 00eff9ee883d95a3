// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "MeasuredLabel.h"
#include "WindowConventions.h"

#include <QApplication>
#include <QTest>

#include <functional>

namespace {

// Used by every row of the table, and doubled in the "another text" row.
const QString LongText = QStringLiteral(
    "An owner-drawn push button with pictures for every state, captions on several lines and a drop-down part.");

/// Sets a label up the way the row under test wants it.
using Setup = std::function<void(QLabel &)>;

// Fixes the width as well as turning wrapping on, so the hints depend on that width. The "another
// width" row varies only this number.
void wrapAt(QLabel &label, int width)
{
    label.setWordWrap(true);
    label.setFixedWidth(width);
}

} // namespace

// Checks MeasuredLabel against a plain QLabel given exactly the same setup.
class tst_MeasuredLabel : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void hintsAreThoseOfAPlainLabel_data();
    void hintsAreThoseOfAPlainLabel();
    void newTextIsMeasuredAgain();
};

void tst_MeasuredLabel::hintsAreThoseOfAPlainLabel_data()
{
    // Each row measures a label that differs from the one before it in one
    // thing only, so a remembered size that ignores it shows up as a wrong
    // answer.
    QTest::addColumn<Setup>("earlier");
    QTest::addColumn<Setup>("later");
    const Setup plain = [](QLabel &label) { label.setText(LongText); };
    QTest::newRow("another text") << plain << Setup([](QLabel &label) { label.setText(LongText + LongText); });
    QTest::newRow("another size") << plain << Setup([](QLabel &label) {
        label.setText(LongText);
        QFont font = label.font();
        // pixelSize() is -1 when the font was set in points, so 24 is used then instead of
        // doubling.
        font.setPixelSize(font.pixelSize() > 0 ? font.pixelSize() * 2 : 24);
        label.setFont(font);
    });
    QTest::newRow("bold") << plain << Setup([](QLabel &label) {
        label.setText(LongText);
        label.setFont(WindowConventions::tahoma(true));
    });
    QTest::newRow("words wrapped") << plain << Setup([](QLabel &label) {
        label.setText(LongText);
        wrapAt(label, 260);
    });
    QTest::newRow("another width") << Setup([](QLabel &label) {
        label.setText(LongText);
        wrapAt(label, 260);
    }) << Setup([](QLabel &label) {
        label.setText(LongText);
        wrapAt(label, 120);
    });
    QTest::newRow("margin") << plain << Setup([](QLabel &label) {
        label.setText(LongText);
        label.setMargin(9);
    });
    // Same string in both setups. As plain text the tags are shown as characters, and as rich text
    // they format it, so only the text format differs.
    QTest::newRow("rich text") << Setup([](QLabel &label) {
        label.setTextFormat(Qt::PlainText);
        label.setText(QStringLiteral("<b>Quillon</b> <big>5</big>"));
    }) << Setup([](QLabel &label) {
        label.setTextFormat(Qt::RichText);
        label.setText(QStringLiteral("<b>Quillon</b> <big>5</big>"));
    });
}

// The first label is measured in all three ways with the earlier setup. If anything remembered
// from that first label carried over to the second, the second label's answers would differ from
// the reference QLabel's.
void tst_MeasuredLabel::hintsAreThoseOfAPlainLabel()
{
    QFETCH(Setup, earlier);
    QFETCH(Setup, later);
    QWidget window;
    // Both labels inherit this font, so in the "bold" row only the weight differs.
    window.setFont(WindowConventions::tahoma());

    MeasuredLabel first(QString(), &window);
    earlier(first);
    first.sizeHint();
    first.minimumSizeHint();
    first.heightForWidth(first.width());

    MeasuredLabel measured(QString(), &window);
    QLabel reference(&window);
    later(measured);
    later(reference);
    QCOMPARE(measured.sizeHint(), reference.sizeHint());
    QCOMPARE(measured.minimumSizeHint(), reference.minimumSizeHint());
    // Covers both wrap widths used by the rows, plus a wider one.
    for (int width : {120, 260, 400})
        QCOMPARE(measured.heightForWidth(width), reference.heightForWidth(width));
}

// Going back to "OK" must give the first hint again, so a size measured for the long text must not
// be reused.
void tst_MeasuredLabel::newTextIsMeasuredAgain()
{
    QWidget window;
    MeasuredLabel label(QStringLiteral("OK"), &window);
    const QSize shortHint = label.sizeHint();
    label.setText(LongText);
    QVERIFY(label.sizeHint().width() > shortHint.width());
    label.setText(QStringLiteral("OK"));
    QCOMPARE(label.sizeHint(), shortHint);
}

QTEST_MAIN(tst_MeasuredLabel)
#include "tst_MeasuredLabel.moc"
