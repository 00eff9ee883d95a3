// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "EventRecorder.h"
#include "Quillon.h"
#include "WindowConventions.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

#include <memory>

using QuillonCtl::Quillon;

namespace {

// Event names the mouse tests record. A recorder built with this list logs mouse presses and
// releases as "MouseDown(button,shift,x,y)". The rows show button 1, 2 and 4 for the left, right
// and middle buttons, and shift 1 for Shift and 6 for Ctrl plus Alt.
const QStringList MouseAndClicks = {"MouseDown", "MouseUp", "Click", "DblClick"};
// Click is listed with the key events because Space and Enter raise Click from the keyboard, and
// the key rows expect it in a set place in the sequence.
const QStringList Keys = {"KeyDown", "KeyPress", "KeyUp", "Click"};

/// A shown window holding one button at 10, 10, 120 × 40, and a line edit
/// that can take the focus away from it.
struct Fixture
{
    // The window is shown and activated here. Every test must still call ready() and check it
    // before sending input, because activation can finish later than show().
    Fixture()
    {
        window.resize(300, 120);
        button = new Quillon(&window);
        button->setGeometry(10, 10, 120, 40);
        button->setCaption(QStringLiteral("&General"));
        other = new QLineEdit(&window);
        other->setGeometry(150, 10, 100, 24);
        window.show();
        window.activateWindow();
    }

    // Blocks until the window system reports the window active or the wait times out, and returns
    // false on timeout.
    bool ready() { return QTest::qWaitForWindowActive(&window); }

    /// Sends a mouse event as the window system would deliver it to the button.
    void send(QEvent::Type type, QPoint pos, Qt::MouseButton button_ = Qt::LeftButton,
              Qt::MouseButtons buttons = Qt::LeftButton, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // The global position is derived from the button's own local point, so an event sent at
        // (40, 25) reports the same place a real pointer there would.
        QMouseEvent event(type, pos, button->mapToGlobal(pos), button_, buttons, modifiers);
        // The event is sent straight to the button and handled before this returns. The window
        // system adds no enter or leave events of its own, so tests that need MouseEnter send a
        // plain move first.
        QApplication::sendEvent(button, &event);
    }

    QWidget window;
    Quillon *button = nullptr;
    QLineEdit *other = nullptr;
};

} // namespace

class TestQuillonEvents : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void mouseSequence_data();
    void mouseSequence();
    void doubleClick_data();
    void doubleClick();
    void dragOutGivesNoClick();
    void enterAndExitAlternate();
    void keys_data();
    void keys();
    void spacePressesOnKeyDownAndClicksOnKeyUp();
    void keyDownHandlerCanSwallowTheKey();
    void accessKeyClicks();
    void focusEvents();
    void checkedStyleToggles_data();
    void checkedStyleToggles();
    void disabledTakesNoInput();
    void ellipseHitTesting_data();
    void ellipseHitTesting();
    void dropDownPart_data();
    void dropDownPart();
    void dropDownMenuShowsBelowAndStaysPushed();
    void pushTimerOnlyWhileHeld_data();
    void pushTimerOnlyWhileHeld();
    void handlerMayDeleteTheButton_data();
    void handlerMayDeleteTheButton();
    void aboutBox();
    void accessibility_data();
    void accessibility();
};

// Runs once before every test: it fixes the fonts and a 400 ms double-click interval, so layout
// and timing do not depend on the desktop's settings.
void TestQuillonEvents::initTestCase()
{
    WindowConventions::loadProgramFonts();
    QApplication::setFont(WindowConventions::tahoma());
    QApplication::setDoubleClickInterval(400);
}

void TestQuillonEvents::mouseSequence_data()
{
    QTest::addColumn<Qt::MouseButton>("mouseButton");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QStringList>("expected");

    // Only the left button raises Click. The right and middle rows expect MouseDown and MouseUp
    // alone.
    QTest::newRow("left click") << Qt::LeftButton << Qt::KeyboardModifiers()
                                << QStringList{"MouseDown(1,0,40,25)", "MouseUp(1,0,40,25)", "Click"};
    QTest::newRow("right button: no click") << Qt::RightButton << Qt::KeyboardModifiers()
                                            << QStringList{"MouseDown(2,0,40,25)", "MouseUp(2,0,40,25)"};
    QTest::newRow("middle button: no click") << Qt::MiddleButton << Qt::KeyboardModifiers()
                                             << QStringList{"MouseDown(4,0,40,25)", "MouseUp(4,0,40,25)"};
    QTest::newRow("shift") << Qt::LeftButton << Qt::KeyboardModifiers(Qt::ShiftModifier)
                           << QStringList{"MouseDown(1,1,40,25)", "MouseUp(1,1,40,25)", "Click"};
    QTest::newRow("ctrl and alt") << Qt::LeftButton << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::AltModifier)
                                  << QStringList{"MouseDown(1,6,40,25)", "MouseUp(1,6,40,25)", "Click"};
}

void TestQuillonEvents::mouseSequence()
{
    QFETCH(Qt::MouseButton, mouseButton);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QStringList, expected);
    Fixture f;
    QVERIFY(f.ready());
    EventRecorder log(f.button, MouseAndClicks);
    // QTest::mouseClick sends a press and then a release at the same point. The log compares the
    // whole sequence, so its order matters as much as its content.
    QTest::mouseClick(f.button, mouseButton, modifiers, QPoint(40, 25));
    QCOMPARE(log.lines, expected);
}

void TestQuillonEvents::doubleClick_data()
{
    QTest::addColumn<bool>("fireDblClick");
    QTest::addColumn<QStringList>("expected");
    const QString down = QStringLiteral("MouseDown(1,0,40,25)");
    const QString up = QStringLiteral("MouseUp(1,0,40,25)");
    // Qt delivers a double click as press, release, double-click, release. With FireDblClick on,
    // the double-click event raises MouseDown and then DblClick where a second Click would be.
    // With it off, the same events give two ordinary clicks.
    QTest::newRow("FireDblClick on: DblClick in place of the second Click")
        << true << QStringList{down, up, "Click", down, "DblClick", up};
    QTest::newRow("FireDblClick off: two clicks") << false << QStringList{down, up, "Click", down, up, "Click"};
}

void TestQuillonEvents::doubleClick()
{
    QFETCH(bool, fireDblClick);
    QFETCH(QStringList, expected);
    Fixture f;
    QVERIFY(f.ready());
    f.button->setFireDblClick(fireDblClick);
    EventRecorder log(f.button, MouseAndClicks);
    // What the window system delivers for a double click.
    f.send(QEvent::MouseButtonPress, QPoint(40, 25));
    f.send(QEvent::MouseButtonRelease, QPoint(40, 25), Qt::LeftButton, Qt::NoButton);
    f.send(QEvent::MouseButtonDblClick, QPoint(40, 25));
    // The double-click event pushes the button down just as a press does, and only the following
    // release lets it up.
    QVERIFY(f.button->isDown());
    f.send(QEvent::MouseButtonRelease, QPoint(40, 25), Qt::LeftButton, Qt::NoButton);
    QVERIFY(!f.button->isDown());
    QCOMPARE(log.lines, expected);
}

void TestQuillonEvents::dragOutGivesNoClick()
{
    Fixture f;
    QVERIFY(f.ready());
    EventRecorder log(f.button, {"MouseDown", "MouseUp", "Click", "MouseEnter", "MouseExit"});
    // A move with no button held comes first so that the log begins with MouseEnter before the
    // press.
    f.send(QEvent::MouseMove, QPoint(40, 25), Qt::NoButton, Qt::NoButton);
    f.send(QEvent::MouseButtonPress, QPoint(40, 25));
    QVERIFY(f.button->isDown());
    // Dragging outside with the button held pops the button up and raises MouseExit. Moving back
    // inside pushes it again and raises MouseEnter.
    f.send(QEvent::MouseMove, QPoint(200, 25), Qt::NoButton, Qt::LeftButton);
    QVERIFY(!f.button->isDown()); // popped up
    f.send(QEvent::MouseMove, QPoint(60, 20), Qt::NoButton, Qt::LeftButton);
    QVERIFY(f.button->isDown()); // pushed again on the way back
    f.send(QEvent::MouseMove, QPoint(-30, 20), Qt::NoButton, Qt::LeftButton);
    // The release happens outside, so MouseUp reports the outside point (-30, 20) and no Click
    // follows.
    f.send(QEvent::MouseButtonRelease, QPoint(-30, 20), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(log.lines, (QStringList{"MouseEnter", "MouseDown(1,0,40,25)", "MouseExit", "MouseEnter", "MouseExit",
                                     "MouseUp(1,0,-30,20)"}));
}

void TestQuillonEvents::enterAndExitAlternate()
{
    Fixture f;
    QVERIFY(f.ready());
    EventRecorder log(f.button, {"MouseEnter", "MouseExit"});
    const QPoint outside(200, 80);
    // The pointer starts outside so that the first move into the button counts as an enter.
    QTest::mouseMove(&f.window, outside);
    for (int pass = 0; pass < 3; ++pass) {
        QTest::mouseMove(f.button, QPoint(30 + pass, 20));
        QTest::mouseMove(f.button, QPoint(50 + pass, 22)); // moving within: no new event
        QTest::mouseMove(&f.window, outside);
    }
    // Three passes in and out give six events. QTRY waits because real pointer moves may arrive
    // after mouseMove returns. The loop then checks that they alternate, starting with MouseEnter.
    QTRY_COMPARE(log.lines.size(), 6);
    for (int i = 0; i < log.lines.size(); ++i)
        QCOMPARE(log.lines.at(i), i % 2 == 0 ? QStringLiteral("MouseEnter") : QStringLiteral("MouseExit"));
}

void TestQuillonEvents::keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    // An empty character means the row's key is sent as a key code. Otherwise the character is
    // sent, so Shift+A carries the text "A" and KeyPress reports 65 rather than 97.
    QTest::addColumn<QString>("character"); // the text typed, when it is not the key's own
    QTest::addColumn<QStringList>("expected");
    const Qt::KeyboardModifiers none;
    QTest::newRow("letter A") << int(Qt::Key_A) << none << QString()
                              << QStringList{"KeyDown(65,0)", "KeyPress(97)", "KeyUp(65,0)"};
    // The Shift key raises its own KeyDown and KeyUp (16), as on Windows.
    QTest::newRow("shift A") << int(Qt::Key_A) << Qt::KeyboardModifiers(Qt::ShiftModifier) << QStringLiteral("A")
                             << QStringList{"KeyDown(16,1)", "KeyDown(65,1)", "KeyPress(65)", "KeyUp(65,1)",
                                            "KeyUp(16,0)"};
    QTest::newRow("digit 5") << int(Qt::Key_5) << none << QString()
                             << QStringList{"KeyDown(53,0)", "KeyPress(53)", "KeyUp(53,0)"};
    // F1 and the arrow keys type no character, so no KeyPress sits between KeyDown and KeyUp.
    QTest::newRow("F1: no character") << int(Qt::Key_F1) << none << QString()
                                      << QStringList{"KeyDown(112,0)", "KeyUp(112,0)"};
    QTest::newRow("arrow up") << int(Qt::Key_Up) << none << QString() << QStringList{"KeyDown(38,0)", "KeyUp(38,0)"};
    // The Ctrl key raises its own KeyDown and KeyUp with code 17. The final KeyUp(17,0) carries no
    // modifier because Ctrl is already released.
    QTest::newRow("ctrl F2") << int(Qt::Key_F2) << Qt::KeyboardModifiers(Qt::ControlModifier) << QString()
                             << QStringList{"KeyDown(17,2)", "KeyDown(113,2)", "KeyUp(113,2)", "KeyUp(17,0)"};
    // Space raises Click after KeyUp, while Enter raises it right after KeyPress, before KeyUp.
    QTest::newRow("space clicks on release") << int(Qt::Key_Space) << none << QString()
                                             << QStringList{"KeyDown(32,0)", "KeyPress(32)", "KeyUp(32,0)", "Click"};
    QTest::newRow("enter clicks") << int(Qt::Key_Return) << none << QString()
                                  << QStringList{"KeyDown(13,0)", "KeyPress(13)", "Click", "KeyUp(13,0)"};
}

void TestQuillonEvents::keys()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QStringList, expected);
    Fixture f;
    QVERIFY(f.ready());
    // Key events go to the focused widget, so the button must hold the focus before keyClick.
    f.button->setFocus();
    EventRecorder log(f.button, Keys);
    QFETCH(QString, character);
    if (character.isEmpty())
        QTest::keyClick(f.button, Qt::Key(key), modifiers);
    else
        QTest::keyClick(f.button, character.at(0).toLatin1(), modifiers);
    QCOMPARE(log.lines, expected);
}

void TestQuillonEvents::spacePressesOnKeyDownAndClicksOnKeyUp()
{
    Fixture f;
    QVERIFY(f.ready());
    f.button->setFocus();
    EventRecorder log(f.button, {"Click"});
    // Pressing Space alone pushes the button down but raises no Click yet. The click comes only
    // when the key is released.
    QTest::keyPress(f.button, Qt::Key_Space);
    QVERIFY(f.button->isDown());
    QVERIFY(log.lines.isEmpty());
    QTest::keyRelease(f.button, Qt::Key_Space);
    QVERIFY(!f.button->isDown());
    QCOMPARE(log.lines, QStringList{"Click"});
}

void TestQuillonEvents::keyDownHandlerCanSwallowTheKey()
{
    Fixture f;
    QVERIFY(f.ready());
    f.button->setFocus();
    // KeyDown passes the key code by reference. Setting it to 0 in a handler cancels the key, so
    // neither KeyPress nor the Space click follows.
    connect(f.button, &Quillon::KeyDown, f.button, [](qint16 &keyCode, qint16 &) { keyCode = 0; });
    EventRecorder log(f.button, {"KeyPress", "Click"});
    QTest::keyClick(f.button, Qt::Key_Space);
    QVERIFY(log.lines.isEmpty());
}

void TestQuillonEvents::accessKeyClicks()
{
    Fixture f;
    QVERIFY(f.ready());
    f.other->setFocus();
    EventRecorder log(f.button, {"Click"});
    // The caption "&General" makes Alt+G the access key. It is sent to the window while the line
    // edit holds the focus. QTRY waits because the click may be delivered after keyClick returns.
    QTest::keyClick(&f.window, Qt::Key_G, Qt::AltModifier);
    QTRY_COMPARE(log.lines, QStringList{"Click"});
    QVERIFY(f.other->hasFocus()); // a push button's access key leaves the focus where it is

    // After the caption becomes "&Colors", Alt+G must do nothing and Alt+C must click. The log
    // therefore grows to exactly two clicks, not three.
    f.button->setCaption(QStringLiteral("&Colors"));
    QTest::keyClick(&f.window, Qt::Key_G, Qt::AltModifier);
    QTest::keyClick(&f.window, Qt::Key_C, Qt::AltModifier);
    QTRY_COMPARE(log.lines, (QStringList{"Click", "Click"}));
}

void TestQuillonEvents::focusEvents()
{
    Fixture f;
    QVERIFY(f.ready());
    f.other->setFocus();
    EventRecorder log(f.button, {"GotFocus", "LostFocus"});
    // Each focus change is awaited before the next one, so the log gets one event per change in
    // order.
    f.button->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(f.button->hasFocus());
    f.other->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(f.other->hasFocus());
    // Clicking the button takes the focus back from the line edit, which gives the third GotFocus.
    QTest::mouseClick(f.button, Qt::LeftButton, {}, QPoint(30, 20));
    QCOMPARE(log.lines, (QStringList{"GotFocus", "LostFocus", "GotFocus"}));
}

void TestQuillonEvents::checkedStyleToggles_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QList<bool>>("afterClicks");
    // Only the checked style flips Checked on each click: true, false, true. The other styles
    // leave it false however often they are clicked.
    QTest::newRow("checked style toggles") << int(Quillon::qlxbsChecked) << QList<bool>{true, false, true};
    QTest::newRow("standard style keeps Checked") << int(Quillon::qlxbsStandard) << QList<bool>{false, false, false};
    QTest::newRow("graphical style keeps Checked") << int(Quillon::qlxbsGraphical) << QList<bool>{false, false, false};
}

void TestQuillonEvents::checkedStyleToggles()
{
    QFETCH(int, style);
    QFETCH(QList<bool>, afterClicks);
    Fixture f;
    QVERIFY(f.ready());
    f.button->setStyle(Quillon::StyleConstants(style));
    for (bool expected : afterClicks) {
        QTest::mouseClick(f.button, Qt::LeftButton, {}, QPoint(30, 20));
        QCOMPARE(f.button->isChecked(), expected);
    }
    // Checked is set directly whatever the style.
    f.button->setChecked(true);
    QVERIFY(f.button->isChecked());
}

void TestQuillonEvents::disabledTakesNoInput()
{
    Fixture f;
    QVERIFY(f.ready());
    f.button->setEnabled(false);
    // The recorder is built with no list of names. Neither the click nor the access key may add
    // anything to its log while the button is disabled.
    EventRecorder log(f.button);
    QTest::mouseClick(f.button, Qt::LeftButton, {}, QPoint(30, 20));
    QTest::keyClick(&f.window, Qt::Key_G, Qt::AltModifier);
    // A fixed wait is used because an event that should not come cannot be awaited. It gives a
    // late event time to show up.
    QTest::qWait(150);
    QVERIFY2(log.lines.isEmpty(), qPrintable(log.lines.join(u' ')));
}

void TestQuillonEvents::ellipseHitTesting_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<bool>("hit");
    // With the 120 × 40 button the ellipse is centred near (60, 20), with half-axes 60 and 20. For
    // the point (105, 5): (45/60)² + (15/20)² = 0.5625 + 0.5625 = 1.125, which is above 1, so the
    // point is outside. For (1, 20): (59/60)² is about 0.967, which is below 1, so the point is a
    // hit.
    QTest::newRow("centre") << QPoint(60, 20) << true;
    QTest::newRow("left end of the long axis") << QPoint(1, 20) << true;
    QTest::newRow("top of the short axis") << QPoint(60, 1) << true;
    QTest::newRow("top-left corner") << QPoint(2, 2) << false;
    QTest::newRow("bottom-right corner") << QPoint(117, 37) << false;
    QTest::newRow("just outside, upper right") << QPoint(105, 5) << false;
}

void TestQuillonEvents::ellipseHitTesting()
{
    QFETCH(QPoint, point);
    QFETCH(bool, hit);
    Fixture f;
    QVERIFY(f.ready());
    f.button->setBorderStyle(Quillon::qlxbyEllipse);
    EventRecorder log(f.button, MouseAndClicks);
    QTest::mouseClick(f.button, Qt::LeftButton, {}, point);
    // A miss must raise neither Click nor MouseDown, so clicks outside the ellipse are dropped
    // before any event is raised.
    QCOMPARE(log.count("Click"), hit ? 1 : 0);
    QCOMPARE(log.count("MouseDown"), hit ? 1 : 0);
}

void TestQuillonEvents::dropDownPart_data()
{
    QTest::addColumn<int>("dropDownStyle");
    QTest::addColumn<int>("borderStyle");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QStringList>("expected");
    // With the normal drop-down style the part is the rightmost 12 pixels of the 120-pixel button:
    // x 108 to 119 drops down and x 107 still clicks. With no separator the whole button drops
    // down, and an ellipse border has no drop-down part at all.
    const int normal = Quillon::qlxddsNormal;
    const int whole = Quillon::qlxddsNoSeparator;
    const int standard = Quillon::qlxbyStandard;
    QTest::newRow("normal: main part clicks") << normal << standard << QPoint(30, 20) << QStringList{"Click"};
    QTest::newRow("normal: drop-down part drops down") << normal << standard << QPoint(114, 20)
                                                       << QStringList{"DropDownClick"};
    QTest::newRow("normal: first pixel of the drop-down part") << normal << standard << QPoint(108, 20)
                                                               << QStringList{"DropDownClick"};
    QTest::newRow("normal: last pixel of the main part") << normal << standard << QPoint(107, 20)
                                                         << QStringList{"Click"};
    QTest::newRow("no separator: anywhere drops down") << whole << standard << QPoint(30, 20)
                                                       << QStringList{"DropDownClick"};
    QTest::newRow("ellipse: no drop-down part") << normal << int(Quillon::qlxbyEllipse) << QPoint(100, 20)
                                                << QStringList{"Click"};
}

void TestQuillonEvents::dropDownPart()
{
    QFETCH(int, dropDownStyle);
    QFETCH(int, borderStyle);
    QFETCH(QPoint, point);
    QFETCH(QStringList, expected);
    Fixture f;
    QVERIFY(f.ready());
    // The style is set first, and the drop-down and border styles after it. Every row depends on
    // the button being a drop-down button.
    f.button->setStyle(Quillon::qlxbsDropDown);
    f.button->setDropDownStyle(Quillon::DropDownStyleConstants(dropDownStyle));
    f.button->setBorderStyle(Quillon::BorderStyleConstants(borderStyle));
    EventRecorder log(f.button, {"Click", "DropDownClick"});
    QTest::mouseClick(f.button, Qt::LeftButton, {}, point);
    QCOMPARE(log.lines, expected);

    // The keyboard drops it down too (Alt+Down), unless there is no part.
    log.lines.clear();
    f.button->setFocus();
    QTest::keyClick(f.button, Qt::Key_Down, Qt::AltModifier);
    // Alt+Down raises DropDownClick on every row except the ellipse one, where the log must stay
    // empty.
    const bool dropsDown = borderStyle != Quillon::qlxbyEllipse;
    QCOMPARE(log.lines, dropsDown ? QStringList{"DropDownClick"} : QStringList{});
}

void TestQuillonEvents::dropDownMenuShowsBelowAndStaysPushed()
{
    Fixture f;
    QVERIFY(f.ready());
    f.button->setStyle(Quillon::qlxbsDropDown);
    // The default highlight is turned off and distinct colours are set, so one pixel at the part's
    // top-left corner shows its state. It is the dark shadow colour while sunken and the highlight
    // colour once raised.
    f.button->setDefaultHighlight(false);
    f.button->setShadowDkColor(OleColor::rgb(250, 250, 0));
    f.button->setHighlightColor(OleColor::rgb(250, 0, 0));
    QMenu menu;
    menu.addAction(QStringLiteral("Item &1"));
    menu.addAction(QStringLiteral("Item &2"));
    // DropDownClick hands the handler a menu pointer by reference. Setting it makes the button
    // show that menu.
    connect(f.button, &Quillon::DropDownClick, f.button, [&menu](QMenu *&m) { m = &menu; });

    const QPoint dropPart(114, 20);
    const QPoint partTopLeft(120 - 12, 0);
    bool checked = false;
    // mousePress does not return while the menu is open, so the checks run from this timer inside
    // the menu's own event loop. The timer then closes the menu to let the press finish.
    QTimer::singleShot(50, f.button, [&] {
        QCOMPARE(QApplication::activePopupWidget(), &menu);
        // The menu must sit at or below the button's bottom edge and be left-aligned with it
        // within one pixel.
        QVERIFY(menu.geometry().top() >= f.button->mapToGlobal(QPoint(0, f.button->height())).y());
        QVERIFY(qAbs(menu.geometry().left() - f.button->mapToGlobal(QPoint(0, 0)).x()) <= 1);
        // The drop-down part is drawn sunken while the menu is open.
        QCOMPARE(f.button->grab().toImage().pixelColor(partTopLeft), QColor(250, 250, 0));
        checked = true;
        menu.close();
    });
    QTest::mousePress(f.button, Qt::LeftButton, {}, dropPart);
    // This proves the timer actually ran. Without it, a menu that never opened would let every
    // check inside the timer be skipped silently.
    QVERIFY(checked);
    // After the menu closes, the same pixel is back to the highlight colour, so the part is drawn
    // raised again.
    QCOMPARE(f.button->grab().toImage().pixelColor(partTopLeft), QColor(250, 0, 0));
}

void TestQuillonEvents::pushTimerOnlyWhileHeld_data()
{
    QTest::addColumn<bool>("fire");
    QTest::addColumn<bool>("byKeyboard");
    QTest::addColumn<bool>("leaveWhileHeld");
    // Rows cover holding with the mouse, holding Space, dragging out while held, and FirePushTimer
    // switched off.
    QTest::newRow("mouse held") << true << false << false;
    QTest::newRow("space held") << true << true << false;
    QTest::newRow("pointer leaves while held") << true << false << true;
    QTest::newRow("FirePushTimer off") << false << false << false;
}

void TestQuillonEvents::pushTimerOnlyWhileHeld()
{
    QFETCH(bool, fire);
    QFETCH(bool, byKeyboard);
    QFETCH(bool, leaveWhileHeld);
    Fixture f;
    QVERIFY(f.ready());
    f.button->setFirePushTimer(fire);
    // A 20 ms interval lets at least two PushTimer events arrive quickly. With FirePushTimer off,
    // the 100 ms wait gives them time to appear if they wrongly would.
    f.button->setPushTimerInterval(20);
    f.button->setFocus();
    EventRecorder log(f.button, {"PushTimer"});

    if (byKeyboard)
        QTest::keyPress(f.button, Qt::Key_Space);
    else
        f.send(QEvent::MouseButtonPress, QPoint(30, 20));
    if (fire)
        QTRY_VERIFY(log.count("PushTimer") >= 2);
    else
        QTest::qWait(100);
    if (leaveWhileHeld) {
        // Dragging out pops the button up, as dragOutGivesNoClick shows. The count taken at that
        // moment must not grow during the next 100 ms.
        f.send(QEvent::MouseMove, QPoint(200, 20), Qt::NoButton, Qt::LeftButton);
        const int whenLeft = log.count("PushTimer");
        QTest::qWait(100);
        QCOMPARE(log.count("PushTimer"), whenLeft); // stopped on leaving
    }
    if (byKeyboard)
        QTest::keyRelease(f.button, Qt::Key_Space);
    else
        f.send(QEvent::MouseButtonRelease, leaveWhileHeld ? QPoint(200, 20) : QPoint(30, 20), Qt::LeftButton,
               Qt::NoButton);
    const int whenReleased = log.count("PushTimer");
    QTest::qWait(100);
    QCOMPARE(log.count("PushTimer"), whenReleased); // stopped on release
    // The recorder's pushTimerWhileUp count must stay 0 across the whole sequence.
    QCOMPARE(log.pushTimerWhileUp, 0);              // never raised while up
    if (!fire)
        QCOMPARE(whenReleased, 0);
}

void TestQuillonEvents::handlerMayDeleteTheButton_data()
{
    QTest::addColumn<QString>("event");
    QTest::newRow("MouseDown") << QStringLiteral("MouseDown");
    QTest::newRow("MouseUp") << QStringLiteral("MouseUp");
    QTest::newRow("Click") << QStringLiteral("Click");
    QTest::newRow("KeyDown") << QStringLiteral("KeyDown");
    QTest::newRow("MouseEnter") << QStringLiteral("MouseEnter");
}

void TestQuillonEvents::handlerMayDeleteTheButton()
{
    QFETCH(QString, event);
    Fixture f;
    QVERIFY(f.ready());
    // QPointer becomes null when the button is deleted. The test then detects the deletion without
    // touching freed memory.
    QPointer<Quillon> button = f.button;
    // Deleting the button also removes it from the window's children, so the Fixture's window does
    // not delete it a second time.
    auto remove = [&button] { delete button.data(); };
    // The window is the context of each connection so that it outlives the button the handler
    // deletes. Each row deletes the button from inside a different signal.
    if (event == u"MouseDown")
        connect(f.button, &Quillon::MouseDown, &f.window, remove);
    else if (event == u"MouseUp")
        connect(f.button, &Quillon::MouseUp, &f.window, remove);
    else if (event == u"Click")
        connect(f.button, &Quillon::Click, &f.window, remove);
    else if (event == u"KeyDown")
        connect(f.button, &Quillon::KeyDown, &f.window, remove);
    else
        connect(f.button, &Quillon::MouseEnter, &f.window, remove);

    if (event == u"KeyDown") {
        f.button->setFocus();
        QTest::keyPress(f.button, Qt::Key_Space);
    } else {
        // The move raises MouseEnter, and the press and release then raise MouseDown, MouseUp and
        // Click. Each later send is skipped once the button is gone, so no event reaches a deleted
        // widget.
        f.send(QEvent::MouseMove, QPoint(30, 20), Qt::NoButton, Qt::NoButton);
        if (button)
            f.send(QEvent::MouseButtonPress, QPoint(30, 20));
        if (button)
            f.send(QEvent::MouseButtonRelease, QPoint(30, 20), Qt::LeftButton, Qt::NoButton);
    }
    // The test passes only if the handler ran and the button returned from its own event code
    // without touching itself after the deletion.
    QVERIFY(button.isNull());
}

void TestQuillonEvents::aboutBox()
{
    Fixture f;
    QVERIFY(f.ready());
    QStringList texts;
    // AboutBox() does not return while its modal box is open. This timer runs inside the box's
    // event loop, gathers the title and label texts, checks that OK is the only button, and clicks
    // it.
    QTimer::singleShot(50, f.button, [&texts] {
        QWidget *box = QApplication::activeModalWidget();
        QVERIFY(box);
        texts.append(box->windowTitle());
        for (const QLabel *label : box->findChildren<QLabel *>())
            texts.append(label->text());
        const QList<QPushButton *> buttons = box->findChildren<QPushButton *>();
        QCOMPARE(buttons.size(), 1);
        QCOMPARE(buttons.first()->text(), QStringLiteral("OK"));
        buttons.first()->click();
    });
    f.button->AboutBox();
    QVERIFY(texts.contains(QStringLiteral("About Quillon")));
    QVERIFY(texts.contains(QStringLiteral("Quillon")));
    QVERIFY(texts.contains(QStringLiteral("Version 5.0")));
    // Once AboutBox() returns, no modal window may be left open.
    QVERIFY(QApplication::activeModalWidget() == nullptr);
}

void TestQuillonEvents::accessibility_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<bool>("hasPopup");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("raised");
    QTest::newRow("push button") << int(Quillon::qlxbsStandard) << false << false
                                 << QAccessibleActionInterface::pressAction() << QStringLiteral("Click");
    QTest::newRow("toggle") << int(Quillon::qlxbsChecked) << true << false
                            << QAccessibleActionInterface::toggleAction() << QStringLiteral("Click");
    QTest::newRow("drop-down") << int(Quillon::qlxbsDropDown) << false << true
                               << QAccessibleActionInterface::showMenuAction() << QStringLiteral("DropDownClick");
}

void TestQuillonEvents::accessibility()
{
    QFETCH(int, style);
    QFETCH(bool, checkable);
    QFETCH(bool, hasPopup);
    QFETCH(QString, action);
    QFETCH(QString, raised);
    Fixture f;
    QVERIFY(f.ready());
    f.button->setStyle(Quillon::StyleConstants(style));
    // The caption holds an access key and a CRLF line break. The accessible name drops the
    // ampersand and turns the break into a space, and the accelerator comes out as "Alt+D".
    f.button->setCaption(QStringLiteral("&Drag and\r\nDrop"));
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(f.button);
    QVERIFY(iface);
    // The role Qt gives its own buttons, a toggle for a checkable one.
    QPushButton reference;
    reference.setCheckable(checkable);
    // A plain QPushButton, made checkable for the toggle row, supplies the role the button's
    // interface must report.
    QCOMPARE(iface->role(), QAccessible::queryAccessibleInterface(&reference)->role());
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Drag and Drop"));
    QCOMPARE(iface->text(QAccessible::Accelerator), QStringLiteral("Alt+D"));
    QCOMPARE(bool(iface->state().checkable), checkable);
    QCOMPARE(bool(iface->state().hasPopup), hasPopup);
    QVERIFY(iface->actionInterface());
    QVERIFY(iface->actionInterface()->actionNames().contains(action));
    EventRecorder log(f.button, {"Click", "DropDownClick"});
    // The action returns before the button acts, so a handler that opens a
    // modal window cannot hold the screen reader inside the call.
    iface->actionInterface()->doAction(action);
    // Right after doAction the log is still empty. QTRY then waits for the queued Click or
    // DropDownClick to be raised.
    QCOMPARE(log.lines, QStringList{});
    QTRY_COMPARE(log.lines, QStringList{raised});
    // After the toggle action a checkable button reports checked. The other two rows must report
    // unchecked.
    QCOMPARE(bool(iface->state().checked), checkable);

    // A name the host gives wins over the caption.
    f.button->setAccessibleName(QStringLiteral("Warning"));
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Warning"));

    // A disabled button reports the disabled state and offers no actions at all.
    f.button->setEnabled(false);
    QVERIFY(iface->state().disabled);
    QVERIFY(iface->actionInterface()->actionNames().isEmpty());
}

QTEST_MAIN(TestQuillonEvents)
#include "tst_quillon_events.moc"
