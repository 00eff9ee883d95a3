// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "AccessibilityAudit.h"
#include "GuardedApplication.h"
#include "OleColor.h"
#include "PropertyAccess.h"
#include "Quillon.h"
#include "TitledFrame.h"
#include "frmColors.h"
#include "frmMenu.h"
#include "pucColorButton.h"
#include "pucLogoPane.h"
#include "pucTextTip.h"
#include "WindowChecks.h"

#include <QApplication>
#include <QColorDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>

using QuillonCtl::Quillon;

namespace {

const QString DemoTag =
    QStringLiteral("Change the colors of this demonstration button using the color buttons to the left!");
const QString CloseTag = QStringLiteral("Close this demonstration window");

/// Answers every colour chooser that opens while it lives, as a person
/// would: picks `color` and presses OK, or cancels when `color` is invalid.
class ChooserAnswer : public QObject
{
public:
    // Polls every 10 ms instead of waiting on a signal, because the chooser runs its own modal
    // loop inside the click that opened it, and the timer keeps firing inside that loop.
    explicit ChooserAnswer(QColor color)
        : m_color(color)
    {
        connect(&m_timer, &QTimer::timeout, this, &ChooserAnswer::poll);
        m_timer.start(10);
    }

    // Number of distinct choosers answered. The tests expect exactly 1 per click, so 0 means no
    // chooser opened.
    int opened = 0;

private:
    void poll()
    {
        // Only the active modal widget is examined, and only when it is a QColorDialog; any other
        // modal box is left alone.
        auto *dialog = qobject_cast<QColorDialog *>(QApplication::activeModalWidget());
        // The m_answered check stops one dialog from being answered twice in the ticks between
        // accept or reject and its closing.
        if (!dialog || !dialog->isVisible() || dialog == m_answered)
            return;
        m_answered = dialog;
        ++opened;
        // A default-constructed QColor is invalid and stands for the user cancelling.
        if (!m_color.isValid()) {
            dialog->setCurrentColor(QColor(1, 2, 3)); // tried, then thought better of
            dialog->reject();
            return;
        }
        dialog->setCurrentColor(m_color);
        dialog->accept();
    }

    QColor m_color;
    // A QPointer becomes null once its dialog is destroyed, so a later dialog is not mistaken for
    // the one already answered.
    QPointer<QColorDialog> m_answered;
    // The timer is a member, so polling stops when the ChooserAnswer goes out of scope after the
    // click.
    QTimer m_timer;
};

/// Keeps focus events from a control, as when its window never becomes
/// the active one.
class FocusInBlocker : public QObject
{
public:
    // Counts the FocusIn events swallowed. A window that never became active may leave this at 0.
    int blocked = 0;

protected:
    // Returning true swallows FocusIn, so the control never sees it. Every other event goes to the
    // base filter.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn) {
            ++blocked;
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

QImage shot(QWidget *widget)
{
    // Grabbing as RGB32 makes every pixel opaque, so comparing with opaque QColors matches on red,
    // green and blue alone.
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

int pixelsOf(const QImage &image, QColor color)
{
    // Only exact matches count. A blended edge pixel in a nearby shade is not counted, and an
    // empty image gives 0.
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == color ? 1 : 0;
    }
    return count;
}

} // namespace

// Each test function gets its own frmColors from init(), shown and active, and cleanup() deletes
// it, so no state carries from one test to the next.
class tst_frmColors : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void windowConventions();
    void placement_data();
    void placement();
    void rows_data();
    void rows();
    void demonstrationButtonsDifferOnlyInBorderStyle();
    void closeButtonAndTips();
    void everyInteractiveElementIsNamed();

    void tipShowsTheFirstColorButtonsTagAtOpening();
    void tabWalksTheOrderAndTheTipFollows();

    void pickSetsThePropertyOnAllThree_data();
    void pickSetsThePropertyOnAllThree();
    void pickedBackColorFillsTheFaces();
    void pickedMaskColorUncoversTheMagentaGround();
    void cancelLeavesEverythingAsItWas();

    void closeButtonClosesTheWindow_data();
    void closeButtonClosesTheWindow();
    void eachOpeningFromTheMainWindowStartsAfresh();

private:
    QList<QImage> instanceShots() const;

    frmColors *m_window = nullptr;
};

void tst_frmColors::initTestCase()
{
    // Runs once, before any window is built.
    GuardedApplication::installProgramLook();
}

void tst_frmColors::init()
{
    m_window = new frmColors;
    // Fails the test function at once if the window cannot be shown active; the focus and tab
    // tests depend on it being active.
    QVERIFY(WindowChecks::showActive(m_window));
}

void tst_frmColors::cleanup()
{
    delete m_window;
    m_window = nullptr;
}

QList<QImage> tst_frmColors::instanceShots() const
{
    QList<QImage> shots;
    // Produces one image per demonstration button in index order, so lists taken before and after
    // an action compare element by element.
    for (int i = 0; i < frmColors::DemoCount; ++i)
        shots.append(shot(m_window->qlnxDemo(i)));
    return shots;
}

void tst_frmColors::windowConventions()
{
    WindowChecks::fixedDialogFrame(m_window, QStringLiteral("frmColors"), QStringLiteral("Colors Demonstration"),
                                   QSize(457, 499));

    pucLogoPane *logo = m_window->logoPane();
    // The logo spans the full 457-pixel width at the very top.
    QCOMPARE(logo->geometry(), QRect(0, 0, 457, 52));
    QCOMPARE(logo->align(), int(pucLogoPane::Top));
    QCOMPARE(logo->picture().pixelSize(), QSize(322, 40));
}

void tst_frmColors::placement_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parentName");
    QTest::addColumn<QRect>("geometry");

    // Twips divided by 15, relative to the parent.
    QTest::newRow("Frame1") << "Frame1" << "frmColors" << QRect(9, 120, 226, 307);
    // Rows sit 30 pixels apart inside Frame1: row 4 is at 21 + 4 × 30 = 141 and row 8 at 261.
    QTest::newRow("btnColor(0)") << "btnColor0" << "Frame1" << QRect(120, 21, 85, 28);
    QTest::newRow("btnColor(4)") << "btnColor4" << "Frame1" << QRect(120, 141, 85, 28);
    QTest::newRow("btnColor(8)") << "btnColor8" << "Frame1" << QRect(120, 261, 85, 28);
    // The demonstration buttons step down by 90 (126, 216, 306). Each is 85 high, which leaves a
    // 5-pixel gap between them.
    QTest::newRow("qlnxDemo(0)") << "qlnxDemo0" << "frmColors" << QRect(246, 126, 199, 85);
    QTest::newRow("qlnxDemo(1)") << "qlnxDemo1" << "frmColors" << QRect(246, 216, 199, 85);
    QTest::newRow("qlnxDemo(2)") << "qlnxDemo2" << "frmColors" << QRect(246, 306, 199, 85);
    QTest::newRow("cmdClose") << "cmdClose" << "frmColors" << QRect(372, 402, 76, 25);
    QTest::newRow("pucSimpleTip1") << "pucSimpleTip1" << "frmColors" << QRect(9, 60, 436, 52);
    QTest::newRow("tipColor") << "tipColor" << "frmColors" << QRect(9, 435, 439, 52);
}

void tst_frmColors::placement()
{
    QFETCH(QString, name);
    QFETCH(QString, parentName);
    QFETCH(QRect, geometry);

    WindowChecks::placed(m_window, name, parentName, geometry);
}

void tst_frmColors::rows_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("tag");

    QTest::newRow("0") << 0 << "AlternateBackColor:" << "AlternateBackColor"
                       << "The AlternateBackColor is used for buttons with either Ellipse or Single borderstyles. "
                          "For Single, it is used as the background for pushed or checked buttons, for Ellipse, it "
                          "is used for the bounding edge.";
    QTest::newRow("1") << 1 << "BackColor:" << "BackColor"
                       << "This color is used to draw the background of the button, unless the conditions are met "
                          "to use AlternativeBackColor";
    QTest::newRow("2") << 2 << "BorderColor:" << "BorderColor"
                       << "When the BorderStyle is set to Single, this color will be used to draw the border";
    QTest::newRow("3") << 3 << "ForeColor:" << "ForeColor" << "This color controls the color of caption text";
    QTest::newRow("4") << 4 << "HighlightColor:" << "HighlightColor" << "This color is used to draw highlighted lines";
    QTest::newRow("5") << 5 << "HighlightDkColor:" << "HighlightDkColor"
                       << "This color is used to draw darked highlighted lines";
    QTest::newRow("6") << 6 << "MaskColor:" << "MaskColor" << "This color is used to create transparent bitmaps";
    QTest::newRow("7") << 7 << "ShadowColor:" << "ShadowColor" << "This color is used to draw shadowed lines";
    QTest::newRow("8") << 8 << "ShadowDkColor:" << "ShadowDkColor"
                       << "This color is used to draw darker shadows lines and also the defaut rectangle";
}

void tst_frmColors::rows()
{
    QFETCH(int, index);
    QFETCH(QString, caption);
    QFETCH(QString, property);
    QFETCH(QString, tag);

    QLabel *label = m_window->lblHdr(index);
    pucColorButton *button = m_window->btnColor(index);
    QCOMPARE(label->text(), caption);
    // Labels step down 30 pixels per row; for example, index 3 sits at (18, 27 + 90) = (18, 117).
    QCOMPARE(label->pos(), QPoint(18, 27 + 30 * index));
    // The buddy links each label to its button. The next check expects the label's caption to be
    // the button's accessible name as well.
    QCOMPARE(label->buddy(), button);
    QCOMPARE(button->accessibleName(), caption);
    // rowProperty maps a row index to the name of the Quillon property that row edits; the pick
    // tests read values back through it.
    QCOMPARE(frmColors::rowProperty(index), property);
    QCOMPARE(DemoWindow::tagOf(button), tag);

    // Loaded from qlnxDemo(0), as the value the control reports.
    const auto loaded = QuillonCtl::propertyByName(m_window->qlnxDemo(0), property).value<OleColor::Value>();
    // The value is read by property name and compared as a raw OLE colour value, before any
    // conversion to QColor.
    QCOMPARE(button->color(), loaded);
    // The swatch shows it, system colours translated through the palette.
    QCOMPARE(shot(button).pixelColor(42, 14), OleColor::toQColor(loaded, button->palette()));
}

void tst_frmColors::demonstrationButtonsDifferOnlyInBorderStyle()
{
    // The lines of the caption are separated by carriage returns.
    const QString caption = QStringLiteral("Quillix\rColors\rDemonstration");
    // Indexed by demonstration button: 0 is Standard, 1 is Single and 2 is Ellipse.
    const std::array<Quillon::BorderStyleConstants, 3> styles = {Quillon::qlxbyStandard, Quillon::qlxbySingle,
                                                                  Quillon::qlxbyEllipse};
    for (int i = 0; i < frmColors::DemoCount; ++i) {
        Quillon *button = m_window->qlnxDemo(i);
        QCOMPARE(button->caption(), caption);
        QCOMPARE(button->borderStyle(), styles[size_t(i)]);
        QCOMPARE(button->focusStyle(), Quillon::qlxfsAroundText);
        QCOMPARE(button->pictureAlignment(), Quillon::qlxaxCenterLeft);
        QCOMPARE(button->alternateBackColor(), OleColor::Value(0x80000001));
        QCOMPARE(DemoWindow::tagOf(button), DemoTag);
        // A bitmap, so that MaskColor acts on it; one picture for all three.
        QCOMPARE(button->picture().kind(), ::Picture::Kind::Bitmap);
        QCOMPARE(button->picture().pixelSize(), QSize(16, 16));
        // The picture is compared with qlnxDemo(0)'s; for i equal to 0 this compares the picture
        // with itself.
        QCOMPARE(button->picture(), m_window->qlnxDemo(0)->picture());
        QVERIFY(!button->dropDownPicture().isNull());
    }
    // The picture's ground is magenta, hidden by the default MaskColor.
    const QImage picture = m_window->qlnxDemo(0)->picture().image();
    // Pixel (0, 0) belongs to the picture's ground.
    QCOMPARE(picture.pixelColor(0, 0), QColor(255, 0, 255));
    QCOMPARE(m_window->qlnxDemo(0)->maskColor(), OleColor::rgb(255, 0, 255));
    // With the mask colour equal to the ground, no magenta should reach the screen in any of the
    // three grabs.
    for (const QImage &image : instanceShots())
        QCOMPARE(pixelsOf(image, QColor(255, 0, 255)), 0);
}

void tst_frmColors::closeButtonAndTips()
{
    Quillon *close = m_window->cmdClose();
    // The ampersand makes L the access key; closeButtonClosesTheWindow presses it as Alt+L.
    QCOMPARE(close->caption(), QStringLiteral("C&lose"));
    QCOMPARE(close->captionOffsetX(), qint16(8));
    QCOMPARE(close->pictureAlignment(), Quillon::qlxaxCenterLeft);
    QCOMPARE(close->picture().pixelSize(), QSize(16, 16));
    QCOMPARE(DemoWindow::tagOf(close), CloseTag);
    QCOMPARE(m_window->pucSimpleTip1()->text(),
             QStringLiteral("Each color used by the Quillon control can be customised to suit your needs, as this "
                            "demonstration shows."));
    auto *frame = m_window->findChild<QGroupBox *>(QStringLiteral("Frame1"));
    QVERIFY(frame);
    QCOMPARE(frame->title(), QStringLiteral("Color Properties:"));
    // The title font is read through TitledFrame. It must be bold, while the row labels' font is
    // not.
    QVERIFY(qobject_cast<TitledFrame *>(frame)->titleFont().bold());
    QVERIFY(!m_window->lblHdr(0)->font().bold());
}

void tst_frmColors::everyInteractiveElementIsNamed()
{
    const QStringList unnamed = AccessibilityAudit::unnamedInteractiveElements(m_window);
    // An empty list passes. Otherwise the failure message lists the unnamed elements, one per
    // line.
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1Char('\n'))));
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(m_window->btnColor(2));
    QVERIFY(face);
    QCOMPARE(face->role(), QAccessible::PushButton);
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("BorderColor:"));
    // The button's Tag doubles as its accessible description.
    QCOMPARE(face->text(QAccessible::Description), DemoWindow::tagOf(m_window->btnColor(2)));
}

void tst_frmColors::tipShowsTheFirstColorButtonsTagAtOpening()
{
    // Before any focus event has arrived, and after.
    QCOMPARE(m_window->tipColor()->text(), DemoWindow::tagOf(m_window->btnColor(0)));
    // btnColor(0) is the first focus stop when the window opens.
    QCOMPARE(m_window->focusWidget(), m_window->btnColor(0));
    // QTRY is needed because the focus flag arrives with the focus event, after the window is
    // activated.
    QTRY_VERIFY(m_window->btnColor(0)->hasFocusFlag());
    QCOMPARE(m_window->tipColor()->text(), DemoWindow::tagOf(m_window->btnColor(0)));

    // Without a window manager the window may never be activated, and no
    // focus event arrive; the tip shows the Tag all the same.
    frmColors inactive;
    FocusInBlocker blocker;
    // The filter is installed before show(), so even the first FocusIn never reaches the button.
    inactive.btnColor(0)->installEventFilter(&blocker);
    inactive.show();
    QVERIFY(QTest::qWaitForWindowExposed(&inactive));
    QCOMPARE(inactive.focusWidget(), inactive.btnColor(0));
    // Either the filter swallowed a focus-in or the window never became active; both give the case
    // of no focus event arriving.
    QVERIFY(blocker.blocked > 0 || !inactive.isActiveWindow());
    QCOMPARE(inactive.tipColor()->text(), DemoWindow::tagOf(inactive.btnColor(0)));
}

void tst_frmColors::tabWalksTheOrderAndTheTipFollows()
{
    // Waits for focus to settle on btnColor(0), so the first Tab moves to btnColor(1).
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(m_window->btnColor(0)));
    QStringList expected;
    QStringList expectedTips;
    // The expected walk is the colour buttons after the first, then every demonstration button,
    // then cmdClose, each paired with the tip it should show.
    for (int i = 1; i < frmColors::RowCount; ++i) {
        expected.append(QStringLiteral("btnColor%1").arg(i));
        expectedTips.append(DemoWindow::tagOf(m_window->btnColor(i)));
    }
    for (int i = 0; i < frmColors::DemoCount; ++i) {
        expected.append(QStringLiteral("qlnxDemo%1").arg(i));
        expectedTips.append(DemoTag);
    }
    expected.append(QStringLiteral("cmdClose"));
    expectedTips.append(CloseTag);

    QStringList stops;
    QStringList tips;
    // 40 presses is a cap: a tab order that never returns to btnColor0 ends the loop, and the
    // comparison below then fails instead of hanging.
    for (int i = 0; i < 40; ++i) {
        WindowChecks::pressTab();
        const QString name = QApplication::focusWidget()->objectName();
        // The loop stops on wrapping round to btnColor0, which is not recorded.
        if (name == QStringLiteral("btnColor0"))
            break;
        stops.append(name);
        // The tip is read straight after each Tab without waiting, so it has to change as the
        // focus moves.
        tips.append(m_window->tipColor()->text());
    }
    QCOMPARE(stops, expected);
    QCOMPARE(tips, expectedTips);
    // Round again to the first colour button, whose Tag comes back.
    QCOMPARE(m_window->tipColor()->text(), DemoWindow::tagOf(m_window->btnColor(0)));
}

void tst_frmColors::pickSetsThePropertyOnAllThree_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QColor>("picked");
    // One colour per row, in row order. BackColor (row 1) gets 0x123456, the colour the face-fill
    // test looks for.
    const QList<QColor> colors = {Qt::red, QColor(0x12, 0x34, 0x56), Qt::blue, Qt::green, Qt::yellow,
                                  Qt::cyan, QColor(0x20, 0x40, 0x60), Qt::darkRed, Qt::darkGreen};
    for (int i = 0; i < frmColors::RowCount; ++i)
        QTest::newRow(qPrintable(frmColors::rowProperty(i))) << i << colors.at(i);
}

void tst_frmColors::pickSetsThePropertyOnAllThree()
{
    QFETCH(int, index);
    QFETCH(QColor, picked);

    // The pick is converted to OLE form to match what the swatch and the controls report.
    const OleColor::Value value = OleColor::fromQColor(picked);
    const QString property = frmColors::rowProperty(index);
    // Every other property as it was before the pick.
    auto otherValues = [this, &property] {
        QStringList values;
        for (int i = 0; i < frmColors::DemoCount; ++i) {
            for (int row = 0; row < frmColors::RowCount; ++row) {
                if (frmColors::rowProperty(row) != property)
                    values.append(QuillonCtl::propertyByName(m_window->qlnxDemo(i), frmColors::rowProperty(row)).toString());
            }
        }
        return values;
    };
    const QStringList othersBefore = otherValues();

    // The answerer has to exist before the click, because the click blocks in the chooser's modal
    // loop until the answer's timer closes the chooser.
    ChooserAnswer answer(picked);
    QTest::mouseClick(m_window->btnColor(index), Qt::LeftButton);
    QCOMPARE(answer.opened, 1);
    QCOMPARE(m_window->btnColor(index)->color(), value);
    for (int i = 0; i < frmColors::DemoCount; ++i)
        QCOMPARE(QuillonCtl::propertyByName(m_window->qlnxDemo(i), property).value<OleColor::Value>(), value);
    // The pick changes its own property and nothing else.
    QCOMPARE(otherValues(), othersBefore);
}

void tst_frmColors::pickedBackColorFillsTheFaces()
{
    const QColor picked(0x12, 0x34, 0x56);
    // The colour must be absent beforehand, so any pixels of it afterwards come from the pick.
    for (const QImage &image : instanceShots())
        QCOMPARE(pixelsOf(image, picked), 0);
    ChooserAnswer answer(picked);
    QTest::mouseClick(m_window->btnColor(1), Qt::LeftButton);
    QCOMPARE(answer.opened, 1);
    // Most of each face, whatever the border style.
    for (const QImage &image : instanceShots())
        QVERIFY2(pixelsOf(image, picked) > image.width() * image.height() / 3, qPrintable(QString::number(pixelsOf(image, picked))));
}

void tst_frmColors::pickedMaskColorUncoversTheMagentaGround()
{
    // As at opening, the default mask hides the magenta ground.
    for (const QImage &image : instanceShots())
        QCOMPARE(pixelsOf(image, QColor(255, 0, 255)), 0);
    // Any colour other than magenta turns masking off for the ground.
    ChooserAnswer answer(QColor(0x12, 0x34, 0x56));
    QTest::mouseClick(m_window->btnColor(6), Qt::LeftButton);
    QCOMPARE(answer.opened, 1);
    // The picture's ground is no longer transparent: it shows in all three.
    for (const QImage &image : instanceShots())
        QVERIFY(pixelsOf(image, QColor(255, 0, 255)) >= 16);
}

void tst_frmColors::cancelLeavesEverythingAsItWas()
{
    const QList<QImage> before = instanceShots();
    QList<OleColor::Value> colors;
    for (int i = 0; i < frmColors::RowCount; ++i)
        colors.append(m_window->btnColor(i)->color());

    for (int i = 0; i < frmColors::RowCount; ++i) {
        // Braces avoid the vexing parse: "answer(QColor())" would declare a function. A new
        // answerer per row counts only its own chooser.
        ChooserAnswer answer{QColor()};
        QTest::mouseClick(m_window->btnColor(i), Qt::LeftButton);
        QCOMPARE(answer.opened, 1);
    }
    // QImage equality compares pixels, so a cancelled pick must leave every grab identical.
    QCOMPARE(instanceShots(), before);
    for (int i = 0; i < frmColors::RowCount; ++i)
        QCOMPARE(m_window->btnColor(i)->color(), colors.at(i));
}

void tst_frmColors::closeButtonClosesTheWindow_data()
{
    QTest::addColumn<bool>("byAccessKey");
    QTest::newRow("click") << false;
    QTest::newRow("Alt+L") << true;
}

void tst_frmColors::closeButtonClosesTheWindow()
{
    QFETCH(bool, byAccessKey);
    // The Alt+L access key only reaches the window while it is active, so this waits for that
    // first.
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(m_window));
    if (byAccessKey)
        QTest::keyClick(m_window->btnColor(3), Qt::Key_L, Qt::AltModifier);
    else
        QTest::mouseClick(m_window->cmdClose(), Qt::LeftButton);
    QTRY_VERIFY(!m_window->isVisible());
}

void tst_frmColors::eachOpeningFromTheMainWindowStartsAfresh()
{
    frmMenu menu;
    menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));

    // Runs inside each opening's modal loop: looks at the window, picks a
    // BackColor, and leaves by Close.
    struct Visit
    {
        OleColor::Value swatch = 0;
        OleColor::Value backColor = 0;
        QString tip;
        bool blockedMenu = false;
        // The QPointer turns null when the window is deleted; the checks below use this to see
        // that closing destroyed it.
        QPointer<frmColors> window;
    };
    QList<Visit> visits;
    auto useTheWindow = [&] {
        // The single shot is queued before cmdDemo_Click, so it runs inside the modal loop that
        // call enters and finds the window as the active modal widget.
        QTimer::singleShot(0, &menu, [&] {
            Visit visit;
            // If the active modal widget is not a frmColors, the visit keeps its defaults, and the
            // checks below fail.
            visit.window = qobject_cast<frmColors *>(QApplication::activeModalWidget());
            if (visit.window) {
                frmColors *window = visit.window;
                visit.blockedMenu = window->isModal();
                visit.swatch = window->btnColor(1)->color();
                visit.backColor = window->qlnxDemo(2)->backColor();
                visit.tip = window->tipColor()->text();
                // Picks red for BackColor, so that a second opening still showing red would mean
                // state had carried over.
                ChooserAnswer answer(Qt::red);
                QTest::mouseClick(window->btnColor(1), Qt::LeftButton);
                QTest::mouseClick(window->cmdClose(), Qt::LeftButton);
            }
            visits.append(visit);
            // Never leave a modal loop running, whatever went wrong above.
            if (QWidget *modal = QApplication::activeModalWidget())
                modal->close();
        });
    };

    // There are two openings: the second must not see the first one's pick.
    for (int opening = 0; opening < 2; ++opening) {
        useTheWindow();
        // Returns only once the visit has closed the modal window, so each visit completes before
        // the next is queued.
        menu.cmdDemo_Click(2);
    }

    QCOMPARE(visits.size(), 2);
    // A fresh Quillon supplies the design BackColor. The next check ensures red is distinguishable
    // from it.
    const OleColor::Value designBackColor = Quillon().backColor();
    QVERIFY(designBackColor != OleColor::rgb(255, 0, 0));
    for (const Visit &visit : std::as_const(visits)) {
        QVERIFY(visit.blockedMenu);
        QCOMPARE(visit.swatch, designBackColor);
        QCOMPARE(visit.backColor, designBackColor);
        // The tip opens on the AlternateBackColor row's Tag.
        QVERIFY(visit.tip.startsWith(QStringLiteral("The AlternateBackColor")));
        // Destroyed when it closed.
        QVERIFY(visit.window.isNull());
    }
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

QTEST_MAIN(tst_frmColors)
#include "tst_frmColors.moc"
