// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "AccessibilityAudit.h"
#include "GuardedApplication.h"
#include "Quillon.h"
#include "TitledFrame.h"
#include "WindowConventions.h"
#include "frmMenu.h"
#include "pucLogoPane.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QSignalSpy>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <QTimer>

using QuillonCtl::Quillon;

class tst_frmMenu : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void windowConventions();
    void focusStartsOnGeneral();
    void tabVisitsTheButtonsInOrder();
    void buttons_data();
    void buttons();
    void labelsSizeThemselves();
    void secondLabelsGlyphsScaleWithTheScreen();
    void boldCaptionsAreVisiblyBold();
    void buttonCaptionsAreDrawnAlike_data();
    void buttonCaptionsAreDrawnAlike();
    void logoPaneDockedLeft();
    void aboutShowsTheControlsAboutBox();
    void exitAndCloseBoxEndTheWindow_data();
    void exitAndCloseBoxEndTheWindow();
    void unknownIndexDoesNothing();
    void everyInteractiveElementIsNamed();

private:
    frmMenu *m_menu = nullptr;
};

namespace {

/// The mean width of the horizontal runs of dark pixels in a picture of
/// dark text on a light ground: the width of the text's upright strokes.
double strokeWidth(const QImage &picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    qint64 dark = 0;
    qint64 runs = 0;
    for (int y = 0; y < image.height(); ++y) {
        bool inRun = false;
        for (int x = 0; x < image.width(); ++x) {
            const bool isDark = qGray(image.pixel(x, y)) < 128;
            dark += isDark ? 1 : 0;
            runs += isDark && !inRun ? 1 : 0;
            inRun = isDark;
        }
    }
    return runs == 0 ? 0.0 : double(dark) / double(runs);
}

/// `text` as a label in the regular face draws it.
QImage regularText(const QString &text, const QFont &font)
{
    QLabel label(text);
    label.setFont(font);
    label.adjustSize();
    return label.grab().toImage();
}

} // namespace

void tst_frmMenu::initTestCase()
{
    GuardedApplication::installProgramLook();
}

void tst_frmMenu::init()
{
    m_menu = new frmMenu;
    m_menu->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_menu));
    m_menu->activateWindow();
}

void tst_frmMenu::cleanup()
{
    delete m_menu;
    m_menu = nullptr;
}

void tst_frmMenu::windowConventions()
{
    QCOMPARE(m_menu->windowTitle(), QStringLiteral("Quillon 5 Demonstration Program"));
    QCOMPARE(m_menu->size(), QSize(424, 436));
    QCOMPARE(m_menu->minimumSize(), m_menu->maximumSize());
    const Qt::WindowFlags flags = m_menu->windowFlags();
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!m_menu->windowIcon().isNull());
}

void tst_frmMenu::focusStartsOnGeneral()
{
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(m_menu->cmdDemo(1)));
}

void tst_frmMenu::tabVisitsTheButtonsInOrder()
{
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(m_menu->cmdDemo(1)));
    for (int index : {2, 3, 4, 5, 7, 6, 0, 1}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(m_menu->cmdDemo(index)));
    }
}

void tst_frmMenu::buttons_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("General") << 1 << "&General" << QRect(18, 36, 100, 26);
    QTest::newRow("Colors") << 2 << "&Colors" << QRect(18, 75, 100, 26);
    QTest::newRow("Pictures") << 3 << "&Pictures" << QRect(18, 114, 100, 26);
    QTest::newRow("Effects") << 4 << "&Effects" << QRect(18, 153, 100, 26);
    QTest::newRow("Drag and Drop") << 5 << "&Drag and Drop" << QRect(18, 192, 100, 26);
    QTest::newRow("Drop Downs") << 7 << "D&rop Downs" << QRect(18, 231, 100, 26);
    QTest::newRow("About") << 6 << "&About..." << QRect(210, 375, 100, 26);
    QTest::newRow("Exit") << 0 << "E&xit" << QRect(312, 375, 100, 26);
}

void tst_frmMenu::buttons()
{
    QFETCH(int, index);
    QFETCH(QString, caption);
    QFETCH(QRect, geometry);
    Quillon *button = m_menu->cmdDemo(index);
    QCOMPARE(button->caption(), caption);
    QCOMPARE(button->geometry(), geometry);
    QCOMPARE(button->captionOffsetX(), qint16(8));
    QCOMPARE(button->pictureAlignment(), Quillon::qlxaxCenterLeft);
    QVERIFY(!button->picture().isNull());
    QCOMPARE(button->picture().pixelSize(), QSize(16, 16));
    QVERIFY(!button->dropDownPicture().isNull());
    QVERIFY(button->tag().isEmpty());
}

void tst_frmMenu::labelsSizeThemselves()
{
    // Word-wrapping labels keep their width and fit their height.
    QLabel *welcome = m_menu->lblHdr(0);
    QCOMPARE(welcome->x(), 114);
    QCOMPARE(welcome->width(), 298);
    QVERIFY(welcome->font().bold());
    // Two lines: the caption wraps once.
    QVERIFY(welcome->height() >= welcome->fontMetrics().lineSpacing() * 2);
    QCOMPARE(m_menu->lblDemo(3)->width(), 167);
    QCOMPARE(m_menu->lblDemo(0)->pos(), QPoint(126, 36));
    // The label that does not wrap takes the size of its text.
    QLabel *select = m_menu->lblHdr(1);
    QCOMPARE(select->width(), select->sizeHint().width());
}

void tst_frmMenu::secondLabelsGlyphsScaleWithTheScreen()
{
    // A face of bitmaps keeps its glyphs' pixel size at any ratio, spread
    // apart as the layout scales; the label's ink must scale with it.
    QLabel *select = m_menu->lblHdr(1);
    const QImage image = select->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    const QRgb ground = select->palette().color(select->backgroundRole()).rgb();
    int top = image.height();
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if ((image.pixel(x, y) & 0xffffff) != (ground & 0xffffff)) {
                top = qMin(top, y);
                bottom = y;
                break;
            }
        }
    }
    QVERIFY2(bottom >= top, "the label drew no text");
    // From the top of "P" to the foot of "p" is most of a line, in logical
    // pixels, at every ratio.
    const qreal inkHeight = (bottom - top + 1) / ratio;
    const int lineHeight = select->fontMetrics().height();
    QVERIFY2(inkHeight >= 0.6 * lineHeight, qPrintable(QStringLiteral("ink %1 of a %2-pixel line at ratio %3")
                                                           .arg(inkHeight)
                                                           .arg(lineHeight)
                                                           .arg(ratio)));
}

void tst_frmMenu::logoPaneDockedLeft()
{
    pucLogoPane *pane = m_menu->logoPane();
    QCOMPARE(pane->geometry(), QRect(0, 0, 103, 436));
    QCOMPARE(pane->align(), int(pucLogoPane::Left));
    QCOMPARE(pane->picture().pixelSize(), QSize(50, 430));
    QCOMPARE(pane->logoPosition(), QPoint(26, 3));
    QCOMPARE(pane->shadowLine(), QLine(101, -1, 101, 437));
    QCOMPARE(pane->focusPolicy(), Qt::NoFocus);
}

void tst_frmMenu::aboutShowsTheControlsAboutBox()
{
    QString aboutTitle;
    QString aboutText;
    QStringList unnamedInAbout{QStringLiteral("not read")};
    QTimer::singleShot(50, this, [&] {
        QWidget *box = QApplication::activeModalWidget();
        if (!box)
            return;
        unnamedInAbout = AccessibilityAudit::unnamedInteractiveElements(box);
        aboutTitle = box->windowTitle();
        for (QLabel *label : box->findChildren<QLabel *>())
            aboutText += label->text() + u'\n';
        box->close();
    });
    QTest::mouseClick(m_menu->cmdDemo(6), Qt::LeftButton, {}, QPoint(50, 13));
    QVERIFY(aboutTitle.contains(QStringLiteral("Quillon")));
    QVERIFY(aboutText.contains(QStringLiteral("5")));
    QVERIFY2(unnamedInAbout.isEmpty(), qPrintable(unnamedInAbout.join(QLatin1Char('\n'))));
    // The main window is as it was.
    QVERIFY(m_menu->isVisible());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void tst_frmMenu::exitAndCloseBoxEndTheWindow_data()
{
    QTest::addColumn<bool>("byExit");
    QTest::newRow("Exit button") << true;
    QTest::newRow("close box") << false;
}

void tst_frmMenu::exitAndCloseBoxEndTheWindow()
{
    QFETCH(bool, byExit);
    // The main window is the program's only window: closing it is what
    // ends the program (the real program's exit status is checked by the
    // real-window runs).
    QTimer::singleShot(0, m_menu, [this, byExit] {
        if (byExit)
            QTest::mouseClick(m_menu->cmdDemo(0), Qt::LeftButton, {}, QPoint(50, 13));
        else
            m_menu->close();
    });
    // Should the program not end, this ends the wait with another status.
    QTimer giveUp;
    giveUp.setSingleShot(true);
    connect(&giveUp, &QTimer::timeout, this, [] { QCoreApplication::exit(1); });
    giveUp.start(10000);
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(giveUp.isActive());
    QVERIFY(!m_menu->isVisible());
}

void tst_frmMenu::unknownIndexDoesNothing()
{
    m_menu->cmdDemo_Click(8);
    m_menu->cmdDemo_Click(-1);
    QVERIFY(m_menu->isVisible());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void tst_frmMenu::boldCaptionsAreVisiblyBold()
{
    QLabel *welcome = m_menu->lblHdr(0);
    QVERIFY(welcome->font().bold());
    // At ratio 1 the bold face's hand-drawn bitmaps show, half as heavy
    // again as the regular face; at any other ratio the regular outlines
    // are emboldened, a fifth heavier and more (the bold face's own
    // outlines would be no heavier at all).
    const double heavier = m_menu->devicePixelRatioF() == 1.0 ? 1.5 : 1.2;
    const double regular = strokeWidth(regularText(welcome->text(), WindowConventions::tahoma()));
    const double bold = strokeWidth(welcome->grab().toImage());
    QVERIFY2(bold >= heavier * regular, qPrintable(QStringLiteral("welcome strokes %1 px, regular %2 px").arg(bold).arg(regular)));

    auto *frame = m_menu->findChild<TitledFrame *>();
    QVERIFY(frame);
    QStyleOptionGroupBox option;
    option.initFrom(frame);
    option.fontMetrics = QFontMetrics(frame->titleFont(), frame);
    option.text = frame->title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    option.textAlignment = frame->alignment();
    const QRect captionArea = frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
    const QImage caption = frame->grab(captionArea).toImage();
    const double captionBold = strokeWidth(caption);
    const double captionRegular = strokeWidth(regularText(frame->title(), WindowConventions::tahoma()));
    QVERIFY2(captionBold >= heavier * captionRegular,
             qPrintable(QStringLiteral("frame caption strokes %1 px, regular %2 px").arg(captionBold).arg(captionRegular)));
}

void tst_frmMenu::buttonCaptionsAreDrawnAlike_data()
{
    QTest::addColumn<int>("index");
    for (int index : {1, 2, 3, 4, 5, 7, 6, 0})
        QTest::addRow("cmdDemo(%d)", index) << index;
}

void tst_frmMenu::buttonCaptionsAreDrawnAlike()
{
    // The six buttons in the frame and the two below it draw their captions
    // in one face and with the same smoothing: the frame's bold title does
    // not reach the buttons inside it. Smoothed text has ink between the
    // text's colour and the face's; text drawn without it has none.
    QFETCH(int, index);
    Quillon *button = m_menu->cmdDemo(index);
    QCOMPARE(QFontInfo(button->font()).family(), QFontInfo(m_menu->cmdDemo(6)->font()).family());
    QVERIFY(!button->font().bold());
    // Right of the picture and inside the bevel: the caption alone.
    const QImage image = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal ratio = image.devicePixelRatio();
    const QRect caption = QRect(QPoint(int(32 * ratio), int(4 * ratio)),
                                QPoint(int((button->width() - 5) * ratio), int((button->height() - 5) * ratio)));
    int dark = 0;
    int halfTones = 0;
    for (int y = caption.top(); y <= caption.bottom(); ++y) {
        for (int x = caption.left(); x <= caption.right(); ++x) {
            const int grey = qGray(image.pixel(x, y));
            dark += grey < 64 ? 1 : 0;
            halfTones += grey >= 64 && grey < 192 ? 1 : 0;
        }
    }
    QVERIFY2(dark > 0, "no caption drawn");
    QVERIFY2(halfTones * 4 >= dark, qPrintable(QStringLiteral("%1 dark pixels, %2 half tones").arg(dark).arg(halfTones)));
}

void tst_frmMenu::everyInteractiveElementIsNamed()
{
    const QStringList unnamed = AccessibilityAudit::unnamedInteractiveElements(m_menu);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1Char('\n'))));
}

QTEST_MAIN(tst_frmMenu)
#include "tst_frmMenu.moc"
