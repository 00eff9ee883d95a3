// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
//
// A renderer that draws the same button again (after a press, or the
// pointer passing by) reuses what it kept from earlier paints; whatever
// it reuses, the pixels must be the ones a first paint gives.
#include "ButtonRenderer.h"
#include "Quillon.h"
#include "TestPictures.h"
#include "WindowConventions.h"

#include <QApplication>
#include <QPainter>
#include <QtTest>

#include <functional>

using QuillonCtl::ButtonRenderer;
using QuillonCtl::Quillon;
using QuillonCtl::VisualState;

// VisualState and Setup are registered as metatypes so QTest can store them in data columns.
Q_DECLARE_METATYPE(VisualState)

namespace {

using Setup = std::function<void(Quillon &)>;

// Paints the button once into a new transparent image at the given device pixel ratio and returns
// that image.
QImage paintOnce(ButtonRenderer &renderer, Quillon &button, const VisualState &state, QSize size, qreal ratio)
{
    // The image has size × ratio physical pixels; for example, 100×26 at 1.5 gives 150×39. Setting
    // the ratio lets the renderer draw in the logical 100×26 rectangle.
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    // The QImage buffer starts uninitialised, so it is cleared first; otherwise pixels the
    // renderer leaves untouched, such as around a transparent button, could differ between two
    // paints.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.paint(painter, button, QRect(QPoint(0, 0), size), state);
    // Ending the painter before returning ensures all drawing has reached the image.
    painter.end();
    return image;
}

/// The first pixel where two pictures differ, for the failure message.
QString firstDifference(const QImage &expected, const QImage &actual)
{
    if (expected.size() != actual.size())
        return QStringLiteral("sizes differ");
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            if (expected.pixel(x, y) != actual.pixel(x, y))
                return QStringLiteral("(%1, %2): %3 against %4")
                    .arg(x)
                    .arg(y)
                    .arg(expected.pixel(x, y), 8, 16)
                    .arg(actual.pixel(x, y), 8, 16);
    // An empty string means every pixel matched.
    return {};
}

} // namespace

Q_DECLARE_METATYPE(Setup)

class TestQuillonRedraw : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void redrawMatchesFirstPaint_data();
    void redrawMatchesFirstPaint();
};

// Loads the program's fonts and makes Tahoma the application font before any row builds a button,
// so every paint in a run uses the same font.
void TestQuillonRedraw::initTestCase()
{
    WindowConventions::loadProgramFonts();
    QApplication::setFont(WindowConventions::tahoma());
}

void TestQuillonRedraw::redrawMatchesFirstPaint_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<VisualState>("state");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("ratio");

    // The pressed state also sets hovered; each of the other states changes one flag from the
    // default.
    const VisualState normal;
    VisualState pressed;
    pressed.pressed = true;
    pressed.hovered = true;
    VisualState disabled;
    disabled.enabled = false;
    VisualState focused;
    focused.focused = true;
    VisualState checked;
    checked.checked = true;

    const Setup plain = [](Quillon &button) { button.setCaption(QStringLiteral("&Drag and Drop")); };
    const Setup twoLines = [](Quillon &button) {
        button.setCaption(QStringLiteral("Quillon\r\nVersion 5.0"));
        button.setWordWrap(true);
    };
    const Setup italic = [](Quillon &button) {
        // Glyphs that reach out of the caption's box on both sides.
        QFont font = button.font();
        font.setItalic(true);
        font.setPointSize(14);
        button.setFont(font);
        button.setCaption(QStringLiteral("fjord&f"));
    };
    const Setup single = [](Quillon &button) {
        button.setCaption(QStringLiteral("Sin&gle"));
        button.setBorderStyle(Quillon::qlxbySingle);
        button.setAlternateBackColor(OleColor::rgb(0, 100, 200));
    };
    const Setup ellipse = [](Quillon &button) {
        button.setCaption(QStringLiteral("Round"));
        button.setBorderStyle(Quillon::qlxbyEllipse);
    };
    const Setup transparent = [](Quillon &button) {
        button.setCaption(QStringLiteral("Clear"));
        button.setTransparent(true);
    };
    const Setup besidePicture = [](Quillon &button) {
        button.setCaption(QStringLiteral("&Picture"));
        button.setPicture(TestPictures::disc(QColor(40, 110, 220)));
        button.setPictureAlignment(Quillon::qlxaxCenterLeft);
    };
    const Setup onPicture = [](Quillon &button) {
        // Offsets can push the caption over the picture.
        button.setCaption(QStringLiteral("Over"));
        button.setPicture(TestPictures::disc(QColor(40, 110, 220), 24));
        button.setPictureAlignment(Quillon::qlxaxCenterLeft);
        button.setCaptionAlignment(Quillon::qlxaxCenterLeft);
        button.setCaptionOffsetX(-4);
    };
    const Setup offsetToEdge = [](Quillon &button) {
        // Half the caption outside the face: clipped by the border.
        button.setCaption(QStringLiteral("Edge"));
        button.setCaptionOffsetX(40);
        button.setCaptionOffsetY(8);
    };
    const Setup dropDown = [](Quillon &button) {
        button.setCaption(QStringLiteral("Menu caption"));
        button.setStyle(Quillon::qlxbsDropDown);
        button.setBorderStyle(Quillon::qlxbyNone);
    };
    const Setup wholeDropDown = [](Quillon &button) {
        button.setCaption(QStringLiteral("Whole drop-down"));
        button.setStyle(Quillon::qlxbsDropDown);
        button.setDropDownStyle(Quillon::qlxddsNoSeparator);
    };

    // Two sizes are used: a small button and a taller one for wrapped and larger captions. Each
    // ratio, including the fractional 1.5, gets every row, with the ratio in the row name.
    const QSize small(100, 26);
    const QSize tall(145, 100);
    for (const qreal ratio : {1.0, 2.0, 1.5}) {
        const QByteArray at = " at " + QByteArray::number(ratio);
        QTest::newRow(("one line" + at).constData()) << plain << normal << small << ratio;
        QTest::newRow(("one line, pressed" + at).constData()) << plain << pressed << small << ratio;
        QTest::newRow(("one line, focused" + at).constData()) << plain << focused << small << ratio;
        QTest::newRow(("one line, checked" + at).constData()) << plain << checked << small << ratio;
        QTest::newRow(("one line, disabled" + at).constData()) << plain << disabled << small << ratio;
        QTest::newRow(("two lines" + at).constData()) << twoLines << normal << tall << ratio;
        QTest::newRow(("two lines, disabled" + at).constData()) << twoLines << disabled << tall << ratio;
        QTest::newRow(("overhanging glyphs" + at).constData()) << italic << normal << tall << ratio;
        QTest::newRow(("overhanging glyphs in a small button" + at).constData()) << italic << pressed << small << ratio;
        QTest::newRow(("single border, pressed" + at).constData()) << single << pressed << small << ratio;
        QTest::newRow(("ellipse" + at).constData()) << ellipse << pressed << tall << ratio;
        QTest::newRow(("transparent" + at).constData()) << transparent << normal << small << ratio;
        QTest::newRow(("beside a picture" + at).constData()) << besidePicture << pressed << small << ratio;
        QTest::newRow(("over a picture" + at).constData()) << onPicture << normal << small << ratio;
        QTest::newRow(("out of the face" + at).constData()) << offsetToEdge << normal << small << ratio;
        QTest::newRow(("split drop-down" + at).constData()) << dropDown << normal << small << ratio;
        QTest::newRow(("whole drop-down" + at).constData()) << wholeDropDown << pressed << small << ratio;
    }
}

void TestQuillonRedraw::redrawMatchesFirstPaint()
{
    QFETCH(Setup, setup);
    QFETCH(VisualState, state);
    QFETCH(QSize, size);
    QFETCH(qreal, ratio);

    Quillon button;
    button.resize(size);
    setup(button);

    // A renderer that has painted nothing yet gives the reference image.
    ButtonRenderer fresh;
    const QImage first = paintOnce(fresh, button, state, size, ratio);

    // The look comes and goes, as a press or the pointer makes it.
    VisualState other = state;
    // These are the opposite hover and pressed flags: for the pressed state the other look is
    // neither hovered nor pressed, and for the normal state it is both.
    other.hovered = !state.hovered;
    other.pressed = !state.pressed;
    ButtonRenderer kept;
    // Each of three rounds paints the tested state, compares it with the reference, then paints
    // the other look. The next round thus reuses whatever the renderer kept from both looks.
    for (int paint = 0; paint < 3; ++paint) {
        const QImage again = paintOnce(kept, button, state, size, ratio);
        QVERIFY2(again == first, qPrintable(QStringLiteral("paint %1 differs at %2")
                                                .arg(paint + 1)
                                                .arg(firstDifference(first, again))));
        // The image of the other look is discarded; only its effect on what the renderer keeps
        // matters.
        paintOnce(kept, button, other, size, ratio);
    }
}

QTEST_MAIN(TestQuillonRedraw)
#include "tst_quillon_redraw.moc"
