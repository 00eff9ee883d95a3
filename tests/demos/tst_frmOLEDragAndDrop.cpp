// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "AccessibilityAudit.h"
#include "DataObject.h"
#include "DragDriver.h"
#include "GuardedApplication.h"
#include "Quillon.h"
#include "TitledFrame.h"
#include "frmMenu.h"
#include "frmOLEDragAndDrop.h"
#include "pucEventList.h"
#include "pucLogoPane.h"
#include "pucTextTip.h"
#include "WindowChecks.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>
#include <QTimer>

using QuillonCtl::DataObject;
using QuillonCtl::Quillon;

namespace {

// The text the window puts into each drag's data object; the start-drag test reads it back from
// the data, and the real-drag tests look for it in the text box after a drop.
const QString DragText = QStringLiteral("Veltor Quillon Control 5");
// The text box's starting contents, used to prove that no drop landed and, with "Start" removed,
// that a move took the word away.
const QString DesignText =
    QStringLiteral("Click the \"Start Drag\" button, and move the cursor onto this TextBox and click it.\n");

// Real pointer-driven drags run only on the xcb platform; elsewhere the tests that need them skip,
// and init does not wait for the window to become active.
bool realDragsRun()
{
    return QGuiApplication::platformName() == u"xcb";
}

} // namespace

// Each test function and data row gets a fresh window from init and loses it in cleanup, so no
// checked box, drop mode or log line carries over.
class tst_frmOLEDragAndDrop : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void windowConventions();
    void placement_data();
    void placement();
    void designState();
    void focusStartsOnTheListAndTabFollowsTheTable();
    void everyInteractiveElementIsNamed();
    void dropModeListSetsTheButtonAtOnce();
    void textBoxGivesPlainTextOnly();
    void startDragAddsTheCheckedEffects_data();
    void startDragAddsTheCheckedEffects();
    void eachEventIsLoggedWithItsValues_data();
    void eachEventIsLoggedWithItsValues();
    void exitClosesTheWindow();
    void eachOpeningFromTheMainWindowStartsAfresh();

    // Real drags: these need the xcb platform.
    void startDragRunsARealDrag_data();
    void startDragRunsARealDrag();
    void escapeCancelsTheDrag();
    void textDraggedOntoTheButton_data();
    void textDraggedOntoTheButton();
    void dropModeNoneLogsNothing();

private:
    QStringList logTexts() const;
    // Converts a point in a widget's coordinates to screen coordinates, which cursor positions and
    // drag paths need.
    QPoint global(QWidget *widget, QPoint at) const { return widget->mapToGlobal(at); }
    // Maps through the viewport, not the editor itself, because a QPlainTextEdit receives its
    // mouse events and draws its text in the viewport.
    QPoint inTextBox(int x, int y) const { return m_window->txtDrop()->viewport()->mapToGlobal(QPoint(x, y)); }
    // Returns with the mouse pressed and moved; the drag the text box then starts ends with the
    // release that DragDriver performs at the path's last point.
    void dragSelectedWord(const QString &word, const QList<QPoint> &path, Qt::KeyboardModifiers keys = {},
                          QPoint pull = {});

    // Owned by the test between init and cleanup, and null outside a test function.
    frmOLEDragAndDrop *m_window = nullptr;
};

void tst_frmOLEDragAndDrop::initTestCase()
{
    // Runs once, before the first init, so every window in every test is shown with the same look.
    GuardedApplication::installProgramLook();
}

void tst_frmOLEDragAndDrop::init()
{
    m_window = new frmOLEDragAndDrop;
    QVERIFY(WindowChecks::showActive(m_window));
    // On xcb, real input events go to the active window, so a test waits for activation before
    // sending any.
    if (realDragsRun())
        QVERIFY(QTest::qWaitForWindowActive(m_window));
}

void tst_frmOLEDragAndDrop::cleanup()
{
    // Deleting here, even after a test failed part-way, keeps an old window from receiving the
    // next test's input.
    delete m_window;
    m_window = nullptr;
}

QStringList tst_frmOLEDragAndDrop::logTexts() const
{
    return WindowChecks::eventTexts(m_window->evlOLE());
}

void tst_frmOLEDragAndDrop::dragSelectedWord(const QString &word, const QList<QPoint> &path,
                                             Qt::KeyboardModifiers keys, QPoint pull)
{
    // As a user does it: select the word, press on it and pull it away
    // (to the right unless told otherwise), far enough to start a drag.
    // The text box runs its own drag, which ends at the path's last point.
    QPlainTextEdit *text = m_window->txtDrop();
    // indexOf finds the first occurrence only, and a word missing from the text fails the test at
    // once.
    const int start = text->toPlainText().indexOf(word);
    QVERIFY(start >= 0);
    QTextCursor selection(text->document());
    selection.setPosition(start);
    selection.setPosition(start + int(word.size()), QTextCursor::KeepAnchor);
    text->setTextCursor(selection);
    // The press point lies in the middle of the word, inside the selection, so the press starts a
    // drag instead of moving the caret; for "Start" at offset s the cursor sits at s + 5 / 2 = s +
    // 2.
    QTextCursor middle(text->document());
    middle.setPosition(start + int(word.size()) / 2);
    const QPoint press = text->cursorRect(middle).center();
    // The cursor goes to the press point first so the driven path begins where the press happens.
    QCursor::setPos(text->viewport()->mapToGlobal(press));
    // Set up before the press: once the pull below starts the text box's drag, its blocking loop
    // keeps this function from going on until the drag ends at the path's last point.
    DragDriver::moveAndRelease(m_window, path, keys);
    QTest::mousePress(text->viewport(), Qt::LeftButton, {}, press);
    // A null pull means none was given; the default goes 8 pixels past the start-drag distance to
    // the right, for example 18 pixels when that distance is 10.
    if (pull.isNull())
        pull = QPoint(QApplication::startDragDistance() + 8, 0);
    // Crossing the start-drag distance is what makes the text box begin its drag.
    QTest::mouseMove(text->viewport(), press + pull);
}

void tst_frmOLEDragAndDrop::windowConventions()
{
    WindowChecks::fixedDialogFrame(m_window, QStringLiteral("frmOLEDragAndDrop"),
                                   QStringLiteral("OLE Drag and Drop Demonstration"), QSize(412, 406));
    // The logo pane spans the full 412-pixel width from the top edge.
    QCOMPARE(m_window->logoPane()->geometry(), QRect(0, 0, 412, 52));
    QCOMPARE(m_window->logoPane()->align(), int(pucLogoPane::Top));
    // The frame's title is bold while its check boxes are not, so the bold must stay on the title
    // alone.
    QVERIFY(qobject_cast<TitledFrame *>(m_window->Frame1())->titleFont().bold());
    QVERIFY(!m_window->chkCopy()->font().bold());
}

void tst_frmOLEDragAndDrop::placement_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parentName");
    QTest::addColumn<QRect>("geometry");

    // Twips divided by 15, relative to the parent.
    QTest::newRow("cboOLEDropMode") << "cboOLEDropMode" << "frmOLEDragAndDrop" << QRect(9, 138, 151, 21);
    QTest::newRow("Frame1") << "Frame1" << "frmOLEDragAndDrop" << QRect(9, 168, 148, 73);
    QTest::newRow("chkCopy") << "chkCopy" << "Frame1" << QRect(18, 21, 76, 19);
    QTest::newRow("chkMove") << "chkMove" << "Frame1" << QRect(18, 42, 76, 19);
    QTest::newRow("cmdDrag") << "cmdDrag" << "frmOLEDragAndDrop" << QRect(165, 219, 76, 22);
    QTest::newRow("qlnxDemo") << "qlnxDemo" << "frmOLEDragAndDrop" << QRect(258, 129, 145, 115);
    QTest::newRow("evlOLE") << "evlOLE" << "frmOLEDragAndDrop" << QRect(9, 249, 271, 145);
    QTest::newRow("txtDrop") << "txtDrop" << "frmOLEDragAndDrop" << QRect(291, 264, 112, 130);
    QTest::newRow("pucSimpleTip1") << "pucSimpleTip1" << "frmOLEDragAndDrop" << QRect(9, 63, 394, 52);
}

void tst_frmOLEDragAndDrop::placement()
{
    QFETCH(QString, name);
    QFETCH(QString, parentName);
    QFETCH(QRect, geometry);

    // Checks that the named child sits under the named parent with exactly the row's rectangle.
    WindowChecks::placed(m_window, name, parentName, geometry);
}

void tst_frmOLEDragAndDrop::designState()
{
    QCOMPARE(m_window->lblHdr()->text(), QStringLiteral("OLEDropMode:"));
    QCOMPARE(m_window->lblHdr()->pos(), QPoint(9, 123));
    QComboBox *list = m_window->cboOLEDropMode();
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->itemText(0), QStringLiteral(" qlxOLEDropNone"));
    QCOMPARE(list->itemText(1), QStringLiteral(" qlxOLEDropManual"));
    // The list shows the button's own value.
    QCOMPARE(list->currentIndex(), int(Quillon().oleDropMode()));
    QCOMPARE(m_window->qlnxDemo()->oleDropMode(), Quillon().oleDropMode());

    QCOMPARE(m_window->Frame1()->title(), QStringLiteral("Allowed Drag Effects:"));
    QVERIFY(m_window->chkCopy()->isChecked());
    QVERIFY(m_window->chkMove()->isChecked());
    QCOMPARE(m_window->chkCopy()->text(), QStringLiteral("Copy"));
    QCOMPARE(m_window->chkMove()->text(), QStringLiteral("Move"));
    QCOMPARE(m_window->cmdDrag()->text(), QStringLiteral("Start Drag"));

    Quillon *button = m_window->qlnxDemo();
    QCOMPARE(button->caption(), QStringLiteral("Drop Target"));
    QCOMPARE(button->pictureAlignment(), Quillon::qlxaxCenterLeft);
    QCOMPARE(button->sharedFont()->Name(), QStringLiteral("Tahoma"));

    // The log starts empty, with Exit shown and About hidden.
    QCOMPARE(m_window->evlOLE()->lineCount(), 0);
    QVERIFY(m_window->evlOLE()->exitVisible());
    QVERIFY(!m_window->evlOLE()->aboutVisible());

    QPlainTextEdit *text = m_window->txtDrop();
    QCOMPARE(text->toPlainText(), DesignText);
    QVERIFY(!text->isReadOnly());
    QVERIFY(text->acceptDrops());
    QCOMPARE(text->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);

    QVERIFY(m_window->pucSimpleTip1()->text().startsWith(QStringLiteral("Previous versions of Veltor's ActiveX")));
    // No control carries help text on this window.
    for (QWidget *control : m_window->findChildren<QWidget *>())
        QVERIFY2(DemoWindow::tagOf(control).isEmpty(), qPrintable(control->objectName()));
}

void tst_frmOLEDragAndDrop::focusStartsOnTheListAndTabFollowsTheTable()
{
    // QTRY because focus may arrive only after pending events have run.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(m_window->cboOLEDropMode()));
    const QStringList stops =
        WindowChecks::tabStops(m_window->cboOLEDropMode(), {m_window->evlOLE(), m_window->txtDrop()}, 30);
    // After the list: the frame's two boxes, the Start Drag button, the drop target, the log and
    // last the text box.
    const QStringList expected = {"chkCopy", "chkMove", "cmdDrag", "qlnxDemo", "evlOLE", "txtDrop"};
    QCOMPARE(stops, expected);
}

void tst_frmOLEDragAndDrop::everyInteractiveElementIsNamed()
{
    const QStringList unnamed = AccessibilityAudit::unnamedInteractiveElements(m_window);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1Char('\n'))));
    // The list takes its accessible name from its header label's text.
    QCOMPARE(m_window->cboOLEDropMode()->accessibleName(), QStringLiteral("OLEDropMode:"));
    QVERIFY(!m_window->txtDrop()->accessibleName().isEmpty());
}

void tst_frmOLEDragAndDrop::dropModeListSetsTheButtonAtOnce()
{
    QComboBox *list = m_window->cboOLEDropMode();
    list->setFocus();
    // Down moves from index 0 to 1, qlxOLEDropManual; the button must switch right away and start
    // accepting drops.
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->currentIndex(), 1);
    QCOMPARE(m_window->qlnxDemo()->oleDropMode(), Quillon::qlxOLEDropManual);
    QVERIFY(m_window->qlnxDemo()->acceptDrops());
    // Up goes back to None, which turns drops off again.
    QTest::keyClick(list, Qt::Key_Up);
    QCOMPARE(m_window->qlnxDemo()->oleDropMode(), Quillon::qlxOLEDropNone);
    QVERIFY(!m_window->qlnxDemo()->acceptDrops());
    // Choosing the list changes nothing else and logs nothing.
    QCOMPARE(m_window->evlOLE()->lineCount(), 0);
}

void tst_frmOLEDragAndDrop::textBoxGivesPlainTextOnly()
{
    // What the box copies is what its drags carry: the selection as plain
    // text, lines ending in line feeds, and nothing richer.
    QPlainTextEdit *box = m_window->txtDrop();
    // The tags stay literal text; a richer copy would also offer other formats, which the check
    // below rules out.
    box->setPlainText(QStringLiteral("first line\nsecond <b>line</b>"));
    box->selectAll();
    box->copy();
    const QMimeData *data = QApplication::clipboard()->mimeData();
    QVERIFY(data);
    // Exactly one format: plain text.
    QCOMPARE(data->formats(), QStringList{QStringLiteral("text/plain")});
    QCOMPARE(data->text(), QStringLiteral("first line\nsecond <b>line</b>"));
}

void tst_frmOLEDragAndDrop::startDragAddsTheCheckedEffects_data()
{
    QTest::addColumn<bool>("copy");
    QTest::addColumn<bool>("move");
    QTest::addColumn<qint32>("passed");
    QTest::addColumn<qint32>("expected");
    // passed is the effects value the event brings in and expected what the handler leaves in it:
    // Copy adds 1 and Move adds 2, so both give 1 | 2 = 3.
    QTest::newRow("neither") << false << false << 0 << 0;
    QTest::newRow("copy") << true << false << 0 << 1;
    QTest::newRow("move") << false << true << 0 << 2;
    QTest::newRow("both") << true << true << 0 << 3;
    // The handler only adds bits and never clears them: with 2 passed and nothing checked the
    // value stays 2, and with Copy checked it becomes 2 | 1 = 3.
    QTest::newRow("neither: the control's value stays") << false << false << 2 << 2;
    QTest::newRow("copy added to the control's value") << true << false << 2 << 3;
}

void tst_frmOLEDragAndDrop::startDragAddsTheCheckedEffects()
{
    QFETCH(bool, copy);
    QFETCH(bool, move);
    QFETCH(qint32, passed);
    QFETCH(qint32, expected);
    m_window->chkCopy()->setChecked(copy);
    m_window->chkMove()->setChecked(move);

    DataObject data;
    qint32 allowed = passed;
    // The signal takes allowed by reference, so the window's handler can change it during the emit
    // and the test sees the result.
    Q_EMIT m_window->qlnxDemo()->OLEStartDrag(&data, allowed);

    QCOMPARE(allowed, expected);
    // Besides the effects, the handler fills the data object with the drag text.
    QCOMPARE(data.GetData(DataObject::vbCFText).toString(), DragText);
    // The log writes "{DATA}" for the data object and the effects value as the handler left it.
    QCOMPARE(logTexts(), QStringList{QStringLiteral("OLEStartDrag(\"{DATA}\", %1)").arg(expected)});
}

using RaiseEvent = std::function<void(Quillon *, DataObject *)>;

void tst_frmOLEDragAndDrop::eachEventIsLoggedWithItsValues_data()
{
    // Each row supplies a lambda that emits one event with fixed values, so one test body checks
    // the log line of every event kind.
    QTest::addColumn<RaiseEvent>("raise");
    QTest::addColumn<QString>("line");
    QTest::newRow("OLESetData") << RaiseEvent([](Quillon *q, DataObject *data) {
        qint16 format = 1;
        Q_EMIT q->OLESetData(data, format);
    }) << "OLESetData(\"{DATA}\", 1)";
    QTest::newRow("OLEGiveFeedback") << RaiseEvent([](Quillon *q, DataObject *) {
        qint32 effect = 2;
        bool defaultCursors = true;
        // Booleans appear in the log as True and False.
        Q_EMIT q->OLEGiveFeedback(effect, defaultCursors);
    }) << "OLEGiveFeedback(2, True)";
    QTest::newRow("OLEDragOver") << RaiseEvent([](Quillon *q, DataObject *data) {
        qint32 effect = 3;
        qint16 button = 1, shift = 1, state = 2;
        float x = 12, y = 40;
        // The log lists the arguments in signal order, and the floats show without decimals, so
        // 12.0 logs as 12.
        Q_EMIT q->OLEDragOver(data, effect, button, shift, x, y, state);
    }) << "OLEDragOver(\"{DATA}\", 3, 1, 1, 12, 40, 2)";
    QTest::newRow("OLEDragDrop") << RaiseEvent([](Quillon *q, DataObject *data) {
        qint32 effect = 1;
        qint16 button = 0, shift = 0;
        float x = 70, y = 5;
        Q_EMIT q->OLEDragDrop(data, effect, button, shift, x, y);
    }) << "OLEDragDrop(\"{DATA}\", 1, 0, 0, 70, 5)";
    QTest::newRow("OLECompleteDrag") << RaiseEvent([](Quillon *q, DataObject *) {
        qint32 effect = 0;
        Q_EMIT q->OLECompleteDrag(effect);
    }) << "OLECompleteDrag(0)";
}

void tst_frmOLEDragAndDrop::eachEventIsLoggedWithItsValues()
{
    QFETCH(RaiseEvent, raise);
    QFETCH(QString, line);
    // The data object holds text: the log must show the stand-in only.
    DataObject data;
    // The data object holds the drag text so the test can check that the log line never copies it
    // and that logging leaves the data unchanged.
    data.SetData(DragText, DataObject::vbCFText);
    raise(m_window->qlnxDemo(), &data);
    QCOMPARE(logTexts(), QStringList{line});
    QCOMPARE(data.GetData(DataObject::vbCFText).toString(), DragText);
}

void tst_frmOLEDragAndDrop::exitClosesTheWindow()
{
    // The log's button is found by its label, access-key ampersand included.
    QPushButton *exit = WindowChecks::logButton(m_window->evlOLE(), QStringLiteral("E&xit"));
    QVERIFY(exit);
    QTest::mouseClick(exit, Qt::LeftButton);
    // QTRY because the close may take effect only through the event loop.
    QTRY_VERIFY(!m_window->isVisible());
}

void tst_frmOLEDragAndDrop::eachOpeningFromTheMainWindowStartsAfresh()
{
    frmMenu menu;
    menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    menu.activateWindow();
    if (realDragsRun())
        QVERIFY(QTest::qWaitForWindowActive(&menu));

    // What the watcher saw on one opening, read before it changed anything.
    struct Visit
    {
        bool copy = false;
        bool move = false;
        int dropMode = -1;
        QString text;
        int lines = -1;
        // A QPointer turns null when its window is destroyed, which lets the final check prove
        // each opening's window is gone after Exit.
        QPointer<frmOLEDragAndDrop> window;
    };
    QList<Visit> visits;
    // Watches for the window from inside the opening's modal loop: reads
    // it, changes it, and leaves by the log's Exit button.
    auto useTheWindow = [&] {
        // Opening the window runs a modal loop that blocks the caller, so the checks run from a
        // timer inside that loop; parented to the menu, the timer goes with it if the test ends
        // early.
        auto *watch = new QTimer(&menu);
        watch->setInterval(10);
        connect(watch, &QTimer::timeout, &menu, [&, watch] {
            // Ticks until the demo window is the active modal widget; earlier ticks return doing
            // nothing.
            auto *window = qobject_cast<frmOLEDragAndDrop *>(QApplication::activeModalWidget());
            if (!window)
                return;
            // Stopping first means each opening is handled by a single tick only.
            watch->stop();
            watch->deleteLater();
            Visit visit;
            visit.window = window;
            visit.copy = window->chkCopy()->isChecked();
            visit.move = window->chkMove()->isChecked();
            visit.dropMode = window->cboOLEDropMode()->currentIndex();
            visit.text = window->txtDrop()->toPlainText();
            visit.lines = window->evlOLE()->lineCount();
            // Changes a check box, the drop mode, the text and adds one log line, all state the
            // next opening must not inherit.
            window->chkCopy()->setChecked(false);
            window->cboOLEDropMode()->setCurrentIndex(1);
            window->txtDrop()->setPlainText(QStringLiteral("changed"));
            qint32 effect = 0;
            Q_EMIT window->qlnxDemo()->OLECompleteDrag(effect);
            for (QPushButton *button : window->evlOLE()->findChildren<QPushButton *>()) {
                if (button->text() == QStringLiteral("E&xit"))
                    button->click();
            }
            // Appended before the fallback close below, so the visit is counted whatever happened
            // with Exit.
            visits.append(visit);
            // Never leave a modal loop running, whatever went wrong above.
            if (QWidget *modal = QApplication::activeModalWidget())
                modal->close();
        });
        watch->start();
    };

    // The first time by the access key of "&Drag and Drop", then by a click.
    useTheWindow();
    // QTRY_COMPARE also covers the case where the window opens only after keyClick has returned.
    QTest::keyClick(&menu, Qt::Key_D, Qt::AltModifier);
    QTRY_COMPARE(visits.size(), 1);
    useTheWindow();
    menu.cmdDemo_Click(5);

    // No wait here: the direct call above returns only once that opening's modal loop has ended.
    QCOMPARE(visits.size(), 2);
    // Both openings must find the design state, however the previous visit changed it, and neither
    // window may still exist.
    for (const Visit &visit : std::as_const(visits)) {
        QVERIFY(visit.copy);
        QVERIFY(visit.move);
        QCOMPARE(visit.dropMode, 0);
        QCOMPARE(visit.text, DesignText);
        QCOMPARE(visit.lines, 0);
        QVERIFY(visit.window.isNull());
    }
}

void tst_frmOLEDragAndDrop::startDragRunsARealDrag_data()
{
    QTest::addColumn<bool>("copy");
    QTest::addColumn<bool>("move");
    QTest::addColumn<qint32>("allowed");
    QTest::addColumn<qint32>("completed");
    // A text box takes a copy when it may: the drag proposes one then.
    QTest::newRow("neither: no drag") << false << false << 0 << 0;
    QTest::newRow("copy") << true << false << 1 << 1;
    QTest::newRow("move") << false << true << 2 << 2;
    // Both checked allows 1 | 2 = 3, yet the text box takes a copy, so the drag completes with 1.
    QTest::newRow("both") << true << true << 3 << 1;
}

void tst_frmOLEDragAndDrop::startDragRunsARealDrag()
{
    if (!realDragsRun())
        QSKIP("A real drag needs an X server (run with QT_QPA_PLATFORM=xcb)");
    QFETCH(bool, copy);
    QFETCH(bool, move);
    QFETCH(qint32, allowed);
    QFETCH(qint32, completed);
    m_window->chkCopy()->setChecked(copy);
    m_window->chkMove()->setChecked(move);

    // Click "Start Drag", move onto the text box and click there: no button
    // is held while the drag runs.
    QPushButton *start = m_window->cmdDrag();
    // The cursor rests on the button before the click, so the drag starts from there.
    QCursor::setPos(global(start, start->rect().center()));
    // With nothing allowed no drag runs, so no path is driven.
    if (allowed != 0)
        DragDriver::moveAndRelease(m_window, {inTextBox(20, 70), inTextBox(30, 80), inTextBox(40, 90)});
    // The log is read right after this click with no wait, so the whole drag has run by the time
    // mouseClick returns.
    QTest::mouseClick(start, Qt::LeftButton);

    const QStringList lines = logTexts();
    // At least the start and completion lines; everything between them must be feedback events.
    QVERIFY(lines.size() >= 2);
    QCOMPARE(lines.first(), QStringLiteral("OLEStartDrag(\"{DATA}\", %1)").arg(allowed));
    QCOMPARE(lines.last(), QStringLiteral("OLECompleteDrag(%1)").arg(completed));
    for (int i = 1; i < lines.size() - 1; ++i)
        QVERIFY2(lines.at(i).startsWith(QStringLiteral("OLEGiveFeedback(")), qPrintable(lines.join(u'|')));
    if (allowed == 0) {
        QCOMPARE(lines.size(), 2);
        QCOMPARE(m_window->txtDrop()->toPlainText(), DesignText);
    } else {
        QVERIFY2(lines.size() > 2, qPrintable(lines.join(u'|')));
        // QTRY gives the text box time to show the dropped text.
        QTRY_VERIFY2(m_window->txtDrop()->toPlainText().contains(DragText),
                     qPrintable(m_window->txtDrop()->toPlainText()));
    }
    // The data travels, the log shows its stand-in only.
    QVERIFY(!lines.join(u'|').contains(DragText));
    // A real drag must raise no OLESetData event.
    QVERIFY(lines.filter(QStringLiteral("OLESetData")).isEmpty());
}

void tst_frmOLEDragAndDrop::escapeCancelsTheDrag()
{
    if (!realDragsRun())
        QSKIP("A real drag needs an X server (run with QT_QPA_PLATFORM=xcb)");
    QPushButton *start = m_window->cmdDrag();
    QCursor::setPos(global(start, start->rect().center()));
    DragDriver::moveAndEscape(m_window, {inTextBox(20, 70), inTextBox(30, 80)});
    // Should Escape not end it, the drag ends later with a drop into the
    // text box, which the checks below then see.
    DragDriver::moveAndRelease(m_window, {inTextBox(40, 90)}, {}, 1500);
    QTest::mouseClick(start, Qt::LeftButton);

    const QStringList lines = logTexts();
    // init leaves both boxes checked, so 3 is allowed; a cancelled drag completes with 0 and the
    // text box keeps its design text.
    QCOMPARE(lines.first(), QStringLiteral("OLEStartDrag(\"{DATA}\", 3)"));
    QCOMPARE(lines.last(), QStringLiteral("OLECompleteDrag(0)"));
    QCOMPARE(m_window->txtDrop()->toPlainText(), DesignText);
}

void tst_frmOLEDragAndDrop::textDraggedOntoTheButton_data()
{
    QTest::addColumn<int>("keys");
    QTest::addColumn<bool>("leaveBeforeDrop");
    QTest::addColumn<QPoint>("pull");
    QTest::addColumn<QString>("lastLine");
    QTest::addColumn<bool>("wordStays");
    // Eight pixels past the start-drag distance to the right, the same as dragSelectedWord's
    // default.
    const QPoint right(QApplication::startDragDistance() + 8, 0);
    // The word stands on the first line: pulled upwards, the drag starts
    // outside the visible text.
    const QPoint up(0, -(QApplication::startDragDistance() + 16));
    // No key gives a copy with effect 1 and keeps the word; Shift gives a move with effect 2 and
    // removes it; ending on the log gives no drop, so the last line is an OLEDragOver.
    QTest::newRow("no key: a copy, the text stays")
        << int(Qt::NoModifier) << false << right << "OLEDragDrop(\"{DATA}\", 1," << true;
    QTest::newRow("Shift: a move") << int(Qt::ShiftModifier) << false << right << "OLEDragDrop(\"{DATA}\", 2,"
                                   << false;
    QTest::newRow("passing over") << int(Qt::NoModifier) << true << right << "OLEDragOver(\"{DATA}\"," << true;
    QTest::newRow("pulled up out of the box at once")
        << int(Qt::NoModifier) << false << up << "OLEDragDrop(\"{DATA}\", 1," << true;
}

void tst_frmOLEDragAndDrop::textDraggedOntoTheButton()
{
    if (!realDragsRun())
        QSKIP("A real drag needs an X server (run with QT_QPA_PLATFORM=xcb)");
    QFETCH(int, keys);
    QFETCH(bool, leaveBeforeDrop);
    QFETCH(QPoint, pull);
    QFETCH(QString, lastLine);
    QFETCH(bool, wordStays);
    // Index 1 is qlxOLEDropManual, the mode in which the button accepts drops.
    m_window->cboOLEDropMode()->setCurrentIndex(1);
    // Counts what the button raises, to hold the log to one line each.
    QList<qint16> states;
    int drops = 0;
    Quillon *button = m_window->qlnxDemo();
    connect(button, &Quillon::OLEDragOver, this,
            [&](DataObject *, qint32 &, qint16 &, qint16 &, float &, float &, qint16 &state) { states << state; });
    connect(button, &Quillon::OLEDragDrop, this,
            [&](DataObject *, qint32 &, qint16 &, qint16 &, float &, float &) { ++drops; });

    // Starts in the text box and crosses the button at three points; the passing-over row ends on
    // the log instead.
    QList<QPoint> path{inTextBox(20, 90), global(button, {30, 90}), global(button, {60, 60}),
                       global(button, {80, 50})};
    if (leaveBeforeDrop)
        path << global(m_window->evlOLE(), {100, 40});
    dragSelectedWord(QStringLiteral("Start"), path, Qt::KeyboardModifiers(keys), pull);
    // Once the drag is over no other drag may follow the pointer. Should
    // one start, it ends with this release on the button and shows in the
    // log. Only waiting shows that nothing happens.
    const QPoint onButton = path.at(2);
    // If nothing blocks, the test ends and cleanup deletes the window before this timer fires,
    // which cancels it; only a drag still running keeps the loop alive long enough for this
    // release to end it.
    QTimer::singleShot(1500, m_window, [onButton] { DragDriver::release(onButton, {}); });
    QTest::qWait(500);

    const QStringList lines = logTexts();
    // Each log line belongs to one counted event, so the log holds one line per OLEDragOver and
    // per OLEDragDrop and nothing more.
    QCOMPARE(lines.size(), int(states.size()) + drops);
    QVERIFY2(states.size() >= 3, qPrintable(lines.join(u'|')));
    // The first OLEDragOver offers 3, copy and move, with state 0 as the pointer enters the
    // button.
    QVERIFY(lines.first().startsWith(QStringLiteral("OLEDragOver(\"{DATA}\", 3, ")));
    QVERIFY(lines.first().endsWith(QStringLiteral(", 0)")));
    // The following OLEDragOver lines carry state 2 while the pointer stays over; in the
    // passing-over row the last one carries state 1 on leaving, so the loop stops one short of it.
    for (int i = 1; i < int(states.size()) - (leaveBeforeDrop ? 1 : 0); ++i) {
        QVERIFY(lines.at(i).startsWith(QStringLiteral("OLEDragOver(\"{DATA}\", ")));
        QVERIFY(lines.at(i).endsWith(QStringLiteral(", 2)")));
    }
    QVERIFY2(lines.last().startsWith(lastLine), qPrintable(lines.join(u'|')));
    QCOMPARE(drops, leaveBeforeDrop ? 0 : 1);
    if (leaveBeforeDrop)
        QVERIFY(lines.last().endsWith(QStringLiteral(", 1)")));
    // The dragged word itself never appears in the log.
    QVERIFY(!lines.join(u'|').contains(QStringLiteral("Start")));
    QCOMPARE(m_window->txtDrop()->toPlainText() == DesignText, wordStays);
    if (!wordStays)
        QCOMPARE(m_window->txtDrop()->toPlainText(), QString(DesignText).remove(QStringLiteral("Start")));
}

void tst_frmOLEDragAndDrop::dropModeNoneLogsNothing()
{
    if (!realDragsRun())
        QSKIP("A real drag needs an X server (run with QT_QPA_PLATFORM=xcb)");
    // The design drop mode is None, so the button must ignore the drag completely.
    QCOMPARE(m_window->qlnxDemo()->oleDropMode(), Quillon::qlxOLEDropNone);
    Quillon *button = m_window->qlnxDemo();
    // Shift asks for a move; with the drop refused, the word must stay in the box.
    dragSelectedWord(QStringLiteral("Start"),
                     {inTextBox(20, 90), global(button, {30, 90}), global(button, {60, 60})},
                     Qt::ShiftModifier);
    QCOMPARE(logTexts(), QStringList{});
    QCOMPARE(m_window->txtDrop()->toPlainText(), DesignText);
}

// QTEST_MAIN supplies main and creates a QApplication, which the widget tests need.
QTEST_MAIN(tst_frmOLEDragAndDrop)
#include "tst_frmOLEDragAndDrop.moc"
