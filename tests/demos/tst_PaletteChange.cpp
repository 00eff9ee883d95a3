// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
//
// The desktop switching between a light and a dark theme while the
// program runs: every window repaints with the new palette at once, and
// nothing it cached keeps the old colours. Screenshots of every window
// under the dark palette go to $QUILLON_ARTIFACTS/screenshots.
#include "AboutDialog.h"
#include "GuardedApplication.h"
#include "OleColor.h"
#include "Quillon.h"
#include "frmColors.h"
#include "frmDropDown.h"
#include "frmEffects.h"
#include "frmGeneral.h"
#include "frmMenu.h"
#include "frmOLEDragAndDrop.h"
#include "frmPictures.h"

#include <QApplication>
#include <QDir>
#include <QPalette>
#include <QTest>

#include <functional>
#include <memory>

using QuillonCtl::Quillon;

using WindowMaker = std::function<QWidget *()>;
Q_DECLARE_METATYPE(WindowMaker)

namespace {

/// A dark theme as a desktop hands it over: every role of every group.
QPalette darkPalette()
{
    const QColor window(53, 53, 53);
    const QColor base(35, 35, 35);
    const QColor text(230, 230, 230);
    const QColor disabledText(127, 127, 127);
    QPalette dark(window);
    dark.setColor(QPalette::Window, window);
    dark.setColor(QPalette::WindowText, text);
    dark.setColor(QPalette::Base, base);
    dark.setColor(QPalette::AlternateBase, QColor(66, 66, 66));
    dark.setColor(QPalette::ToolTipBase, QColor(60, 60, 48));
    dark.setColor(QPalette::ToolTipText, QColor(240, 240, 200));
    dark.setColor(QPalette::PlaceholderText, disabledText);
    dark.setColor(QPalette::Text, text);
    dark.setColor(QPalette::Button, window);
    dark.setColor(QPalette::ButtonText, text);
    dark.setColor(QPalette::BrightText, QColor(255, 80, 80));
    dark.setColor(QPalette::Light, QColor(90, 90, 90));
    dark.setColor(QPalette::Midlight, QColor(70, 70, 70));
    dark.setColor(QPalette::Mid, QColor(40, 40, 40));
    dark.setColor(QPalette::Dark, QColor(30, 30, 30));
    dark.setColor(QPalette::Shadow, QColor(10, 10, 10));
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, Qt::black);
    dark.setColor(QPalette::Link, QColor(100, 170, 255));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(QPalette::Disabled, role, disabledText);
    return dark;
}

QImage grabOf(QWidget *widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

/// Shows a window as the user sees it: exposed and active, so that its
/// colours are those of the active group.
bool showActive(QWidget *window)
{
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        return false;
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

/// The image after the events of the switch are delivered; a cache left
/// stale shows up in the paint that follows.
QImage settledGrabOf(QWidget *window)
{
    QCoreApplication::processEvents();
    return grabOf(window);
}

/// Pixels within `tolerance` of `colour` on every channel; text may be
/// smoothed, so its pixels are near the text colour rather than on it.
int pixelsOf(const QImage &image, QRgb color, int tolerance = 0)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = line[x];
            count += qAbs(qRed(p) - qRed(color)) <= tolerance && qAbs(qGreen(p) - qGreen(color)) <= tolerance
                    && qAbs(qBlue(p) - qBlue(color)) <= tolerance
                ? 1
                : 0;
        }
    }
    return count;
}

QString artifactsFolder()
{
    QString folder = qEnvironmentVariable("QUILLON_ARTIFACTS");
    if (folder.isEmpty())
        folder = QStringLiteral(QUILLON_DEFAULT_ARTIFACTS);
    return QDir(folder).filePath(QStringLiteral("screenshots"));
}

/// Puts the application palette back however a test ends.
struct PaletteRestorer
{
    PaletteRestorer()
        : saved(QApplication::palette())
    {
    }
    ~PaletteRestorer() { QApplication::setPalette(saved); }
    QPalette saved;
};

} // namespace

class tst_PaletteChange : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void everyWindowFollowsTheTheme_data();
    void everyWindowFollowsTheTheme();
    void buttonFaceAndCaptionTakeTheNewColors();
};

void tst_PaletteChange::initTestCase()
{
    GuardedApplication::installProgramLook();
    // A blinking caret would make two paints of a focused text box differ.
    QApplication::setCursorFlashTime(0);
}

void tst_PaletteChange::everyWindowFollowsTheTheme_data()
{
    QTest::addColumn<WindowMaker>("make");
    QTest::addColumn<QString>("name");
    QTest::newRow("main window") << WindowMaker([] { return new frmMenu; }) << QStringLiteral("frmMenu");
    QTest::newRow("General") << WindowMaker([] { return new frmGeneral; }) << QStringLiteral("frmGeneral");
    QTest::newRow("Effects") << WindowMaker([] { return new frmEffects; }) << QStringLiteral("frmEffects");
    QTest::newRow("Drop-down") << WindowMaker([] { return new frmDropDown; }) << QStringLiteral("frmDropDown");
    QTest::newRow("Colours") << WindowMaker([] { return new frmColors; }) << QStringLiteral("frmColors");
    QTest::newRow("Pictures") << WindowMaker([] { return new frmPictures; }) << QStringLiteral("frmPictures");
    QTest::newRow("Drag and drop") << WindowMaker([] { return new frmOLEDragAndDrop; })
                                   << QStringLiteral("frmOLEDragAndDrop");
    QTest::newRow("About box") << WindowMaker([] { return new QuillonCtl::AboutDialog; })
                               << QStringLiteral("AboutDialog");
}

void tst_PaletteChange::everyWindowFollowsTheTheme()
{
    QFETCH(WindowMaker, make);
    QFETCH(QString, name);

    const PaletteRestorer restorer;
    const QPalette light = QApplication::palette();
    const QPalette dark = darkPalette();

    // Switched while the window is open...
    std::unique_ptr<QWidget> window(make());
    QVERIFY(showActive(window.get()));
    const QImage lightBefore = settledGrabOf(window.get());
    QApplication::setPalette(dark);
    const QImage switched = settledGrabOf(window.get());
    QApplication::setPalette(light);
    const QImage lightAgain = settledGrabOf(window.get());
    window.reset();

    // ...the window looks exactly as one opened under the dark palette.
    QApplication::setPalette(dark);
    std::unique_ptr<QWidget> fresh(make());
    QVERIFY(showActive(fresh.get()));
    const QImage openedDark = settledGrabOf(fresh.get());
    fresh.reset();

    const QString folder = artifactsFolder();
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(switched.save(QDir(folder).filePath(QStringLiteral("dark-%1.png").arg(name))));

    if (switched != openedDark)
        openedDark.save(QDir(folder).filePath(QStringLiteral("dark-%1-opened.png").arg(name)));
    QVERIFY2(switched != lightBefore, "the dark palette changed nothing");
    QVERIFY2(switched == openedDark, qPrintable(QStringLiteral("%1 switched to dark differs from one opened dark; "
                                                               "both written to %2")
                                                    .arg(name, folder)));
    // And back: nothing keeps the dark colours either.
    QVERIFY(lightAgain == lightBefore);
}

void tst_PaletteChange::buttonFaceAndCaptionTakeTheNewColors()
{
    const PaletteRestorer restorer;
    const QPalette dark = darkPalette();
    const QRgb lightFace = QApplication::palette().color(QPalette::Button).rgb();
    const QRgb lightCaption = QApplication::palette().color(QPalette::ButtonText).rgb();
    const QRgb darkFace = dark.color(QPalette::Button).rgb();
    const QRgb darkCaption = dark.color(QPalette::ButtonText).rgb();

    frmGeneral window;
    QVERIFY(showActive(&window));
    Quillon *button = window.qlnxDemo();
    // The button starts in its system colours: the face and the caption.
    QCOMPARE(quint32(button->backColor()), quint32(OleColor::ButtonFace));
    QCOMPARE(quint32(button->foreColor()), quint32(OleColor::ButtonText));
    const QImage before = grabOf(button);
    QVERIFY(pixelsOf(before, lightFace) > 0);
    QVERIFY(pixelsOf(before, lightCaption, 40) > 20);

    QApplication::setPalette(dark);
    QCoreApplication::processEvents();
    const QImage after = grabOf(button);
    const int face = pixelsOf(after, darkFace);
    const int caption = pixelsOf(after, darkCaption, 40);
    // Most of the button is face; the caption's pixels are there too.
    QVERIFY2(face > after.width() * after.height() / 3, qPrintable(QString::number(face)));
    QVERIFY2(caption > 20, qPrintable(QString::number(caption)));
    QCOMPARE(pixelsOf(after, lightFace), 0);
    // Right of the picture (whose own outline is black) only the caption
    // and the face remain.
    const QImage captionSide = after.copy(after.width() / 4, 0, after.width() - after.width() / 4, after.height());
    QVERIFY(pixelsOf(captionSide, darkCaption, 40) > 20);
    QCOMPARE(pixelsOf(captionSide, lightCaption, 5), 0);
    // The middle of the face is face-coloured, away from the caption.
    QCOMPARE(after.pixel(4, after.height() / 2) & 0xffffff, darkFace & 0xffffff);
}

QTEST_MAIN(tst_PaletteChange)
#include "tst_PaletteChange.moc"
