// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "EventLogModel.h"
#include "EventLogView.h"
#include "GuardedApplication.h"
#include "NumberText.h"
#include "OleColor.h"
#include "PropertyBag.h"
#include "RuntimeError.h"
#include "pucEventList.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QLineEdit>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

using LogCall = std::function<void(pucEventList &)>;
// Registering the std::function type lets QTest data columns hold it and lets QFETCH copy it back
// out of each row.
Q_DECLARE_METATYPE(LogCall)

/// A log shown on screen, as a host window shows it.
struct ShownLog
{
    // The default 445 by 109 size is the one the layout checks assume. For example, with a 13
    // pixel header the list comes out as 0, 15, 445, 69 and the buttons sit at y 87.
    explicit ShownLog(QSize size = QSize(445, 109))
    {
        // Properties are initialised before the first show, so the optional buttons and check box
        // start hidden and every test begins from the same defaults.
        log.InitProperties();
        log.resize(size);
        log.show();
        // A window that never appears only produces a warning here. Tests that read the screen
        // then fail at their own checks instead of in the constructor.
        if (!QTest::qWaitForWindowExposed(&log))
            qWarning("log window not exposed");
    }

    // Each lookup goes by object name and returns null when no child has that name, so a renamed
    // child shows up as a crash in the test that uses it.
    EventLogView *list() const { return log.findChild<EventLogView *>(QStringLiteral("lstItems")); }
    QPushButton *button(const char *name) const { return log.findChild<QPushButton *>(QLatin1String(name)); }
    QLabel *header() const { return log.findChild<QLabel *>(QStringLiteral("lblHdr")); }
    QCheckBox *checkBox() const { return log.findChild<QCheckBox *>(QStringLiteral("chkStandard")); }
    /// The list's rows as they are on screen now, and as a fresh paint of
    /// the list would show them.
    QImage rowsOnScreen() const
    {
        // Grabbing the native window at the viewport's offset returns the pixels the window system
        // actually holds. A partial repaint that missed a row leaves them different from a fresh
        // grab.
        QWidget *viewport = list()->viewport();
        const QPoint at = viewport->mapTo(viewport->window(), QPoint(0, 0));
        QScreen *screen = viewport->window()->windowHandle()->screen();
        return screen->grabWindow(viewport->window()->winId(), at.x(), at.y(), viewport->width(), viewport->height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
    // grab() makes the viewport paint itself again from scratch. Both images are converted to
    // RGB32, so the equality test compares pixels rather than image formats.
    QImage rowsPaintedAfresh() const
    {
        return list()->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    // Returns -1 both when nothing is selected and when several rows are. Comparing the result
    // with a row number therefore also checks that exactly one row is selected.
    int selectedRow() const
    {
        const QModelIndexList rows = list()->selectionModel()->selectedRows();
        return rows.size() == 1 ? rows.first().row() : -1;
    }

    pucEventList log;
};

class tst_pucEventList : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void lineText_data();
    void lineText();
    void newLineIsSelectedAndScrolledIntoView();
    void numberingAfterClear_data();
    void numberingAfterClear();
    void extentGrowsAndNeverShrinks();
    void listScrollsSidewaysOverTheExtent();
    void tabIsAColumnStop();
    void screenMatchesAFreshPaintWhileFollowing();
    void layout_data();
    void layout();
    void listFollowsTheHeaderHeight();
    void tooSmallForTheListKeepsTheList();
    void buttonRaisesItsEvent_data();
    void buttonRaisesItsEvent();
    void standardColoursValue();
    void userClickOnCheckBoxRaises();
    void initPropertiesHidesOptionalParts();
    void backColorPaintsBehindLabelAndButtons();
    void invalidBackColorChangesNothing();
    void propertiesRoundTripThroughTheBag();
    void savedNamesMatchWithoutCase();
    void keyboardAndMouseSelectLines_data();
    void keyboardAndMouseSelectLines();
    void fullLogDropsOldestAndKeepsNumbering();
    void userClickThatAddsALineSelectsTheLineClicked();
    void copyKeysAndEntries_data();
    void copyKeysAndEntries();
    void addAfterSelectAllSelectsTheNewLineAlone();
    void contextMenuEntries();
    void saveAsWritesTheFormChosen_data();
    void saveAsWritesTheFormChosen();
    void failedSaveSaysWhyAndKeepsEveryLine();
    void accessibleAsAListOfItsLines();
    void accessibleSideCostsNothingWhileNobodyListens();
};

// Runs once before all tests. The pixel and geometry expectations below are measured under the
// look it installs.
void tst_pucEventList::initTestCase()
{
    GuardedApplication::installProgramLook();
}

// Each row pairs a call on a fresh log with the text expected after the line number and tab. The
// first line always carries number 1.
void tst_pucEventList::lineText_data()
{
    QTest::addColumn<LogCall>("call");
    QTest::addColumn<QString>("text");

    QTest::newRow("no values") << LogCall([](pucEventList &l) { l.Add("Click"); }) << "Click()";
    QTest::newRow("16-bit integers")
        << LogCall([](pucEventList &l) { l.Add("KeyDown", qint16(65), qint16(0)); }) << "KeyDown(65, 0)";
    QTest::newRow("negative 16-bit integer")
        << LogCall([](pucEventList &l) { l.Add("KeyUp", qint16(-32768)); }) << "KeyUp(-32768)";
    QTest::newRow("32-bit integer")
        << LogCall([](pucEventList &l) { l.Add("OLECompleteDrag", qint32(2147483647)); })
        << "OLECompleteDrag(2147483647)";
    QTest::newRow("singles as the mouse reports them")
        << LogCall([](pucEventList &l) {
               qint16 button = 1, shift = 0;
               float x = 45, y = 12.5f;
               l.Add("MouseDown", button, shift, x, y);
           })
        << "MouseDown(1, 0, 45, 12.5)";
    // Singles keep seven significant digits: 1.23456789 becomes 1.234568.
    QTest::newRow("single rounded to seven digits")
        << LogCall([](pucEventList &l) { l.Add("MouseMove", 1.23456789f); }) << "MouseMove(1.234568)";
    QTest::newRow("single without trailing zeros")
        << LogCall([](pucEventList &l) { l.Add("MouseMove", 0.5f, 100.0f); }) << "MouseMove(0.5, 100)";
    // The literal 12.5 is a double, yet it prints the way a single would.
    QTest::newRow("double literal logged as a single")
        << LogCall([](pucEventList &l) { l.Add("MouseUp", 12.5); }) << "MouseUp(12.5)";
    QTest::newRow("Booleans")
        << LogCall([](pucEventList &l) { l.Add("OLEGiveFeedback", qint32(1), true, false); })
        << "OLEGiveFeedback(1, True, False)";
    QTest::newRow("text is quoted")
        << LogCall([](pucEventList &l) { l.Add("OLESetData", "{DATA}", qint16(1)); }) << "OLESetData(\"{DATA}\", 1)";
    // The string "45" is quoted and the integer 45 is not, so the two values stay distinguishable
    // in the line.
    QTest::newRow("text 45 and number 45 told apart")
        << LogCall([](pucEventList &l) { l.Add("Pair", QStringLiteral("45"), 45); }) << "Pair(\"45\", 45)";
    // Quotes inside a string are written as they are, with no escaping, so the quoted value a "b"
    // prints as "a "b"".
    QTest::newRow("inner quotes not doubled")
        << LogCall([](pucEventList &l) { l.Add("Say", "a \"b\""); }) << "Say(\"a \"b\"\")";
    QTest::newRow("empty text") << LogCall([](pucEventList &l) { l.Add("Empty", ""); }) << "Empty(\"\")";
    // The procedure name is used verbatim, spaces and parentheses included, and the argument list
    // is appended to it.
    QTest::newRow("procedure kept unchanged")
        << LogCall([](pucEventList &l) { l.Add(QStringLiteral("Odd Name (x)")); }) << "Odd Name (x)()";
    QTest::newRow("values passed as a list")
        << LogCall([](pucEventList &l) { l.AddValues("KeyPress", {qint16(13)}); }) << "KeyPress(13)";
}

// The log is never shown. Text formatting does not depend on a view existing.
void tst_pucEventList::lineText()
{
    QFETCH(LogCall, call);
    QFETCH(QString, text);

    pucEventList log;
    log.InitProperties();
    call(log);
    // Each call in the data table must produce exactly one line.
    QCOMPARE(log.lineCount(), 1);
    QCOMPARE(log.lineText(0), QStringLiteral("1\t") + text);
}

void tst_pucEventList::newLineIsSelectedAndScrolledIntoView()
{
    ShownLog shown;
    shown.log.Add("Click");
    QCOMPARE(shown.log.lineText(0), QStringLiteral("1\tClick()"));
    // QTRY is needed here because the selection can only be read once the view has caught up with
    // the new row.
    QTRY_COMPARE(shown.selectedRow(), 0);

    // Many events in one turn of the event loop: the last one ends up
    // selected and in view.
    for (qint16 i = 0; i < 200; ++i)
        shown.log.Add("MouseMove", qint16(1), qint16(0), float(i), 7.5f);
    // The count is 1 Click plus 200 MouseMove lines.
    QCOMPARE(shown.log.lineCount(), 201);
    // A plain QCOMPARE is used with no waiting, so the selection has to move inside Add itself.
    // Only the scrolling is allowed to wait for the event loop.
    QCOMPARE(shown.selectedRow(), 200);
    EventLogView *list = shown.list();
    // The view follows once control returns to the event loop.
    QTRY_VERIFY2(list->visualRect(list->model()->index(200, 0)).bottom() < list->viewport()->height(),
                 "the newest line is scrolled into view");
    const QRect last = list->visualRect(list->model()->index(200, 0));
    QVERIFY(last.top() >= 0);
    // Hit-testing the middle of the row checks that row 200 is really drawn at that spot, not
    // merely that its rectangle is reported inside the viewport.
    QCOMPARE(list->indexAt(QPoint(5, last.center().y())).row(), 200);
}

void tst_pucEventList::numberingAfterClear_data()
{
    QTest::addColumn<bool>("useButton");
    QTest::addColumn<QString>("nextLine");

    // Clear() empties the lines but keeps the counter, so after seven lines the next one is
    // numbered 8.
    QTest::newRow("Clear method keeps the counter") << false << "8\tClick()";
    QTest::newRow("Clear button starts again at 1") << true << "1\tClick()";
}

void tst_pucEventList::numberingAfterClear()
{
    QFETCH(bool, useButton);
    QFETCH(QString, nextLine);

    ShownLog shown;
    for (int i = 0; i < 7; ++i)
        shown.log.Add("MouseEnter");
    QCOMPARE(shown.log.lineText(6), QStringLiteral("7\tMouseEnter()"));

    if (useButton)
        QTest::mouseClick(shown.button("cmdClear"), Qt::LeftButton);
    else
        shown.log.Clear();
    QCOMPARE(shown.log.lineCount(), 0);
    // Asking for a line that does not exist returns an empty string rather than failing.
    QCOMPARE(shown.log.lineText(0), QString());

    shown.log.Add("Click");
    QCOMPARE(shown.log.lineCount(), 1);
    QCOMPARE(shown.log.lineText(0), nextLine);
    QTRY_COMPARE(shown.selectedRow(), 0);
}

void tst_pucEventList::extentGrowsAndNeverShrinks()
{
    ShownLog shown;
    // A new log starts with no horizontal extent. Setting 200 on the view directly gives the
    // growth check a baseline to beat.
    QCOMPARE(shown.log.horizontalExtent(), 0);
    shown.list()->setHorizontalExtent(200);

    // The whole line is measured in the widget's font, the tab as one
    // character, and 40 pixels are added.
    const QFontMetricsF metrics(shown.log.font());
    const QString procedure = QStringLiteral("AVeryLongEventNameThatNeedsRoomToScrollSideways");
    shown.log.Add(procedure, qint16(1), qint16(2));
    // The tab is measured as a single space. The rounding is half-to-even: a width of 350.5 plus
    // 40 gives 390.5, which becomes 390, while 351.5 plus 40 gives 391.5, which becomes 392.
    const double width = metrics.horizontalAdvance(QStringLiteral("1 ") + procedure + QStringLiteral("(1, 2)"));
    // If the font made the line narrower than the baseline, the growth check would prove nothing,
    // so this premise is checked first.
    QVERIFY2(width + 40 > 200, "the line is wider than the extent");
    const int widened = int(NumberText::roundHalfEven(width + 40));
    QCOMPARE(shown.log.horizontalExtent(), widened);

    shown.log.Add("Click");
    // A shorter line, the Clear method and the Clear button all leave the widened extent in place.
    QCOMPARE(shown.log.horizontalExtent(), widened);
    shown.log.Clear();
    QCOMPARE(shown.log.horizontalExtent(), widened);
    QTest::mouseClick(shown.button("cmdClear"), Qt::LeftButton);
    QCOMPARE(shown.log.horizontalExtent(), widened);

    // A narrower line in a wider list leaves a set extent alone.
    shown.list()->setHorizontalExtent(1000);
    shown.log.Add(procedure);
    QCOMPARE(shown.log.horizontalExtent(), 1000);
}

void tst_pucEventList::listScrollsSidewaysOverTheExtent()
{
    ShownLog shown;
    EventLogView *list = shown.list();
    shown.log.Add("Click");
    // A single short line leaves nothing to scroll across.
    QCOMPARE(list->horizontalScrollBar()->maximum(), 0);

    shown.log.Add(QString(200, u'W'));
    const int extent = shown.log.horizontalExtent();
    QVERIFY(extent > list->viewport()->width());
    QTRY_VERIFY(list->horizontalScrollBar()->isVisible());
    // The scroll range is the extent minus the viewport width. An extent of 1500 in a 443 pixel
    // viewport gives a maximum of 1057.
    QCOMPARE(list->horizontalScrollBar()->maximum(), extent - list->viewport()->width());

    // Scrolled fully to the right, the row still reaches the view's edge.
    list->horizontalScrollBar()->setValue(list->horizontalScrollBar()->maximum());
    const QRect row = list->visualRect(list->model()->index(1, 0));
    // Row 1 is the wide line. Its rectangle spans the whole extent, so at full scroll its right
    // edge lands on the viewport's last pixel column.
    QCOMPARE(row.right(), list->viewport()->width() - 1);
}

void tst_pucEventList::tabIsAColumnStop()
{
    // The extra height makes room for ten rows, so the tenth row can be grabbed along with the
    // first.
    ShownLog shown(QSize(445, 260));
    for (int i = 0; i < 10; ++i)
        shown.log.Add("A");
    EventLogView *list = shown.list();
    QTRY_COMPARE(shown.selectedRow(), 9);
    // The selection and the focus are removed so that neither the highlight nor a focus frame
    // makes row 9 look different from row 0.
    list->selectionModel()->clear();
    list->clearFocus();

    // "1<tab>A()" and "10<tab>A()": the numbers differ, the text after the
    // tab is drawn in the same place.
    const QImage view = list->viewport()->grab().toImage();
    const int height = list->rowHeight();
    const QRect firstRow = list->visualRect(list->model()->index(0, 0));
    const QRect tenthRow = list->visualRect(list->model()->index(9, 0));
    // The device pixel ratio converts the image height back to logical pixels before it is
    // compared with the row rectangle.
    QVERIFY(tenthRow.bottom() < view.height() / view.devicePixelRatio());
    const int ratio = int(view.devicePixelRatio());
    auto strip = [&](const QRect &row, int from, int to) {
        return view.copy(from * ratio, row.top() * ratio, (to - from) * ratio, height * ratio);
    };
    // The leftmost 25 logical pixels hold the number, which is "1" in one row and "10" in the
    // other. Everything from there to 200 is the text after the tab.
    const int numberColumn = 25;
    QVERIFY2(strip(firstRow, 0, numberColumn) != strip(tenthRow, 0, numberColumn), "the numbers differ");
    QCOMPARE(strip(firstRow, numberColumn, 200), strip(tenthRow, numberColumn, 200));
    // This rules out a trivial match: if both text strips were blank, the equality check above
    // would pass without showing the tab stop.
    QVERIFY2(strip(firstRow, numberColumn, 200) != strip(firstRow, 200, 375), "text is drawn after the tab");
}

void tst_pucEventList::screenMatchesAFreshPaintWhileFollowing()
{
    // New lines repaint only the rows they touch: what is on screen must
    // still be what a full paint shows.
    ShownLog shown;
    shown.log.Add("MouseDown", qint16(1), qint16(0), 4.0f, 5.0f);
    QTRY_COMPARE(shown.selectedRow(), 0);
    // A burst in one turn: only the last line is selected, all are shown.
    shown.log.Add("Click");
    shown.log.Add("DblClick");
    shown.log.Add("Click");
    // Three adds in a single turn leave rows 1 and 2 unselected. Only row 3, the last one added,
    // is selected.
    QTRY_COMPARE(shown.selectedRow(), 3);
    QTRY_COMPARE(shown.rowsOnScreen(), shown.rowsPaintedAfresh());
    // This loop adds rows 4 to 29. Processing events after each add lets every partial repaint
    // happen before the next line arrives.
    for (int i = 4; i < 30; ++i) {
        shown.log.Add("MouseMove", qint16(1), qint16(0), float(i), 2.5f);
        QCoreApplication::processEvents();
    }
    QTRY_COMPARE(shown.rowsOnScreen(), shown.rowsPaintedAfresh());
    QCOMPARE(shown.selectedRow(), 29);

    // The user scrolls back a little and sideways, then more events come.
    EventLogView *list = shown.list();
    // Scrolling up two rows takes the newest line out of view. The 120-character line then widens
    // the extent, and the horizontal offset of 37 checks repaints under a sideways scroll.
    list->verticalScrollBar()->setValue(list->verticalScrollBar()->value() - 2);
    shown.log.Add(QString(120, u'M'));
    QCoreApplication::processEvents();
    list->horizontalScrollBar()->setValue(37);
    QCoreApplication::processEvents();
    QTRY_COMPARE(shown.rowsOnScreen(), shown.rowsPaintedAfresh());
    for (int i = 0; i < 5; ++i) {
        shown.log.Add("Click");
        QCoreApplication::processEvents();
    }
    QTRY_COMPARE(shown.rowsOnScreen(), shown.rowsPaintedAfresh());
    // The count runs 30 lines to row 29, the wide line as row 30, then five clicks as rows 31 to
    // 35.
    QCOMPARE(shown.selectedRow(), 35);
}

// Buttons are 76 wide and packed from the right edge 79 apart: 445 − 76 = 369, 369 − 79 = 290, 290
// − 79 = 211. With Exit hidden, Clear and About each move one slot to the right. The -1 is never
// read.
void tst_pucEventList::layout_data()
{
    QTest::addColumn<bool>("exitShown");
    QTest::addColumn<int>("exitLeft");
    QTest::addColumn<int>("clearLeft");
    QTest::addColumn<int>("aboutLeft");

    QTest::newRow("About and Exit shown") << true << 369 << 290 << 211;
    QTest::newRow("Exit hidden") << false << -1 << 369 << 290;
}

void tst_pucEventList::layout()
{
    QFETCH(bool, exitShown);
    QFETCH(int, exitLeft);
    QFETCH(int, clearLeft);
    QFETCH(int, aboutLeft);

    // Starting at another size and then resizing checks the layout that a resize produces, not
    // only the one built at construction.
    ShownLog shown(QSize(300, 200));
    // A header 13 pixels high, as the classic face measures "Events:".
    shown.header()->resize(shown.header()->width(), 13);
    shown.log.setAboutVisible(true);
    shown.log.setExitVisible(exitShown);
    shown.log.resize(445, 109);

    // The list begins 2 below the 13 pixel header, at y 15. Its height is 109 − (13 + 5 + 22) =
    // 69, which leaves a 3 pixel gap above the button row at 87.
    QCOMPARE(shown.list()->geometry(), QRect(0, 15, 445, 69));
    if (exitShown) {
        QVERIFY(shown.button("cmdExit")->isVisible());
        QCOMPARE(shown.button("cmdExit")->geometry(), QRect(exitLeft, 87, 76, 22));
    } else {
        QVERIFY(!shown.button("cmdExit")->isVisible());
    }
    QCOMPARE(shown.button("cmdClear")->geometry(), QRect(clearLeft, 87, 76, 22));
    QCOMPARE(shown.button("cmdAbout")->geometry(), QRect(aboutLeft, 87, 76, 22));
    QVERIFY(shown.button("cmdAbout")->isVisible());
    // Centred on the button row at 88.5, the half pixel going to 88.
    QCOMPARE(shown.checkBox()->geometry(), QRect(0, 88, 106, 19));
    QCOMPARE(shown.header()->pos(), QPoint(0, 0));

    // The About button keeps its place while hidden.
    shown.log.setAboutVisible(false);
    QCOMPARE(shown.button("cmdAbout")->geometry(), QRect(aboutLeft, 87, 76, 22));
}

void tst_pucEventList::listFollowsTheHeaderHeight()
{
    ShownLog shown;
    QLabel *header = shown.header();
    // The ampersand makes V the label's mnemonic, and with the list as buddy that key moves the
    // focus to the list.
    QCOMPARE(header->text(), QStringLiteral("E&vents:"));
    QCOMPARE(header->buddy(), shown.list());
    QCOMPARE(header->size(), header->sizeHint());
    const int lh = header->height();
    // This is the general form of the layout rule. A 13 pixel header gives 0, 15, 445, 69.
    QCOMPARE(shown.list()->geometry(), QRect(0, lh + 2, 445, 109 - (lh + 5 + 22)));
}

void tst_pucEventList::tooSmallForTheListKeepsTheList()
{
    ShownLog shown;
    shown.log.setExitVisible(true);
    const QRect before = shown.list()->geometry();
    const int lh = shown.header()->height();

    // Exactly no room for the list: it stays; the buttons still move.
    shown.log.resize(300, lh + 5 + 22);
    QCOMPARE(shown.list()->geometry(), before);
    QCOMPARE(shown.button("cmdExit")->pos(), QPoint(224, lh + 5));
    QCOMPARE(shown.button("cmdClear")->pos(), QPoint(145, lh + 5));

    // One pixel of room is enough for it.
    shown.log.resize(300, lh + 5 + 22 + 1);
    // At lh + 28 the list gets its single pixel of height.
    QCOMPARE(shown.list()->geometry(), QRect(0, lh + 2, 300, 1));
}

void tst_pucEventList::buttonRaisesItsEvent_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("signal");
    QTest::addColumn<bool>("raisesWhileHidden");
    // Exit must stay silent while hidden, even when clicked programmatically. About raises its
    // event either way.
    QTest::newRow("Exit, only while shown") << "cmdExit" << QByteArray(SIGNAL(ExitClicked())) << false;
    QTest::newRow("About, shown or hidden") << "cmdAbout" << QByteArray(SIGNAL(AboutClicked())) << true;
}

void tst_pucEventList::buttonRaisesItsEvent()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, signal);
    QFETCH(bool, raisesWhileHidden);
    ShownLog shown;
    QPushButton *button = shown.button(qPrintable(name));
    QSignalSpy raised(&shown.log, signal.constData());
    QVERIFY(raised.isValid());
    // The test starts with the buttons hidden by the InitProperties call in ShownLog.
    QVERIFY(!button->isVisible());
    button->click();
    QCOMPARE(raised.size(), raisesWhileHidden ? 1 : 0);

    shown.log.setExitVisible(true);
    shown.log.setAboutVisible(true);
    QTest::mouseClick(button, Qt::LeftButton);
    // The mouse click on a shown button adds one event. That gives a total of 2 for About, which
    // also fired while hidden, and 1 for Exit.
    QCOMPARE(raised.size(), raisesWhileHidden ? 2 : 1);
}

void tst_pucEventList::standardColoursValue()
{
    pucEventList log;
    log.InitProperties();
    QSignalSpy clicks(&log, &pucEventList::StandardColoursClicked);
    QSignalSpy changes(&log, &pucEventList::PropertyChanged);

    log.setStandardColoursValue(true);
    QVERIFY(log.standardColoursValue());
    QCOMPARE(clicks.size(), 1);
    QCOMPARE(clicks.takeFirst().at(0).toBool(), true);
    // Only the first change notification is checked: it has to name the property.
    QCOMPARE(changes.takeFirst().at(0).toString(), QStringLiteral("StandardColoursValue"));

    log.setStandardColoursValue(true);
    // Setting the value it already has raises no click event.
    QCOMPARE(clicks.size(), 0);

    log.setStandardColoursValue(false);
    QCOMPARE(clicks.size(), 1);
    QCOMPARE(clicks.takeFirst().at(0).toBool(), false);
    QVERIFY(!log.standardColoursValue());
}

void tst_pucEventList::userClickOnCheckBoxRaises()
{
    ShownLog shown;
    shown.log.setStandardColoursVisible(true);
    QVERIFY(shown.checkBox()->isVisible());
    QCOMPARE(shown.checkBox()->text(), QStringLiteral("Standard Colours"));
    QSignalSpy clicks(&shown.log, &pucEventList::StandardColoursClicked);
    // The click lands 6 pixels from the left edge and halfway down, inside the box. The event
    // carries the new checked state.
    QTest::mouseClick(shown.checkBox(), Qt::LeftButton, {}, QPoint(6, shown.checkBox()->height() / 2));
    QCOMPARE(clicks.size(), 1);
    QCOMPARE(clicks.first().at(0).toBool(), true);
    QVERIFY(shown.log.standardColoursValue());
}

void tst_pucEventList::initPropertiesHidesOptionalParts()
{
    pucEventList log;
    // Everything is made visible first so that InitProperties has to change each part. The spy
    // then records the order in which the changes are announced.
    log.setAboutVisible(true);
    log.setExitVisible(true);
    log.setStandardColoursVisible(true);
    QSignalSpy changes(&log, &pucEventList::PropertyChanged);
    log.InitProperties();

    QStringList names;
    for (const QList<QVariant> &change : changes)
        names.append(change.at(0).toString());
    QCOMPARE(names, (QStringList{"StandardColoursVisible", "ExitVisible", "AboutVisible"}));
    QVERIFY(!log.aboutVisible());
    QVERIFY(!log.exitVisible());
    QVERIFY(!log.standardColoursVisible());
    // isHidden is used because the log is never shown, so isVisible would be false for every child
    // whether hidden or not.
    QVERIFY(log.findChild<QPushButton *>("cmdAbout")->isHidden());
    QVERIFY(log.findChild<QPushButton *>("cmdExit")->isHidden());
    QVERIFY(log.findChild<QCheckBox *>("chkStandard")->isHidden());
    QVERIFY(!log.findChild<QPushButton *>("cmdClear")->isHidden());
    QCOMPARE(log.findChild<QPushButton *>("cmdClear")->text(), QStringLiteral("Clear"));
}

void tst_pucEventList::backColorPaintsBehindLabelAndButtons()
{
    ShownLog shown;
    QSignalSpy changes(&shown.log, &pucEventList::PropertyChanged);
    const OleColor::Value red = OleColor::rgb(200, 0, 0);
    shown.log.setBackColor(red);
    QCOMPARE(shown.log.backColor(), red);
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes.first().at(0).toString(), QStringLiteral("BackColor"));

    const QImage image = shown.log.grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    auto at = [&](int x, int y) { return image.pixelColor(int(x * ratio), int(y * ratio)); };
    // Beside the label, left of the buttons: the widget's background.
    QCOMPARE(at(150, 5), QColor(200, 0, 0));
    QCOMPARE(at(20, 100), QColor(200, 0, 0));
    // The list keeps its own window colour.
    const QColor listBase = shown.list()->palette().color(QPalette::Base);
    QCOMPARE(at(200, 40), listBase);
}

void tst_pucEventList::invalidBackColorChangesNothing()
{
    pucEventList log;
    QSignalSpy changes(&log, &pucEventList::PropertyChanged);
    try {
        // A value the log rejects must throw error 380 before anything changes.
        log.setBackColor(0x800000FFu);
        QFAIL("an unknown system colour was accepted");
    } catch (const RuntimeError &error) {
        QCOMPARE(error.number(), 380);
    }
    // The log was never initialised, so the colour it should still report is its constructed
    // ButtonFace default.
    QCOMPARE(log.backColor(), OleColor::Value(OleColor::ButtonFace));
    QCOMPARE(changes.size(), 0);
}

void tst_pucEventList::propertiesRoundTripThroughTheBag()
{
    pucEventList original;
    original.InitProperties();
    PropertyBag empty;
    original.WriteProperties(empty);
    // Properties left at their defaults are not written, so an initialised log produces an empty
    // bag.
    QVERIFY2(empty.isEmpty(), "defaults are not stored");

    original.setStandardColoursVisible(true);
    original.setBackColor(OleColor::rgb(1, 2, 3));
    original.setStandardColoursValue(true);
    original.setAboutVisible(true);
    original.setExitVisible(true);
    PropertyBag bag;
    original.WriteProperties(bag);
    // Names are written in this fixed order, whatever order the setters were called in.
    QCOMPARE(bag.names(), (QStringList{"StandardColoursVisible", "BackColor", "StandardColoursValue", "AboutVisible",
                                       "ExitVisible"}));

    ShownLog copy;
    QSignalSpy clicks(&copy.log, &pucEventList::StandardColoursClicked);
    copy.log.ReadProperties(bag);
    QVERIFY(copy.log.standardColoursVisible());
    QCOMPARE(copy.log.backColor(), OleColor::rgb(1, 2, 3));
    QVERIFY(copy.log.standardColoursValue());
    // Reading StandardColoursValue as true into a log where it was false raises the click event
    // once, just as setting it does.
    QCOMPARE(clicks.size(), 1);
    QVERIFY(copy.log.aboutVisible());
    QVERIFY(copy.log.exitVisible());
    QVERIFY(copy.button("cmdExit")->isVisible());
    // Exit sits in the bottom-right slot: x = 445 − 76 = 369, y = 109 − 22 = 87.
    QCOMPARE(copy.button("cmdExit")->pos(), QPoint(445 - 76, 109 - 22));
}

void tst_pucEventList::savedNamesMatchWithoutCase()
{
    PropertyBag bag;
    bag.write(QStringLiteral("aboutvisible"), true, false);
    bag.write(QStringLiteral("exitvisible"), true, false);
    pucEventList log;
    // Lower-case names still set the About and Exit properties. Names missing from the bag leave
    // their defaults in place, as the last two checks show.
    log.ReadProperties(bag);
    QVERIFY(log.aboutVisible());
    QVERIFY(log.exitVisible());
    QVERIFY(!log.standardColoursVisible());
    QCOMPARE(log.backColor(), OleColor::Value(OleColor::ButtonFace));
}

void tst_pucEventList::keyboardAndMouseSelectLines_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("selected");

    // With twenty lines, row 19 starts out selected. Up and Left both move to 18, Home moves to 0,
    // and Down cannot go past 19.
    QTest::newRow("Up") << int(Qt::Key_Up) << 18;
    QTest::newRow("Left acts as Up") << int(Qt::Key_Left) << 18;
    QTest::newRow("Home") << int(Qt::Key_Home) << 0;
    QTest::newRow("Down stays on the last line") << int(Qt::Key_Down) << 19;
}

void tst_pucEventList::keyboardAndMouseSelectLines()
{
    QFETCH(int, key);
    QFETCH(int, selected);

    ShownLog shown;
    for (int i = 0; i < 20; ++i)
        shown.log.Add("Click");
    QTRY_COMPARE(shown.selectedRow(), 19);
    EventLogView *list = shown.list();
    list->setFocus();
    QTest::keyClick(list, Qt::Key(key));
    QCOMPARE(shown.selectedRow(), selected);
    // The newly current row must be at least partly in view after the key press.
    QVERIFY(list->visualRect(list->currentIndex()).top() >= 0);

    // A click selects the line under the pointer, and only that one.
    const QModelIndex top = list->indexAt(QPoint(10, 1));
    QVERIFY(top.isValid());
    // The first visible row is found at y 1, so a click one row height plus 2 lower hits the row
    // after it.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(10, list->rowHeight() + 2));
    QCOMPARE(shown.selectedRow(), top.row() + 1);
}

void tst_pucEventList::fullLogDropsOldestAndKeepsNumbering()
{
    ShownLog shown;
    // Five more lines than the log holds are added, so the lines numbered 1 to 5 are dropped and
    // numbering carries on unchanged.
    const int total = EventLogModel::MaxLines + 5;
    for (int i = 0; i < total; ++i)
        shown.log.Add("MouseMove", qint16(0), qint16(0), 1.5f, 2.5f);
    QCOMPARE(shown.log.lineCount(), EventLogModel::MaxLines);
    QCOMPARE(shown.log.lineText(0), QStringLiteral("6\tMouseMove(0, 0, 1.5, 2.5)"));
    QCOMPARE(shown.log.lineText(EventLogModel::MaxLines - 1),
             QStringLiteral("%1\tMouseMove(0, 0, 1.5, 2.5)").arg(total));
    QTRY_COMPARE(shown.selectedRow(), EventLogModel::MaxLines - 1);

    // Still going, one event per turn: the newest line is appended and
    // selected, and the screen keeps up with the lines moving up.
    for (int i = 1; i <= 5; ++i) {
        shown.log.Add("Click");
        QCoreApplication::processEvents();
    }
    QCOMPARE(shown.log.lineCount(), EventLogModel::MaxLines);
    // Five more drops move the first number from 6 to 11. The last line is numbered total + 5.
    QCOMPARE(shown.log.lineText(0), QStringLiteral("11\tMouseMove(0, 0, 1.5, 2.5)"));
    QCOMPARE(shown.log.lineText(EventLogModel::MaxLines - 1), QStringLiteral("%1\tClick()").arg(total + 5));
    QTRY_COMPARE(shown.selectedRow(), EventLogModel::MaxLines - 1);
    QTRY_COMPARE(shown.rowsOnScreen(), shown.rowsPaintedAfresh());
}

/// Adds a line to a log whenever the watched widget loses the focus, as a
/// window logs its button's LostFocus.
class LostFocusLogger : public QObject
{
public:
    // The filter keeps a reference, so the log must outlive it.
    explicit LostFocusLogger(pucEventList &log)
        : m_log(log)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusOut)
            m_log.Add("LostFocus");
        // The event is passed on unfiltered, so the watched widget still handles its own focus
        // loss.
        return QObject::eventFilter(watched, event);
    }

private:
    pucEventList &m_log;
};

void tst_pucEventList::userClickThatAddsALineSelectsTheLineClicked()
{
    QWidget host;
    host.resize(460, 160);
    auto *editor = new QLineEdit(&host);
    editor->setGeometry(0, 0, 100, 20);
    auto *log = new pucEventList(&host);
    log->InitProperties();
    log->setGeometry(0, 30, 445, 109);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    for (int i = 0; i < 20; ++i)
        log->Add("Click");
    auto *list = log->findChild<EventLogView *>();
    // Waiting until row 19 is in view makes the second visible row stable before its position is
    // used.
    QTRY_VERIFY(list->visualRect(list->model()->index(19, 0)).bottom() < list->viewport()->height());

    LostFocusLogger logger(*log);
    editor->installEventFilter(&logger);
    editor->setFocus();
    QTRY_VERIFY(editor->hasFocus());

    // The user clicks the second line in view; taking the focus from the
    // text box adds a line first.
    const QPoint second(10, list->rowHeight() + 2);
    // The text is read before the click. If the view scrolled after the LostFocus line was added,
    // the row at that point would no longer be the one the user aimed at.
    const QString pointedAt = list->indexAt(second).data().toString();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second);
    QCOMPARE(log->lineCount(), 21);
    QCOMPARE(log->lineText(20), QStringLiteral("21\tLostFocus()"));
    // Later turns of the event loop leave the user's choice alone.
    QTest::qWait(50);
    const QModelIndexList selected = list->selectionModel()->selectedRows();
    QCOMPARE(selected.size(), 1);
    QCOMPARE(selected.first().data().toString(), pointedAt);
    QCOMPARE(list->currentIndex(), selected.first());
    editor->removeEventFilter(&logger);
}

namespace {

/// Three lines, the last selected, with the list holding the focus.
void addThreeLines(ShownLog &shown)
{
    shown.log.Add("MouseDown", qint16(1), qint16(0), 40.0f, 25.5f);
    shown.log.Add("Caption", "a, \"b\"");
    shown.log.Add("Click");
    shown.list()->setFocus();
    QTRY_VERIFY(shown.list()->hasFocus());
}

// Entries are found by object name. The result is null when no action has that name.
QAction *entry(const pucEventList &log, const char *name)
{
    return log.findChild<QAction *>(QLatin1String(name));
}

} // namespace

using ListStep = std::function<void(ShownLog &)>;
// Registered so that the copy test's data rows can carry a step on a ShownLog.
Q_DECLARE_METATYPE(ListStep)

void tst_pucEventList::copyKeysAndEntries_data()
{
    QTest::addColumn<ListStep>("step");
    QTest::addColumn<QString>("clipboard");

    // Every copied line ends in a newline, the last one included.
    const QString all = QStringLiteral("1\tMouseDown(1, 0, 40, 25.5)\n2\tCaption(\"a, \"b\"\")\n3\tClick()\n");
    // Only the just-added row 2 is selected, so only it is copied.
    QTest::newRow("Ctrl+C copies the line just added") << ListStep([](ShownLog &s) {
        QTest::keyClick(s.list(), Qt::Key_C, Qt::ControlModifier);
    }) << QStringLiteral("3\tClick()\n");
    QTest::newRow("Ctrl+C copies lines selected with Shift") << ListStep([](ShownLog &s) {
        // Shift+Up extends the selection from row 2 up to row 1.
        QTest::keyClick(s.list(), Qt::Key_Up, Qt::ShiftModifier);
        QTest::keyClick(s.list(), Qt::Key_C, Qt::ControlModifier);
    }) << QStringLiteral("2\tCaption(\"a, \"b\"\")\n3\tClick()\n");
    // The rows are picked as 2, then 0, but the copy lists them by line number.
    QTest::newRow("lines picked with Ctrl+click come in log order") << ListStep([](ShownLog &s) {
        EventLogView *list = s.list();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(2, 0)).center());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          list->visualRect(list->model()->index(0, 0)).center());
        QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
    }) << QStringLiteral("1\tMouseDown(1, 0, 40, 25.5)\n3\tClick()\n");
    QTest::newRow("Ctrl+A then Ctrl+C copies every line") << ListStep([](ShownLog &s) {
        QTest::keyClick(s.list(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(s.list(), Qt::Key_C, Qt::ControlModifier);
    }) << all;
    QTest::newRow("Copy All ignores the selection") << ListStep([](ShownLog &s) {
        entry(s.log, "actCopyAll")->trigger();
    }) << all;
    QTest::newRow("nothing selected leaves the clipboard alone") << ListStep([](ShownLog &s) {
        s.list()->selectionModel()->clearSelection();
        QTest::keyClick(s.list(), Qt::Key_C, Qt::ControlModifier);
    }) << QStringLiteral("untouched");
}

void tst_pucEventList::copyKeysAndEntries()
{
    QFETCH(ListStep, step);
    QFETCH(QString, clipboard);

    ShownLog shown;
    addThreeLines(shown);
    QTRY_COMPARE(shown.selectedRow(), 2);
    // The sentinel text makes a copy that does nothing detectable.
    QGuiApplication::clipboard()->setText(QStringLiteral("untouched"));
    step(shown);
    QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
    // Copying in any form never removes lines.
    QCOMPARE(shown.log.lineCount(), 3);
}

void tst_pucEventList::addAfterSelectAllSelectsTheNewLineAlone()
{
    ShownLog shown;
    addThreeLines(shown);
    shown.log.selectAllLines();
    QCOMPARE(shown.log.selectedLines().size(), 3);
    // Selecting all moves nothing: the line the user was on stays current.
    QCOMPARE(shown.list()->currentIndex().row(), 2);
    shown.log.Add("DblClick");
    QTRY_COMPARE(shown.selectedRow(), 3);
    QCOMPARE(shown.log.selectedLines(), QStringList{QStringLiteral("4\tDblClick()")});
}

void tst_pucEventList::contextMenuEntries()
{
    ShownLog shown;
    auto texts = [&shown] {
        // Each call builds a new menu and deletes it on return. This lets the enabled states be
        // read again after each change.
        std::unique_ptr<QMenu> menu(shown.log.createContextMenu(&shown.log));
        QStringList entries;
        for (QAction *action : menu->actions())
            entries << (action->isSeparator() ? QStringLiteral("-")
                                              : action->text() + (action->isEnabled() ? QString() : QStringLiteral(" (off)")));
        return entries;
    };
    // An empty log offers nothing to take; without a dialog nothing saves.
    QCOMPARE(texts(), (QStringList{"&Copy (off)", "Copy A&ll (off)", "Select &All (off)", "&Save As... (off)"}));
    addThreeLines(shown);
    QCOMPARE(texts(), (QStringList{"&Copy", "Copy A&ll", "Select &All", "&Save As... (off)"}));

    // A dialog that only returns an empty choice is still enough to enable Save As.
    shown.log.setSaveDialog([](QWidget *, const QString &, const QString &) { return pucEventList::SaveChoice(); });
    auto host = std::make_unique<QAction>(QStringLiteral("Host Entry"));
    shown.log.addContextAction(host.get());
    shown.list()->selectionModel()->clearSelection();
    // A host's action follows the built-in entries after a separator. Copy is off because nothing
    // is selected, while Copy All stays on.
    QCOMPARE(texts(), (QStringList{"&Copy (off)", "Copy A&ll", "Select &All", "&Save As...", "-", "Host Entry"}));
    host.reset();
    // Once the host action is destroyed, both it and its separator are gone from the next menu.
    QCOMPARE(texts(), (QStringList{"&Copy (off)", "Copy A&ll", "Select &All", "&Save As..."}));
    QCOMPARE(entry(shown.log, "actCopy")->shortcut(), QKeySequence(QKeySequence::Copy));
    QCOMPARE(entry(shown.log, "actSelectAll")->shortcut(), QKeySequence(QKeySequence::SelectAll));

    // The Clear button empties the log; the entries follow.
    shown.button("cmdClear")->click();
    QVERIFY(!entry(shown.log, "actCopyAll")->isEnabled());
    QVERIFY(!entry(shown.log, "actSaveAs")->isEnabled());
}

void tst_pucEventList::saveAsWritesTheFormChosen_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("fileType");
    QTest::addColumn<bool>("csv");

    // File type 1 means text and 2 means CSV, unless the typed extension says otherwise; ".CSV"
    // matches without regard to case. In the rows without an extension, the file is still read at
    // the bare name, so no extension is added.
    QTest::newRow("text file type") << QStringLiteral("events.txt") << 1 << false;
    QTest::newRow("CSV file type") << QStringLiteral("events.csv") << 2 << true;
    QTest::newRow("CSV type, no extension") << QStringLiteral("events") << 2 << true;
    QTest::newRow("text type, no extension") << QStringLiteral("events") << 1 << false;
    QTest::newRow("typed .CSV wins over the text type") << QStringLiteral("events.CSV") << 1 << true;
    QTest::newRow("typed .txt wins over the CSV type") << QStringLiteral("events.txt") << 2 << false;
}

void tst_pucEventList::saveAsWritesTheFormChosen()
{
    QFETCH(QString, name);
    QFETCH(int, fileType);
    QFETCH(bool, csv);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    ShownLog shown;
    addThreeLines(shown);
    QString offered;
    // The dialog returns an empty choice unless the log passes itself as owner. It also records
    // the filter string and the default extension the log offers.
    shown.log.setSaveDialog([&](QWidget *owner, const QString &fileTypes, const QString &extension) {
        offered = fileTypes + u'/' + extension;
        if (owner != &shown.log)
            return pucEventList::SaveChoice();
        return pucEventList::SaveChoice{dir.filePath(name), fileType};
    });
    entry(shown.log, "actSaveAs")->trigger();
    QCOMPARE(offered, QStringLiteral("Text Files (*.txt)|*.txt|CSV Files (*.csv)|*.csv/txt"));

    QFile file(dir.filePath(name));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString written = QString::fromUtf8(file.readAll());
    const QStringList lines = shown.log.allLines();
    // The expected content comes from the same export functions applied to the log's current
    // lines.
    QCOMPARE(written, csv ? EventLogExport::csv(lines) : EventLogExport::plainText(lines));
    if (csv)
        QVERIFY(written.startsWith(QStringLiteral("Number,Event,Parameter 1,")));
}

void tst_pucEventList::failedSaveSaysWhyAndKeepsEveryLine()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    ShownLog shown;
    addThreeLines(shown);
    const QStringList before = shown.log.allLines();
    // A folder stands where the file would go: no file can be written there.
    const QString path = dir.filePath(QStringLiteral("taken.txt"));
    // A directory created at the target path makes opening it as a file fail.
    QVERIFY(QDir().mkpath(path));
    int asked = 0;
    shown.log.setSaveDialog([&](QWidget *, const QString &, const QString &) {
        ++asked;
        // The first call returns the blocked path. The second returns an empty path, which stands
        // for cancelling.
        return pucEventList::SaveChoice{asked == 1 ? path : QString(), 1};
    });

    QString shownText;
    QMessageBox::Icon shownIcon = QMessageBox::NoIcon;
    QTimer closer;
    closer.setInterval(20);
    // saveAs blocks inside the modal message box, so a timer polls for it, records its text and
    // icon, and closes it. Using the log as context disconnects the lambda if the log goes away.
    connect(&closer, &QTimer::timeout, &shown.log, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            shownText = box->text();
            shownIcon = box->icon();
            box->close();
        }
    });
    closer.start();
    shown.log.saveAs();
    QVERIFY2(shownText.startsWith(QStringLiteral("The events could not be saved to %1.\n\n").arg(path)),
             qPrintable(shownText));
    // The fixed opening "The events could not be saved to " plus ".\n\n" comes to 36 characters
    // around the path. Requiring more than path + 40 therefore means at least 5 characters of
    // reason.
    QVERIFY(shownText.size() > path.size() + 40); // the reason follows
    QCOMPARE(shownIcon, QMessageBox::Critical);
    QCOMPARE(shown.log.allLines(), before);
    // A failed save leaves both the lines and the counter as they were.
    QCOMPARE(shown.log.lineCounter(), 3);

    // Cancelling the dialog writes nothing and says nothing.
    shownText.clear();
    shown.log.saveAs();
    // The count of 2 proves the dialog was asked the second time, so nothing was shown because the
    // choice was cancelled.
    QCOMPARE(asked, 2);
    QVERIFY(shownText.isEmpty());
    QCOMPARE(shown.log.allLines(), before);
}

void tst_pucEventList::accessibleAsAListOfItsLines()
{
    ShownLog shown;
    for (int i = 0; i < 2000; ++i)
        shown.log.Add("MouseMove", qint16(1), qint16(0), float(i), 2.5f);
    EventLogView *list = shown.list();
    QTRY_COMPARE(shown.selectedRow(), 1999);

    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(list);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::List);
    // The accessible name is the header text with its ampersand removed.
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Events:"));
    // All 2000 lines are reported as children.
    QCOMPARE(iface->childCount(), 2000);

    QAccessibleInterface *first = iface->child(0);
    QVERIFY(first);
    QCOMPARE(first->role(), QAccessible::ListItem);
    QCOMPARE(first->text(QAccessible::Name), shown.log.lineText(0));
    QCOMPARE(first->parent(), iface);
    QCOMPARE(iface->indexOfChild(first), 0);
    QVERIFY(!first->state().selected);
    // The view scrolls to the last line on a later turn of the event loop, so the first line only
    // becomes offscreen after that.
    QTRY_VERIFY(first->state().offscreen); // scrolled out of view

    QAccessibleInterface *last = iface->child(1999);
    QCOMPARE(last->text(QAccessible::Name), QStringLiteral("2000\tMouseMove(1, 0, 1999, 2.5)"));
    QVERIFY(last->state().selected);
    QVERIFY(!last->state().offscreen);
    // Hit-testing the centre of the last line's rectangle returns the same interface object.
    QCOMPARE(iface->childAt(last->rect().center().x(), last->rect().center().y()), last);
    // Asking for a child one past the end returns null.
    QVERIFY(!iface->child(2000));

    // The selection the user moves is what the lines report.
    list->selectionModel()->setCurrentIndex(list->model()->index(0, 0), QItemSelectionModel::ClearAndSelect);
    QVERIFY(first->state().selected);
    QVERIFY(!last->state().selected);
}

namespace {
// The update handler is a plain function pointer, so the count it keeps has to live outside the
// test.
int s_accessibleUpdates = 0;
void countUpdate(QAccessibleEvent *)
{
    ++s_accessibleUpdates;
}
} // namespace

void tst_pucEventList::accessibleSideCostsNothingWhileNobodyListens()
{
    // No screen reader is connected in this test: lines and selections
    // announce nothing, and the list's interface reads the lines live when
    // a client does ask.
    QVERIFY(!QAccessible::isActive());
    ShownLog shown;
    // The previous handler is restored before the count is compared, so a failed comparison cannot
    // leave the counting handler installed.
    QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(countUpdate);
    s_accessibleUpdates = 0;
    for (int i = 0; i < 100; ++i)
        shown.log.Add("Click");
    shown.log.Clear();
    shown.log.Add("Click");
    QCoreApplication::processEvents();
    QAccessible::installUpdateHandler(previous);
    QCOMPARE(s_accessibleUpdates, 0);

    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(shown.list());
    // Clear() keeps the counter, so the line added after 100 clicks and a Clear is numbered 101.
    QCOMPARE(iface->childCount(), 1);
    QCOMPARE(iface->child(0)->text(QAccessible::Name), QStringLiteral("101\tClick()"));
}

// Creates the application object and runs every private slot as a test, with each _data slot
// feeding the test of the same name.
QTEST_MAIN(tst_pucEventList)
#include "tst_pucEventList.moc"
