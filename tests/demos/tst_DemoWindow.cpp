// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "AccessibilityAudit.h"
#include "DemoWindow.h"
#include "GuardedApplication.h"
#include "ModalCloser.h"
#include "Quillon.h"
#include "RuntimeError.h"
#include "TitledFrame.h"
#include "WindowConventions.h"
#include "pucColorButton.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include <algorithm>

namespace {

/// A window with one control of every kind the factories make, in this
/// tab order: text box, push button, option button, scroll bar, check box,
/// colour button, demonstrated control, and a list inside a frame. Every
/// focus handler writes the control's name into `visits`.
class SampleWindow : public DemoWindow
{
public:
    // Rectangles are in the window's own units, not pixels: the click test expects a y of 2700 at
    // 180 and one of 1900 at 126, fifteen units to a pixel with the fraction dropped. Controls are
    // added in the tab order the tests walk.
    SampleWindow()
        : DemoWindow(QStringLiteral("frmSample"), QStringLiteral("Sample"), 6000, 6000, nullptr)
    {
        // The ampersand makes Alt+N the access key; linking gives the text box the accessible name
        // "Name:", without the ampersand, and sends that key's focus to it.
        label = addLabel(this, QStringLiteral("lblName"), QStringLiteral("&Name:"), {135, 900, 600, 195});
        text = addTextBox(this, QStringLiteral("txtName"), {135, 1125, 1500, 285});
        linkLabel(label, text);
        push = addPushButton(this, QStringLiteral("cmdPush"), QStringLiteral("Change..."), {135, 1500, 1140, 330});
        option = addOptionButton(this, QStringLiteral("optOne"), QStringLiteral("One"), true, {135, 1900, 1500, 285});
        // The bar starts at its minimum, -50, and an arrow key moves it by one.
        bar = addScrollBar(this, QStringLiteral("hsbX"), -50, 50, 1, 1, {135, 2300, 2310, 240});
        check = addCheckBox(this, QStringLiteral("chkBox"), QStringLiteral("Box"), false, {135, 2700, 2400, 285});
        color = addColorButton(this, QStringLiteral("btnColor"), {135, 3100, 1275, 420});
        demo = addDemoButton(this, QStringLiteral("qlnxDemo"), {3000, 900, 2000, 1000});
        frame = addFrame(this, QStringLiteral("Frame1"), QStringLiteral("Frame:"), {3000, 3000, 2500, 1500});
        // Placed inside the frame, so activeControl reports the frame, the window's direct child,
        // while the list has the focus.
        list = addList(frame, QStringLiteral("cboList"), {QStringLiteral(" one"), QStringLiteral(" two")},
                       {180, 360, 1815, 315});
        // Each handler runs on focus-in, so visits lists the controls in the order the focus
        // reached them.
        for (QWidget *control : focusable())
            onFocus(control, [this, control] { visits.append(control->objectName()); });
    }
    // Members such as visits are destroyed before the base class deletes the child controls;
    // releasing first keeps a focus change during that teardown from running a handler that writes
    // to a destroyed list.
    ~SampleWindow() override { releaseControls(); }

    // Tab order: the Tab test walks it from the second entry, and the tag test's rows index into
    // it by position.
    QList<QWidget *> focusable() const { return {text, push, option, bar, check, color, demo, list}; }

    using DemoWindow::activeControl;
    using DemoWindow::onChange;
    using DemoWindow::onClick;
    using DemoWindow::onFocus;
    using DemoWindow::releaseControls;

    QStringList visits;
    QLabel *label = nullptr;
    QLineEdit *text = nullptr;
    QPushButton *push = nullptr;
    QRadioButton *option = nullptr;
    QScrollBar *bar = nullptr;
    QCheckBox *check = nullptr;
    pucColorButton *color = nullptr;
    QuillonCtl::Quillon *demo = nullptr;
    QGroupBox *frame = nullptr;
    QComboBox *list = nullptr;
};

// Empty when the widget has no accessible interface.
QString accessibleName(QWidget *widget)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

} // namespace

// Each test gets a fresh window from init, shown and active, and loses it in cleanup, so nothing
// carries over between tests.
class tst_DemoWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void tabVisitsEveryKindOfControlAndRunsItsFocusHandler();
    void focusComingBackFromAPopupIsNoVisit();
    void releasedControlsRunNoFocusHandler();
    void anErrorInAFocusHandlerIsShownAndTheWindowGoesOn();
    void tagIsStoredAndDescribesTheControl_data();
    void tagIsStoredAndDescribesTheControl();
    void aLinkedLabelNamesItsEditor();
    void auditFindsAnUnnamedEditor();
    void activeControlIsTheWindowsDirectChild();
    void enterPressesTheFocusedPushButton_data();
    void enterPressesTheFocusedPushButton();
    void checkBoxAndOptionButtonAnswerAClickAnywhereInTheirPlace_data();
    void checkBoxAndOptionButtonAnswerAClickAnywhereInTheirPlace();
    void scrollBarReportsEveryStep();
    void aFrameDrawsItsTitleBoldAndItsListBuildsItsPopupWhenOpened();

private:
    // Made in init and deleted in cleanup, which runs even after a failed test.
    SampleWindow *m_window = nullptr;
};

void tst_DemoWindow::initTestCase()
{
    GuardedApplication::installProgramLook();
}

void tst_DemoWindow::init()
{
    m_window = new SampleWindow;
    m_window->show();
    // Focus reaches only a window that is exposed and active; activation comes asynchronously, so
    // the next check polls until it holds.
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    m_window->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), m_window);
}

void tst_DemoWindow::cleanup()
{
    delete m_window;
    m_window = nullptr;
}

void tst_DemoWindow::tabVisitsEveryKindOfControlAndRunsItsFocusHandler()
{
    QTRY_VERIFY(m_window->text->hasFocus());
    QStringList expected{QStringLiteral("txtName")};
    for (QWidget *control : m_window->focusable().mid(1)) {
        // Each Tab goes to whichever widget holds the focus, as a keyboard sends it; expected ends
        // as all eight names in tab order.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTRY_VERIFY2(control->hasFocus(), qPrintable(control->objectName()));
        expected.append(control->objectName());
    }
    // Showing the window may bring the focus in twice (the window's own
    // first focus, then its activation); the tip shows the same text both
    // times, so count each control once in a row.
    QStringList visits = m_window->visits;
    // std::unique drops only repeats that sit side by side: txtName, txtName, cmdPush becomes
    // txtName, cmdPush.
    visits.erase(std::unique(visits.begin(), visits.end()), visits.end());
    QCOMPARE(visits, expected);
}

void tst_DemoWindow::focusComingBackFromAPopupIsNoVisit()
{
    m_window->push->setFocus(Qt::TabFocusReason);
    // Cleared after the Tab-reason focus, which counts as a visit, so only the popup-reason and
    // mouse-reason changes below are measured.
    m_window->visits.clear();
    m_window->text->setFocus(Qt::PopupFocusReason);
    QVERIFY(m_window->text->hasFocus());
    QVERIFY(m_window->visits.isEmpty());
    m_window->push->setFocus(Qt::MouseFocusReason);
    QCOMPARE(m_window->visits, QStringList{QStringLiteral("cmdPush")});
}

void tst_DemoWindow::releasedControlsRunNoFocusHandler()
{
    m_window->releaseControls();
    m_window->visits.clear();
    for (QWidget *control : m_window->focusable())
        control->setFocus(Qt::TabFocusReason);
    QVERIFY(m_window->visits.isEmpty());
}

void tst_DemoWindow::anErrorInAFocusHandlerIsShownAndTheWindowGoesOn()
{
    m_window->onFocus(m_window->check, [] { throw RuntimeError::invalidPropertyValue(); });
    // The thrown error comes up as a message box; the closer, polling every 20 ms, records its
    // text and closes it so the test is not held by a modal window.
    ModalCloser closer(m_window);
    m_window->check->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(closer.texts.size(), 1);
    QVERIFY(closer.texts.first().contains(QStringLiteral("Invalid property value")));
    QVERIFY(m_window->isVisible());
    // The other controls' handlers still run.
    QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
    // Sent straight to the bar, the event runs its handler without moving the focus.
    QApplication::sendEvent(m_window->bar, &focusIn);
    QCOMPARE(m_window->visits.last(), QStringLiteral("hsbX"));
}

void tst_DemoWindow::tagIsStoredAndDescribesTheControl_data()
{
    QTest::addColumn<int>("control");
    const QStringList names{QStringLiteral("text box"), QStringLiteral("push button"), QStringLiteral("option"),
                            QStringLiteral("scroll bar"), QStringLiteral("check box"), QStringLiteral("colour button"),
                            QStringLiteral("demonstrated control"), QStringLiteral("list")};
    for (int i = 0; i < names.size(); ++i)
        QTest::newRow(qPrintable(names.at(i))) << i;
}

void tst_DemoWindow::tagIsStoredAndDescribesTheControl()
{
    QFETCH(int, control);
    QWidget *widget = m_window->focusable().at(control);
    // A control starts with no tag; setting one fills the Tag property and the accessible
    // description, each read back below.
    QCOMPARE(DemoWindow::tagOf(widget), QString());
    const QString tag = QStringLiteral("Help for %1").arg(widget->objectName());
    DemoWindow::setTag(widget, tag);
    QCOMPARE(DemoWindow::tagOf(widget), tag);
    QCOMPARE(widget->property("Tag").toString(), tag);
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(face);
    QCOMPARE(face->text(QAccessible::Description), tag);
}

void tst_DemoWindow::aLinkedLabelNamesItsEditor()
{
    QCOMPARE(m_window->label->buddy(), m_window->text);
    QCOMPARE(accessibleName(m_window->text), QStringLiteral("Name:"));
    // The label's access key moves the focus to its editor.
    m_window->push->setFocus();
    // Sent to the window, as the keyboard sends it; the label's shortcut moves the focus from the
    // button to the text box.
    QTest::keyClick(m_window, Qt::Key_N, Qt::AltModifier);
    QTRY_VERIFY(m_window->text->hasFocus());
}

void tst_DemoWindow::auditFindsAnUnnamedEditor()
{
    // The list is joined into one string so a control's name is found wherever it appears in an
    // entry.
    const QStringList unnamed = AccessibilityAudit::unnamedInteractiveElements(m_window);
    // The sample names only its text box; the scroll bar has no label.
    QVERIFY2(unnamed.join(QLatin1Char('\n')).contains(QStringLiteral("hsbX")), qPrintable(unnamed.join(QLatin1Char('\n'))));
    QVERIFY(!unnamed.join(QLatin1Char('\n')).contains(QStringLiteral("txtName")));
    m_window->bar->setAccessibleName(QStringLiteral("Offset"));
    QVERIFY(!AccessibilityAudit::unnamedInteractiveElements(m_window).join(QLatin1Char('\n')).contains(QStringLiteral("hsbX")));
}

void tst_DemoWindow::activeControlIsTheWindowsDirectChild()
{
    m_window->bar->setFocus();
    // activeControl is the focused widget or its ancestor that is a direct child of the window:
    // the bar itself, but the frame for the list.
    QTRY_COMPARE(m_window->activeControl(), m_window->bar);
    m_window->list->setFocus();
    QTRY_COMPARE(m_window->activeControl(), static_cast<QWidget *>(m_window->frame));

    SampleWindow hidden;
    // A window never shown has no focus and so no active control.
    QCOMPARE(hidden.activeControl(), nullptr);
}

void tst_DemoWindow::enterPressesTheFocusedPushButton_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter on the keypad") << int(Qt::Key_Enter);
}

void tst_DemoWindow::enterPressesTheFocusedPushButton()
{
    QFETCH(int, key);
    int presses = 0;
    // presses is a local captured by reference; the handler goes with the window in cleanup,
    // before another test runs.
    m_window->onClick(m_window->push, [&presses] { ++presses; });
    m_window->push->setFocus();
    QTRY_VERIFY(m_window->push->hasFocus());
    QTest::keyClick(m_window->push, Qt::Key(key));
    QCOMPARE(presses, 1);

    // Enter elsewhere presses nothing: there is no default button.
    m_window->text->setFocus();
    QTRY_VERIFY(m_window->text->hasFocus());
    QTest::keyClick(m_window->text, Qt::Key(key));
    QCOMPARE(presses, 1);
    QVERIFY(m_window->isVisible());
}

void tst_DemoWindow::checkBoxAndOptionButtonAnswerAClickAnywhereInTheirPlace_data()
{
    QTest::addColumn<bool>("option");
    QTest::newRow("check box") << false;
    QTest::newRow("option button") << true;
}

void tst_DemoWindow::checkBoxAndOptionButtonAnswerAClickAnywhereInTheirPlace()
{
    QFETCH(bool, option);
    QAbstractButton *button = option ? static_cast<QAbstractButton *>(m_window->option) : m_window->check;
    // The option was made checked, so it is cleared first; otherwise the click could not show that
    // it landed.
    if (option)
        m_window->option->setChecked(false);
    QCOMPARE(button->geometry(), QRect(9, option ? 126 : 180, option ? 100 : 160, 19));
    // The far right and bottom of the place, well past the caption's text.
    const QPoint farCorner(button->width() - 2, button->height() - 2);
    // The caption's width plus 30 pixels must fall short of the click point, x 158 on the 160-wide
    // check box, so the click lands well beside the text.
    QVERIFY(button->fontMetrics().horizontalAdvance(button->text()) + 30 < farCorner.x());
    QTest::mouseClick(button, Qt::LeftButton, {}, farCorner);
    QVERIFY(button->isChecked());
}

void tst_DemoWindow::scrollBarReportsEveryStep()
{
    QList<int> values;
    m_window->onChange(m_window->bar, [this, &values] { values.append(m_window->bar->value()); });
    QCOMPARE(m_window->bar->value(), -50);
    m_window->bar->setFocus();
    QTest::keyClick(m_window->bar, Qt::Key_Right);
    QTest::keyClick(m_window->bar, Qt::Key_Right);
    QTest::keyClick(m_window->bar, Qt::Key_Left);
    // While the slider is held each new position is a change, so the handler runs during a drag,
    // not only on release.
    m_window->bar->setSliderDown(true);
    m_window->bar->setSliderPosition(10);
    m_window->bar->setSliderPosition(11);
    m_window->bar->setSliderDown(false);
    // Right, Right, Left from -50 give -49, -48, -49; the drag adds 10 and 11, and letting go at
    // 11 adds nothing.
    QCOMPARE(values, (QList<int>{-49, -48, -49, 10, 11}));
}

void tst_DemoWindow::aFrameDrawsItsTitleBoldAndItsListBuildsItsPopupWhenOpened()
{
    auto *frame = qobject_cast<TitledFrame *>(m_window->frame);
    QVERIFY(frame);
    QVERIFY(frame->titleFont().bold());
    // The frame hands the regular face down, so the list needs no font of
    // its own; a list given one builds its popup at once.
    QVERIFY(!frame->font().bold());
    QCOMPARE(m_window->list->font(), WindowConventions::tahoma());
    QVERIFY(!m_window->list->testAttribute(Qt::WA_SetFont));
    // Counts the list's descendants that are windows; a combo box's popup is such a window, made
    // only when needed.
    auto popups = [this] {
        const QList<QWidget *> children = m_window->list->findChildren<QWidget *>();
        return std::count_if(children.begin(), children.end(), [](QWidget *child) { return child->isWindow(); });
    };
    QCOMPARE(popups(), 0);

    // Opened, the list shows its entries in the regular face all the same.
    m_window->list->showPopup();
    QTRY_VERIFY(m_window->list->view()->isVisible());
    // Opening made exactly one popup window, and its entries use the regular face, not the frame's
    // bold title face.
    QCOMPARE(popups(), 1);
    QCOMPARE(m_window->list->view()->font(), WindowConventions::tahoma());
    m_window->list->hidePopup();
}

// Makes the application and runs the private slots, with init and cleanup around each; the moc
// file is included because the Q_OBJECT class is declared in this source.
QTEST_MAIN(tst_DemoWindow)
#include "tst_DemoWindow.moc"
