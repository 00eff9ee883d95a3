// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "AccessibilityAudit.h"
#include "GuardedApplication.h"
#include "ModalCloser.h"
#include "OleColor.h"
#include "Quillon.h"
#include "SharedFont.h"
#include "TitledFrame.h"
#include "frmEffects.h"
#include "frmMenu.h"
#include "pucLogoPane.h"
#include "pucTextTip.h"
#include "WindowChecks.h"

#include <QApplication>
#include <QGroupBox>
#include <QPointer>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using QuillonCtl::Quillon;

/// What the demonstration button shows: its colours, border and underline.
struct Look
{
    OleColor::Value foreColor;
    OleColor::Value backColor;
    Quillon::BorderStyleConstants borderStyle;
    bool underline;

    // Reads the four properties from a live button. Comparing against Look::of on a
    // default-constructed Quillon gives the designed look. The underline comes from the button's
    // shared font, so a change made through sharedFont() shows up here.
    static Look of(const Quillon *button)
    {
        return {button->foreColor(), button->backColor(), button->borderStyle(), button->sharedFont()->Underline()};
    }
    // The defaulted comparison checks all four fields member by member, so QCOMPARE can take two
    // Looks directly.
    bool operator==(const Look &) const = default;
};
// Registering the type lets Look serve as a data column in addColumn<Look> and be read back with
// QFETCH.
Q_DECLARE_METATYPE(Look)

namespace QTest {
// QCOMPARE calls this on a mismatch to print both sides. Colours print in hex, the border as its
// integer and underline as true or false. The qstrdup buffer is freed by QTest.
template<>
char *toString(const Look &look)
{
    return qstrdup(QStringLiteral("fore %1, back %2, border %3, underline %4")
                       .arg(look.foreColor, 0, 16)
                       .arg(look.backColor, 0, 16)
                       .arg(int(look.borderStyle))
                       .arg(look.underline)
                       .toLatin1()
                       .constData());
}
} // namespace QTest

class tst_frmEffects : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void windowConventions();
    void placement_data();
    void placement();
    void designStates();
    void focusStartsOnTheFirstOptionAndTabFollowsTheTable();
    void everyInteractiveElementIsNamed();

    void enterAndExitByMode_data();
    void enterAndExitByMode();
    void enterAndExitShowOnTheButton();
    void optionButtonsSetBorderAndFaceAtOnce_data();
    void optionButtonsSetBorderAndFaceAtOnce();
    void checkingAnOptionByCodeRunsNoHandler();
    void arrowKeysAloneChangeTheMode();
    void modeChangedUnderThePointerCarriesOver();

    void closeButtonAndItsAccessKeyCloseTheWindow_data();
    void closeButtonAndItsAccessKeyCloseTheWindow();
    void eachOpeningFromTheMainWindowStartsInModeZero();

private:
    /// Real pointer moves: onto the middle of the button, and off it onto
    /// the window's frame area; each waits for the control's event.
    void pointerOnto();
    void pointerOff();

    // Created in init and deleted in cleanup, so each test starts with a fresh window. A test that
    // deletes it early must reset it to null so cleanup's delete does nothing.
    frmEffects *m_window = nullptr;
};

void tst_frmEffects::initTestCase()
{
    // Runs once, before the first test and before init builds any window.
    GuardedApplication::installProgramLook();
}

void tst_frmEffects::init()
{
    m_window = new frmEffects;
    // showActive returns whether the window came up. QTRY_VERIFY then waits for activation,
    // because the key and focus tests need the window to hold the keyboard.
    QVERIFY(WindowChecks::showActive(m_window));
    QTRY_VERIFY(m_window->isActiveWindow());
    // The pointer starts away from the demonstration button.
    QTest::mouseMove(m_window, QPoint(20, 200));
}

void tst_frmEffects::cleanup()
{
    delete m_window;
    m_window = nullptr;
}

void tst_frmEffects::pointerOnto()
{
    // The spy is attached before the move so the event cannot be missed. QTRY_COMPARE waits until
    // exactly one MouseEnter has arrived and fails on timeout.
    Quillon *demo = m_window->qlnxDemo();
    QSignalSpy entered(demo, &Quillon::MouseEnter);
    QTest::mouseMove(demo, demo->rect().center());
    QTRY_COMPARE(entered.count(), 1);
}

void tst_frmEffects::pointerOff()
{
    // At (20, 265) the pointer is left of qlnxDemo, which starts at x 258, and left of cmdClose at
    // x 327. It is also below Frame1, whose bottom is 138 + 109 = 247, so it rests on no child.
    QSignalSpy left(m_window->qlnxDemo(), &Quillon::MouseExit);
    // Inside the window, left of the button, below the option frame.
    QTest::mouseMove(m_window, QPoint(20, 265));
    QTRY_COMPARE(left.count(), 1);
}

void tst_frmEffects::windowConventions()
{
    // Checks object name, caption and the fixed 412 by 290 client size in one call.
    WindowChecks::fixedDialogFrame(m_window, QStringLiteral("frmEffects"), QStringLiteral("Effects Demonstration"),
                                   QSize(412, 290));

    pucLogoPane *logo = m_window->logoPane();
    QCOMPARE(logo->objectName(), QStringLiteral("LogoPane1"));
    // The logo spans the full 412-pixel width at the top and is 52 pixels tall.
    QCOMPARE(logo->geometry(), QRect(0, 0, 412, 52));
    QCOMPARE(logo->align(), int(pucLogoPane::Top));
    QCOMPARE(logo->picture().pixelSize(), QSize(322, 40));
}

void tst_frmEffects::placement_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parentName");
    QTest::addColumn<QRect>("geometry");

    // Twips divided by 15, relative to the parent.
    QTest::newRow("pucSimpleTip1") << "pucSimpleTip1" << "frmEffects" << QRect(9, 63, 394, 67);
    // For example, 9 is 135 twips and 138 is 2070 twips. The three option rows below are relative
    // to Frame1, not to the window.
    QTest::newRow("Frame1") << "Frame1" << "frmEffects" << QRect(9, 138, 241, 109);
    QTest::newRow("optDemo(0)") << "optDemo0" << "Frame1" << QRect(24, 27, 130, 16);
    QTest::newRow("optDemo(1)") << "optDemo1" << "Frame1" << QRect(24, 48, 130, 16);
    QTest::newRow("optDemo(2)") << "optDemo2" << "Frame1" << QRect(24, 69, 130, 16);
    QTest::newRow("qlnxDemo") << "qlnxDemo" << "frmEffects" << QRect(258, 144, 145, 103);
    QTest::newRow("cmdClose") << "cmdClose" << "frmEffects" << QRect(327, 255, 76, 25);
}

void tst_frmEffects::placement()
{
    QFETCH(QString, name);
    QFETCH(QString, parentName);
    QFETCH(QRect, geometry);

    // Looks up the child by object name, then checks its parent's name and its geometry.
    WindowChecks::placed(m_window, name, parentName, geometry);
}

void tst_frmEffects::designStates()
{
    // At opening the mode is 0 and only the first option is checked.
    QCOMPARE(m_window->effectMode(), qint16(0));
    QVERIFY(m_window->optDemo(0)->isChecked());
    QVERIFY(!m_window->optDemo(1)->isChecked());
    QVERIFY(!m_window->optDemo(2)->isChecked());
    QCOMPARE(m_window->optDemo(0)->text(), QStringLiteral("Hyperlink Captions"));
    QCOMPARE(m_window->optDemo(1)->text(), QStringLiteral("Hover Buttons"));
    QCOMPARE(m_window->optDemo(2)->text(), QStringLiteral("More Hover Buttons"));
    auto *frame = m_window->findChild<QGroupBox *>(QStringLiteral("Frame1"));
    QVERIFY(frame);
    QCOMPARE(frame->title(), QStringLiteral("Demonstrate..."));
    // The frame's title is drawn bold while the options inside it keep a normal font.
    QVERIFY(qobject_cast<TitledFrame *>(frame)->titleFont().bold());
    QVERIFY(!m_window->optDemo(0)->font().bold());

    // The load handler's caption, in three lines broken by CR alone; the
    // rest as the button was designed.
    Quillon *demo = m_window->qlnxDemo();
    QCOMPARE(demo->caption(), QStringLiteral("Quillon\rDemonstration\rControl"));
    QCOMPARE(demo->oleDropMode(), Quillon::qlxOLEDropManual);
    QCOMPARE(demo->pictureAlignment(), Quillon::qlxaxCenterLeft);
    QVERIFY(!demo->dropDownPicture().isNull());
    QCOMPARE(demo->sharedFont()->Name(), QStringLiteral("Tahoma"));
    QCOMPARE(demo->sharedFont()->Size(), 8.25);
    // The demonstration button carries no tag, while cmdClose's tag holds its descriptive text.
    QCOMPARE(DemoWindow::tagOf(demo), QString());
    // A default-constructed Quillon supplies the designed colours, border and underline. Equality
    // shows that the load handler set only the caption and left the look alone.
    const Quillon designed;
    QCOMPARE(Look::of(demo), Look::of(&designed));

    Quillon *close = m_window->cmdClose();
    QCOMPARE(close->caption(), QStringLiteral("C&lose"));
    QCOMPARE(close->captionOffsetX(), qint16(8));
    QCOMPARE(close->pictureAlignment(), Quillon::qlxaxCenterLeft);
    QCOMPARE(close->picture().pixelSize(), QSize(16, 16));
    QCOMPARE(DemoWindow::tagOf(close), QStringLiteral("Close this demonstration window"));

    QVERIFY(m_window->pucSimpleTip1()->text().startsWith(
        QStringLiteral("By making use of the MouseEnter and MouseExit events, you can add hover effects")));
    QVERIFY(m_window->pucSimpleTip1()->text().endsWith(QStringLiteral("The only real limit is your imagination!")));
}

void tst_frmEffects::focusStartsOnTheFirstOptionAndTabFollowsTheTable()
{
    // Focus must settle on the first option before the walk starts from it.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(m_window->optDemo(0)));
    const QStringList stops = WindowChecks::tabStops(m_window->optDemo(0), {m_window->pucSimpleTip1()}, 10);
    // The selected option stands for its group, as Tab treats a group of
    // option buttons; the text tip takes no focus.
    QCOMPARE(stops, (QStringList{"qlnxDemo", "cmdClose"}));
}

void tst_frmEffects::everyInteractiveElementIsNamed()
{
    const QStringList unnamed = AccessibilityAudit::unnamedInteractiveElements(m_window);
    // On failure the message lists each unnamed element, one per line.
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1Char('\n'))));
}

void tst_frmEffects::enterAndExitByMode_data()
{
    QTest::addColumn<int>("option");
    QTest::addColumn<bool>("transparent");
    QTest::addColumn<Look>("entered");
    QTest::addColumn<Look>("left");

    // Pure blue is the caption colour for the hyperlink effect; entering underlines it and leaving
    // restores ButtonText with no underline.
    const OleColor::Value lightBlue = OleColor::rgb(0, 0, 255);
    const Look hyperlink{lightBlue, OleColor::ButtonFace, Quillon::qlxbyStandard, true};
    const Look plain{OleColor::ButtonText, OleColor::ButtonFace, Quillon::qlxbyStandard, false};
    // -1: no option clicked since the window opened.
    QTest::newRow("hyperlink captions, as opened") << -1 << false << hyperlink << plain;
    QTest::newRow("hyperlink captions") << 0 << false << hyperlink << plain;
    // Hover Buttons only switch the border between light on entry and none on exit; the colours
    // stay at button defaults.
    QTest::newRow("hover buttons")
        << 1 << false << Look{OleColor::ButtonText, OleColor::ButtonFace, Quillon::qlxbyLight, false}
        << Look{OleColor::ButtonText, OleColor::ButtonFace, Quillon::qlxbyNone, false};
    QTest::newRow("more hover buttons")
        << 2 << false << Look{OleColor::HighlightText, OleColor::Highlight, Quillon::qlxbySingle, false}
        << Look{OleColor::ButtonText, OleColor::ButtonFace, Quillon::qlxbySingle, false};
    // With the button transparent, entry is expected to change only the back colour to Highlight
    // and leave the caption at ButtonText.
    QTest::newRow("more hover buttons, transparent")
        << 2 << true << Look{OleColor::ButtonText, OleColor::Highlight, Quillon::qlxbySingle, false}
        << Look{OleColor::ButtonText, OleColor::ButtonFace, Quillon::qlxbySingle, false};
}

void tst_frmEffects::enterAndExitByMode()
{
    QFETCH(int, option);
    QFETCH(bool, transparent);
    QFETCH(Look, entered);
    QFETCH(Look, left);

    Quillon *demo = m_window->qlnxDemo();
    // Transparency is set before any click, so the first entry already sees it.
    demo->setTransparent(transparent);
    if (option >= 0)
        QTest::mouseClick(m_window->optDemo(option), Qt::LeftButton);
    // qMax maps the -1 row to 0, the mode the window opens in.
    QCOMPARE(m_window->effectMode(), qint16(qMax(option, 0)));

    pointerOnto();
    QCOMPARE(Look::of(demo), entered);
    pointerOff();
    QCOMPARE(Look::of(demo), left);
    // Again, the same way: the effect is not used up by the first visit.
    pointerOnto();
    QCOMPARE(Look::of(demo), entered);
    pointerOff();
    QCOMPARE(Look::of(demo), left);
}

void tst_frmEffects::enterAndExitShowOnTheButton()
{
    // What the user sees, not only what the properties hold: the caption's
    // pixels turn light blue in mode 0, the face turns the highlight colour
    // in mode 2.
    Quillon *demo = m_window->qlnxDemo();
    // Grabs the rendered button and counts pixels of exactly the given colour. This measures what
    // is drawn rather than what the properties hold.
    auto countOf = [demo](const QColor &color) {
        const QImage image = demo->grab().toImage();
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += QColor(image.pixel(x, y)) == color ? 1 : 0;
        return count;
    };
    const QColor lightBlue(0, 0, 255);
    const QColor highlight = OleColor::toQColor(OleColor::Highlight, demo->palette());
    // Counts for the two colours must not overlap, or one check could pass on the other's pixels.
    QVERIFY(highlight != lightBlue);

    QCOMPARE(countOf(lightBlue), 0);
    pointerOnto();
    // More than 20 blue pixels means the caption text was drawn in blue, not a stray pixel or two.
    QVERIFY(countOf(lightBlue) > 20);
    pointerOff();
    QCOMPARE(countOf(lightBlue), 0);

    QTest::mouseClick(m_window->optDemo(2), Qt::LeftButton);
    // Highlight pixels already drawn before entry form a baseline, so the next check measures only
    // what entry adds.
    const int before = countOf(highlight);
    pointerOnto();
    // Most of the face, inside the border.
    QVERIFY(countOf(highlight) > demo->width() * demo->height() / 2 + before);
    pointerOff();
    // Exit must return the count exactly to the baseline.
    QCOMPARE(countOf(highlight), before);
}

void tst_frmEffects::optionButtonsSetBorderAndFaceAtOnce_data()
{
    QTest::addColumn<int>("option");
    QTest::addColumn<Quillon::BorderStyleConstants>("border");
    QTest::newRow("Hyperlink Captions: standard") << 0 << Quillon::qlxbyStandard;
    QTest::newRow("Hover Buttons: none") << 1 << Quillon::qlxbyNone;
    QTest::newRow("More Hover Buttons: single") << 2 << Quillon::qlxbySingle;
}

void tst_frmEffects::optionButtonsSetBorderAndFaceAtOnce()
{
    QFETCH(int, option);
    QFETCH(Quillon::BorderStyleConstants, border);

    // A look that no option button gives, to see what each one sets and
    // what it leaves alone.
    Quillon *demo = m_window->qlnxDemo();
    // Option 0 is already checked at opening, so option 1 is clicked first and the click on option
    // 0 then checks it anew.
    if (option == 0)
        QTest::mouseClick(m_window->optDemo(1), Qt::LeftButton);
    demo->setBorderStyle(Quillon::qlxbyEllipse);
    demo->setBackColor(OleColor::rgb(1, 2, 3));
    demo->setForeColor(OleColor::rgb(4, 5, 6));
    demo->sharedFont()->setUnderline(true);

    QTest::mouseClick(m_window->optDemo(option), Qt::LeftButton);
    QCOMPARE(m_window->effectMode(), qint16(option));
    QVERIFY(m_window->optDemo(option)->isChecked());
    // Fore colour and underline keep the test's values, while the back colour returns to
    // ButtonFace and the border follows the row. An option click therefore sets only border and
    // face.
    QCOMPARE(Look::of(demo), (Look{OleColor::rgb(4, 5, 6), OleColor::ButtonFace, border, true}));
}

void tst_frmEffects::checkingAnOptionByCodeRunsNoHandler()
{
    // Only a click is the option's Click: the window's own checking, as at
    // opening, changes neither the mode nor the button.
    Quillon *demo = m_window->qlnxDemo();
    demo->setBackColor(OleColor::rgb(1, 2, 3));
    // setChecked emits no clicked signal, unlike a user click.
    m_window->optDemo(2)->setChecked(true);
    QCOMPARE(m_window->effectMode(), qint16(0));
    QCOMPARE(demo->borderStyle(), Quillon::qlxbyStandard);
    QCOMPARE(demo->backColor(), OleColor::rgb(1, 2, 3));
}

void tst_frmEffects::arrowKeysAloneChangeTheMode()
{
    ModalCloser closer(m_window);
    Quillon *demo = m_window->qlnxDemo();
    // Keys go to whichever widget has focus, so focus must first rest on option 0.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(m_window->optDemo(0)));

    struct Step
    {
        Qt::Key key;
        int mode;
        Quillon::BorderStyleConstants border;
    };
    // Up and Down move through the column; the ends stay where they are.
    const Step steps[] = {
        {Qt::Key_Down, 1, Quillon::qlxbyNone},  {Qt::Key_Down, 2, Quillon::qlxbySingle},
        {Qt::Key_Down, 2, Quillon::qlxbySingle}, {Qt::Key_Up, 1, Quillon::qlxbyNone},
        {Qt::Key_Up, 0, Quillon::qlxbyStandard}, {Qt::Key_Up, 0, Quillon::qlxbyStandard},
    };
    for (const Step &step : steps) {
        // The focus widget moves with the selection, so each key goes to the option chosen by the
        // step before.
        QTest::keyClick(QApplication::focusWidget(), step.key);
        QCOMPARE(m_window->effectMode(), qint16(step.mode));
        // Focus, checked state, mode and border must all agree after every key.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(m_window->optDemo(step.mode)));
        QVERIFY(m_window->optDemo(step.mode)->isChecked());
        QCOMPARE(demo->borderStyle(), step.border);
        // Every mode change, including none at the ends, leaves the face at ButtonFace.
        QCOMPARE(demo->backColor(), OleColor::Value(OleColor::ButtonFace));
    }
    // No titles may have been collected while the keys were pressed; on failure the collected
    // texts are printed.
    QVERIFY2(closer.titles.isEmpty(), qPrintable(closer.texts.join(QLatin1Char('\n'))));
}

void tst_frmEffects::modeChangedUnderThePointerCarriesOver()
{
    Quillon *demo = m_window->qlnxDemo();
    const OleColor::Value lightBlue = OleColor::rgb(0, 0, 255);
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(m_window->optDemo(0)));

    // Mode 0, the pointer resting on the button; the arrow key then
    // chooses mode 1 while the pointer stays where it is.
    pointerOnto();
    // option 0 has focus, so Down moves selection and mode to option 1, as a click on it would.
    QTest::keyClick(m_window->optDemo(0), Qt::Key_Down);
    QCOMPARE(m_window->effectMode(), qint16(1));
    // The click took the border at once; the hyperlink look stays.
    QCOMPARE(Look::of(demo), (Look{lightBlue, OleColor::ButtonFace, Quillon::qlxbyNone, true}));

    // Leaving runs mode 1's exit, which restores only the border.
    pointerOff();
    QCOMPARE(Look::of(demo), (Look{lightBlue, OleColor::ButtonFace, Quillon::qlxbyNone, true}));
    pointerOnto();
    // Mode 1's entry gives the light border but, like its exit, leaves the blue underlined caption
    // alone.
    QCOMPARE(Look::of(demo), (Look{lightBlue, OleColor::ButtonFace, Quillon::qlxbyLight, true}));
    pointerOff();

    // Back in mode 0, one visit puts the caption right again.
    QTest::keyClick(m_window->optDemo(1), Qt::Key_Up);
    QCOMPARE(m_window->effectMode(), qint16(0));
    pointerOnto();
    pointerOff();
    // Mode 0's exit sets ButtonText and removes the underline, so one full visit clears the
    // carried-over caption.
    QCOMPARE(Look::of(demo), (Look{OleColor::ButtonText, OleColor::ButtonFace, Quillon::qlxbyStandard, false}));

    // Mode 2 entered, then mode 1 chosen under the pointer: the click gives
    // the face back at once, but the highlight-text caption stays, as mode
    // 1's exit restores only the border.
    QTest::mouseClick(m_window->optDemo(2), Qt::LeftButton);
    pointerOnto();
    QTest::keyClick(m_window->optDemo(2), Qt::Key_Up);
    QCOMPARE(m_window->effectMode(), qint16(1));
    // The Up key acts as a click on option 1: the face drops back to ButtonFace and the border to
    // none at once, while mode 2's caption colour stays.
    QCOMPARE(Look::of(demo), (Look{OleColor::HighlightText, OleColor::ButtonFace, Quillon::qlxbyNone, false}));
    pointerOff();
    QCOMPARE(Look::of(demo), (Look{OleColor::HighlightText, OleColor::ButtonFace, Quillon::qlxbyNone, false}));
}

void tst_frmEffects::closeButtonAndItsAccessKeyCloseTheWindow_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::newRow("click on Close") << false;
    QTest::newRow("Alt+L") << true;
}

void tst_frmEffects::closeButtonAndItsAccessKeyCloseTheWindow()
{
    QFETCH(bool, byKey);
    if (byKey)
        QTest::keyClick(m_window->optDemo(0), Qt::Key_L, Qt::AltModifier);
    else
        QTest::mouseClick(m_window->cmdClose(), Qt::LeftButton, {}, m_window->cmdClose()->rect().center());
    // Closing may be handled through the event loop, so the test waits for the window to hide.
    QTRY_VERIFY(!m_window->isVisible());
}

void tst_frmEffects::eachOpeningFromTheMainWindowStartsInModeZero()
{
    // The fixture window is removed so that only windows opened from the menu exist during this
    // test.
    delete m_window;
    m_window = nullptr;
    frmMenu menu;
    menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));

    // Runs inside each opening's modal loop: looks at the window, chooses
    // "More Hover Buttons" and enters the button, then leaves by Close.
    struct Visit
    {
        int modeAtStart = -1;
        bool firstOptionChecked = false;
        Look lookAtStart{};
        Look lookEntered{};
        bool blockedMenu = false;
        QPointer<frmEffects> window;
    };
    QList<Visit> visits;
    auto useTheWindow = [&] {
        // A zero-delay timer is queued before the menu opens the window, so it fires inside that
        // opening's modal loop.
        QTimer::singleShot(0, &menu, [&] {
            Visit visit;
            // Holds null when no frmEffects is modal; the visit is then recorded with its defaults
            // and the checks below fail.
            visit.window = qobject_cast<frmEffects *>(QApplication::activeModalWidget());
            if (visit.window) {
                frmEffects *window = visit.window;
                visit.blockedMenu = window->isModal();
                visit.modeAtStart = window->effectMode();
                visit.firstOptionChecked = window->optDemo(0)->isChecked();
                visit.lookAtStart = Look::of(window->qlnxDemo());
                // click() emits clicked as a user click would, so the option's handler runs and
                // the mode becomes 2.
                window->optDemo(2)->click();
                // Signals are emitted directly here because a pointer move cannot be awaited from
                // inside the modal loop.
                Q_EMIT window->qlnxDemo()->MouseEnter();
                visit.lookEntered = Look::of(window->qlnxDemo());
                Q_EMIT window->cmdClose()->Click();
            }
            visits.append(visit);
            // Never leave a modal loop running, whatever went wrong above.
            if (QWidget *modal = QApplication::activeModalWidget())
                modal->close();
        });
    };

    // Two openings in a row show that the first visit's mode 2 and highlight face do not carry
    // into the second.
    for (int opening = 0; opening < 2; ++opening) {
        useTheWindow();
        menu.cmdDemo_Click(4);
    }

    // Each opening must have run its queued visit exactly once.
    QCOMPARE(visits.size(), 2);
    const Quillon designed;
    for (const Visit &visit : std::as_const(visits)) {
        QVERIFY(visit.blockedMenu);
        QCOMPARE(visit.modeAtStart, 0);
        QVERIFY(visit.firstOptionChecked);
        // Each opening starts with the designed look, even though the visit before left the face
        // highlighted.
        QCOMPARE(visit.lookAtStart, Look::of(&designed));
        QCOMPARE(visit.lookEntered.backColor, OleColor::Value(OleColor::Highlight));
        // Destroyed when it closed.
        QVERIFY(visit.window.isNull());
    }
    // No modal window may remain open after both openings.
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

// Builds the QApplication and runs each private slot in turn; the moc include is needed because
// Q_OBJECT is used in this .cpp file.
QTEST_MAIN(tst_frmEffects)
#include "tst_frmEffects.moc"
