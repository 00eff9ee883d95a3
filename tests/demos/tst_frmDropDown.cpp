// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "AccessibilityAudit.h"
#include "GuardedApplication.h"
#include "ModalCloser.h"
#include "ModalScript.h"
#include "PictureLoader.h"
#include "PropertyAccess.h"
#include "Quillon.h"
#include "RuntimeError.h"
#include "frmDropDown.h"
#include "frmMenu.h"
#include "pucEventList.h"
#include "pucLogoPane.h"
#include "pucTextTip.h"
#include "WindowChecks.h"

#include <QApplication>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using QuillonCtl::Quillon;

// Each test gets a fresh, active frmDropDown from init(). The temporary folder, with one good and
// one broken bitmap, is made once and serves as the current folder for the picture dialog.
class tst_frmDropDown : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void windowConventions();
    void placement_data();
    void placement();
    void listEntriesAndLabels();
    void designStates();
    void loadWritesTheButtonsValuesThroughTheEditors();
    void onlyTheEditorsAndTheButtonHaveHandles();
    void tabOrderFollowsTheTable();

    void tipIsEmptiedAtLoad();
    void tipFollowsTheFocus();
    void tipKeepsTheLastTextWhileTheLogHasTheFocus();
    void tipChangesOnlyWhenAnotherControlBecomesActive();
    void anOpenListStillCountsAsItsList();

    void listsSetTheButton_data();
    void listsSetTheButton();
    void sizeReading_data();
    void sizeReading();
    void typingSetsTheSizeOnEveryKey();
    void refusedSizeIsReportedOnceAndKeepsTheLastGoodSize_data();
    void refusedSizeIsReportedOnceAndKeepsTheLastGoodSize();

    void popupMenuHoldsNineItems();
    void dropDownPartLogsAndShowsTheMenuBelowTheButton();
    void mainPartLogsClick();
    void noSeparatorDropsTheWholeButtonDown();

    void changeThenCancelChangesNothing();
    void changeLoadsTheChosenPicture();
    void badPictureFileIsReportedAndChangesNothing();
    void defaultClearsTheDropDownPicture();

    void everyInteractiveElementIsNamed();
    void exitClosesTheWindow();
    void eachOpeningFromTheMainWindowStartsAfresh();

private:
    QStringList logTexts() const;
    /// Waits until the tip timer has run `ticks` more times.
    void waitForTipTicks(int ticks);
    /// Presses the left mouse button at `pos` on the button; whatever menu
    /// it shows is recorded and closed.
    struct Shown
    {
        QPointer<QMenu> menu;
        QRect geometry;
        // These are the log lines present while the menu was still open, which shows what was
        // logged before it appeared.
        QStringList logWhenShown;
    };
    Shown pressAndCloseMenu(QPoint pos);
    /// Chooses `name` in the picture dialog of "Change...", from the
    /// current folder; an empty name cancels it.
    QList<ModalScript::SeenBox> chooseInPictureDialog(const QString &name);

    frmDropDown *m_window = nullptr;
    // The folder lives as long as the test object and is removed with it.
    QTemporaryDir m_folder;
};

void tst_frmDropDown::initTestCase()
{
    GuardedApplication::installProgramLook();
    QVERIFY(m_folder.isValid());
    // The test picture is a 9 by 5 red bitmap; changeLoadsTheChosenPicture checks that this size
    // comes back.
    QImage arrow(9, 5, QImage::Format_RGB32);
    arrow.fill(Qt::red);
    QVERIFY(arrow.save(m_folder.filePath(QStringLiteral("arrow.bmp")), "BMP"));
    // The file begins with the two letters of a bitmap header and then holds text, so loading it
    // is expected to fail.
    QFile bad(m_folder.filePath(QStringLiteral("bad.bmp")));
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write("BM this is text, not a bitmap");
    bad.close();
    // The picture dialog opens in the current folder.
    QVERIFY(QDir::setCurrent(m_folder.path()));
}

void tst_frmDropDown::init()
{
    m_window = new frmDropDown;
    QVERIFY(WindowChecks::showActive(m_window));
}

void tst_frmDropDown::cleanup()
{
    delete m_window;
    m_window = nullptr;
    // Restores the current folder after each test, so the next picture dialog opens where
    // arrow.bmp and bad.bmp are.
    QVERIFY(QDir::setCurrent(m_folder.path()));
}

QStringList tst_frmDropDown::logTexts() const
{
    return WindowChecks::eventTexts(m_window->evlDrop());
}

void tst_frmDropDown::waitForTipTicks(int ticks)
{
    // The spy only counts timeouts after this call, so earlier ticks do not satisfy the wait.
    QSignalSpy spy(m_window->tmrUpdateTip(), &QTimer::timeout);
    QTRY_VERIFY(spy.count() >= ticks);
}

tst_frmDropDown::Shown tst_frmDropDown::pressAndCloseMenu(QPoint pos)
{
    // The closer's lambda writes into shown by reference. The closer is a local, so it stops and
    // is destroyed before shown is returned.
    Shown shown;
    QTimer closer;
    closer.setInterval(10);
    connect(&closer, &QTimer::timeout, this, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu || !menu->isVisible())
            return;
        shown.menu = menu;
        shown.geometry = menu->geometry();
        // The log is captured while the menu is still open, which shows whether the event was
        // logged before the menu appeared.
        shown.logWhenShown = logTexts();
        menu->close();
    });
    closer.start();
    Quillon *demo = m_window->qlnxDemo();
    QTest::mousePress(demo, Qt::LeftButton, {}, pos);
    // The release is sent only when no menu appeared, which completes a plain Click on the main
    // part.
    if (!shown.menu)
        QTest::mouseRelease(demo, Qt::LeftButton, {}, pos);
    return shown;
}

QList<ModalScript::SeenBox> tst_frmDropDown::chooseInPictureDialog(const QString &name)
{
    ModalScript script;
    // The dialog's action is set up before the click, because the dialog blocks inside mouseClick
    // until the script answers it.
    if (name.isEmpty())
        script.fileDialog(&ModalScript::cancel);
    else
        script.fileDialog([name](QFileDialog *dialog) { ModalScript::typeNameAndReturn(dialog, name); });
    QTest::mouseClick(m_window->cmdPicture(0), Qt::LeftButton);
    // Each check is wrapped in a void lambda because QVERIFY and QCOMPARE return from their
    // enclosing function on failure, and this function returns a value.
    [&] { QVERIFY(script.finished()); }();
    [&] { QCOMPARE(script.lastTitle, QStringLiteral("Browse Picture")); }();
    [&] { QCOMPARE(script.lastNameFilters.size(), 5); }();
    return script.boxes();
}

void tst_frmDropDown::windowConventions()
{
    WindowChecks::fixedDialogFrame(m_window, QStringLiteral("frmDropDown"), QStringLiteral("DropDown Demonstration"),
                                   QSize(430, 379));

    pucLogoPane *logo = m_window->logoPane();
    // The logo spans the full 430-pixel width at the top and takes no focus.
    QCOMPARE(logo->geometry(), QRect(0, 0, 430, 52));
    QCOMPARE(logo->align(), int(pucLogoPane::Top));
    QCOMPARE(logo->focusPolicy(), Qt::NoFocus);
}

void tst_frmDropDown::placement_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");

    // Twips divided by 15; labels keep their place and size to their text.
    QTest::newRow("cboBorderStyle") << "cboBorderStyle" << QRect(9, 138, 106, 21);
    // The two lists share one row at y 138; the size box and both picture buttons share the row at
    // y 183.
    QTest::newRow("cboDropDownStyle") << "cboDropDownStyle" << QRect(126, 138, 124, 21);
    QTest::newRow("txtSize") << "txtSize" << QRect(9, 183, 70, 19);
    QTest::newRow("cmdPicture(0)") << "cmdPicture0" << QRect(93, 183, 76, 22);
    QTest::newRow("cmdPicture(1)") << "cmdPicture1" << QRect(174, 183, 76, 22);
    QTest::newRow("qlnxDemo") << "qlnxDemo" << QRect(267, 120, 154, 85);
    QTest::newRow("evlDrop") << "evlDrop" << QRect(9, 276, 412, 91);
    QTest::newRow("pucSimpleTip1") << "pucSimpleTip1" << QRect(9, 60, 412, 49);
    QTest::newRow("tipDesc") << "tipDesc" << QRect(9, 216, 412, 52);
}

void tst_frmDropDown::placement()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);

    WindowChecks::placed(m_window, name, QStringLiteral("frmDropDown"), geometry);
}

void tst_frmDropDown::listEntriesAndLabels()
{
    auto entries = [](const QComboBox *list) {
        QStringList shown;
        for (int i = 0; i < list->count(); ++i)
            shown.append(list->itemText(i));
        return shown;
    };
    QCOMPARE(entries(m_window->cboBorderStyle()),
             (QStringList{" qlxbyNone", " qlxbySingle", " qlxbyStandard", " qlxbyHeavy", " qlxbyLight"}));
    QCOMPARE(entries(m_window->cboDropDownStyle()), (QStringList{" qlxddsNormal", " qlxddsNoSeparator"}));
    QVERIFY(!m_window->cboBorderStyle()->isEditable());

    // The index order of lblHdr puts DropDownStyle first and BorderStyle second, which is not the
    // left-to-right order on screen; the expected places follow the index order.
    const QStringList captions = {"DropDownStyle:", "BorderStyle:", "DropDownSize:", "DropDownPicture:"};
    const QList<QPoint> places = {{126, 123}, {9, 123}, {9, 168}, {93, 168}};
    for (int i = 0; i < 4; ++i) {
        QLabel *label = m_window->lblHdr(i);
        QCOMPARE(label->text(), captions.at(i));
        QCOMPARE(label->pos(), places.at(i));
        // Each label is sized to fit its text.
        QCOMPARE(label->size(), label->sizeHint());
    }
    QCOMPARE(m_window->cmdPicture(0)->text(), QStringLiteral("Change..."));
    QCOMPARE(m_window->cmdPicture(1)->text(), QStringLiteral("&Default"));
    // No validator: any text goes in, for its leading number.
    QCOMPARE(m_window->txtSize()->validator(), nullptr);
}

void tst_frmDropDown::designStates()
{
    Quillon *demo = m_window->qlnxDemo();
    // A default-constructed Quillon gives the defaults that the demo is compared against.
    const Quillon fresh;
    QCOMPARE(demo->caption(), QStringLiteral("Demo DropDown"));
    QCOMPARE(demo->style(), Quillon::qlxbsDropDown);
    QCOMPARE(demo->sharedFont()->Name(), QStringLiteral("Tahoma"));
    QCOMPARE(demo->sharedFont()->Size(), 8.25);
    // Everything else at the control's defaults: no picture anywhere.
    QVERIFY(demo->dropDownPicture().isNull());
    QVERIFY(demo->picture().isNull());
    QCOMPARE(demo->borderStyle(), fresh.borderStyle());
    QCOMPARE(demo->dropDownStyle(), fresh.dropDownStyle());
    QCOMPARE(demo->dropDownSize(), fresh.dropDownSize());
    QCOMPARE(demo->pictureAlignment(), fresh.pictureAlignment());
    QCOMPARE(demo->wordWrap(), fresh.wordWrap());
    QCOMPARE(demo->oleDropMode(), fresh.oleDropMode());

    QVERIFY(m_window->evlDrop()->exitVisible());
    QVERIFY(!m_window->evlDrop()->aboutVisible());
    QCOMPARE(m_window->evlDrop()->lineCount(), 0);
    QCOMPARE(m_window->pucSimpleTip1()->text(),
             QStringLiteral("The Quillon object features an extra style not shown in the General demonstration, "
                            "which allow your buttons to act as dropdowns."));
    // The tip timer ticks every 250 ms, four times a second, and is already running after
    // construction.
    QCOMPARE(m_window->tmrUpdateTip()->interval(), 250);
    QVERIFY(m_window->tmrUpdateTip()->isActive());
}

void tst_frmDropDown::loadWritesTheButtonsValuesThroughTheEditors()
{
    Quillon *demo = m_window->qlnxDemo();
    // The current list index equals the enumeration value, so the entry at index n stands for
    // style n.
    QCOMPARE(m_window->cboBorderStyle()->currentIndex(), int(demo->borderStyle()));
    QCOMPARE(m_window->cboDropDownStyle()->currentIndex(), int(demo->dropDownStyle()));
    QCOMPARE(m_window->txtSize()->text(), QString::number(demo->dropDownSize()));
    // 12 is the default size that the fresh button reports.
    QCOMPARE(m_window->txtSize()->text(), QStringLiteral("12"));
}

void tst_frmDropDown::onlyTheEditorsAndTheButtonHaveHandles()
{
    const QList<QWidget *> withHandles = {m_window->cboBorderStyle(), m_window->cboDropDownStyle(),
                                          m_window->txtSize(),        m_window->cmdPicture(0),
                                          m_window->cmdPicture(1),    m_window->qlnxDemo()};
    QSet<qint32> handles;
    for (QWidget *control : withHandles) {
        // Each of the six must have a non-zero handle and a non-empty Tag, and the set must hold
        // six distinct handles.
        const qint32 handle = QuillonCtl::propertyByName(control, QStringLiteral("HWND")).toInt();
        QVERIFY2(handle != 0, qPrintable(control->objectName()));
        handles.insert(handle);
        QVERIFY2(!QuillonCtl::propertyByName(control, QStringLiteral("tag")).toString().isEmpty(),
                 qPrintable(control->objectName()));
    }
    QCOMPARE(handles.size(), withHandles.size());

    // Reading hWnd on these three must throw RuntimeError with NoSuchMember; if a value comes
    // back, the test fails.
    for (QWidget *control : QList<QWidget *>{m_window->evlDrop(), m_window->pucSimpleTip1(), m_window->tipDesc()}) {
        try {
            QuillonCtl::propertyByName(control, QStringLiteral("hWnd"));
            QFAIL(qPrintable(control->objectName() + QStringLiteral(" has a window handle")));
        } catch (const RuntimeError &error) {
            QCOMPARE(error.number(), int(RuntimeError::NoSuchMember));
        }
    }
}

void tst_frmDropDown::tabOrderFollowsTheTable()
{
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(m_window->cboBorderStyle()));
    // The walk starts at the first list and is expected to end at the log.
    const QStringList stops = WindowChecks::tabStops(m_window->cboBorderStyle(), {m_window->evlDrop()}, 20);
    QCOMPARE(stops, (QStringList{"cboDropDownStyle", "txtSize", "cmdPicture0", "cmdPicture1", "qlnxDemo",
                                 "evlDrop"}));
}

void tst_frmDropDown::tipIsEmptiedAtLoad()
{
    // Before the window is shown nothing has the focus: the design text
    // "Colors Demonstration" is gone.
    frmDropDown hidden;
    // The window is built but never shown, so no control has the focus.
    QCOMPARE(hidden.tipDesc()->text(), QString());
}

void tst_frmDropDown::tipFollowsTheFocus()
{
    pucTextTip *tip = m_window->tipDesc();
    // QTRY is needed because the tip changes on a timer tick, not on the focus event itself.
    QTRY_COMPARE(tip->text(), DemoWindow::tagOf(m_window->cboBorderStyle()));
    QVERIFY(tip->text().startsWith(QStringLiteral("Allows you to preview how the drop down looks")));

    // The closer records any modal box that appears. None is expected while the focus moves.
    ModalCloser closer(m_window);
    const QList<QWidget *> following = {m_window->cboDropDownStyle(), m_window->txtSize(), m_window->cmdPicture(0),
                                        m_window->cmdPicture(1), m_window->qlnxDemo()};
    for (QWidget *next : following) {
        // Tab goes to whichever widget holds the focus, as a keyboard would.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
        QTRY_COMPARE(tip->text(), DemoWindow::tagOf(next));
    }
    QCOMPARE(tip->text(), QStringLiteral("Quillon features a DropDownClick event, allowing popup menus to be "
                                         "automatically displayed if required."));
    QVERIFY(closer.titles.isEmpty());
}

void tst_frmDropDown::tipKeepsTheLastTextWhileTheLogHasTheFocus()
{
    pucTextTip *tip = m_window->tipDesc();
    m_window->txtSize()->setFocus();
    QTRY_COMPARE(tip->text(), DemoWindow::tagOf(m_window->txtSize()));

    // The log has no window handle: reading it fails, silently, four times
    // a second, and the tip keeps what it showed.
    ModalCloser closer(m_window);
    QPushButton *clear = WindowChecks::logButton(m_window->evlDrop(), QStringLiteral("Clear"));
    QVERIFY(clear);
    clear->setFocus();
    // Focus on a button inside the log makes the log itself the active control.
    QCOMPARE(m_window->activeControl(), static_cast<QWidget *>(m_window->evlDrop()));
    // Three ticks give at least three failed reads of the log.
    waitForTipTicks(3);
    QCOMPARE(tip->text(), DemoWindow::tagOf(m_window->txtSize()));
    // Those failed reads raise no message box.
    QVERIFY(closer.titles.isEmpty());

    // Back on an editor the tip follows again.
    m_window->cboDropDownStyle()->setFocus();
    QTRY_COMPARE(tip->text(), DemoWindow::tagOf(m_window->cboDropDownStyle()));
}

void tst_frmDropDown::tipChangesOnlyWhenAnotherControlBecomesActive()
{
    pucTextTip *tip = m_window->tipDesc();
    QTRY_COMPARE(tip->text(), DemoWindow::tagOf(m_window->cboBorderStyle()));
    // Whatever else writes the tip stays until the focus moves on.
    tip->setText(QStringLiteral("written elsewhere"));
    // Nothing overwrites the tip while the active control stays the same.
    waitForTipTicks(2);
    QCOMPARE(tip->text(), QStringLiteral("written elsewhere"));

    // Through the log and back to the same control: the last handle is
    // still that control's, so nothing changes.
    m_window->evlDrop()->findChildren<QPushButton *>().first()->setFocus();
    waitForTipTicks(2);
    m_window->cboBorderStyle()->setFocus();
    // Going back to the same list after the log is not a change of control, so the tip is left
    // alone.
    waitForTipTicks(2);
    QCOMPARE(tip->text(), QStringLiteral("written elsewhere"));

    m_window->txtSize()->setFocus();
    // Moving to a different control rewrites the tip.
    QTRY_COMPARE(tip->text(), DemoWindow::tagOf(m_window->txtSize()));
}

void tst_frmDropDown::anOpenListStillCountsAsItsList()
{
    pucTextTip *tip = m_window->tipDesc();
    QComboBox *list = m_window->cboDropDownStyle();
    m_window->txtSize()->setFocus();
    QTRY_COMPARE(tip->text(), DemoWindow::tagOf(m_window->txtSize()));

    // The open list is a window of its own; the control it belongs to is
    // still the active one, and its tip is shown while the list is open.
    list->setFocus();
    list->showPopup();
    // The popup list is a top-level window of its own, reached through the view's window().
    QWidget *popup = list->view()->window();
    QTRY_VERIFY(popup->isVisible());
    // Although the popup is a separate window, the list still counts as the active control.
    QCOMPARE(m_window->activeControl(), static_cast<QWidget *>(list));
    QTRY_COMPARE(tip->text(), DemoWindow::tagOf(list));
    waitForTipTicks(2);
    QCOMPARE(tip->text(), DemoWindow::tagOf(list));
    list->hidePopup();
    QTRY_VERIFY(!popup->isVisible());
    // Closing the popup leaves the list as the active control.
    QCOMPARE(m_window->activeControl(), static_cast<QWidget *>(list));
}

void tst_frmDropDown::listsSetTheButton_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("property");
    QTest::addColumn<int>("index");

    // There are five BorderStyle rows, one per list entry, from 0 to 4.
    for (int index = 0; index < 5; ++index)
        QTest::addRow("BorderStyle %d", index) << "cboBorderStyle" << "BorderStyle" << index;
    QTest::newRow("DropDownStyle NoSeparator") << "cboDropDownStyle" << "DropDownStyle" << 1;
    QTest::newRow("DropDownStyle Normal") << "cboDropDownStyle" << "DropDownStyle" << 0;
}

void tst_frmDropDown::listsSetTheButton()
{
    QFETCH(QString, name);
    QFETCH(QString, property);
    QFETCH(int, index);

    auto *list = m_window->findChild<QComboBox *>(name);
    QVERIFY(list);
    // Away from the wanted entry first, so that selecting it is a change.
    list->setCurrentIndex(index == 0 ? 1 : 0);
    // Focus is set before the wanted change, so the change comes from the focused list.
    list->setFocus();
    list->setCurrentIndex(index);
    QCOMPARE(QuillonCtl::propertyByName(m_window->qlnxDemo(), property).toInt(), index);
}

void tst_frmDropDown::sizeReading_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("size");

    // Only the leading number counts: halves round to even, so 2.5 gives 2 and 3.5 gives 4; no
    // number gives 0; and &H20 is read as hexadecimal 32.
    QTest::newRow("digits then letters") << "12abc" << 12;
    QTest::newRow("half rounds to even, down") << "2.5" << 2;
    QTest::newRow("half rounds to even, up") << "3.5" << 4;
    QTest::newRow("empty box") << "" << 0;
    QTest::newRow("no number") << "wide" << 0;
    QTest::newRow("hexadecimal") << "&H20" << 32;
    QTest::newRow("largest size") << "255" << 255;
}

void tst_frmDropDown::sizeReading()
{
    QFETCH(QString, text);
    QFETCH(int, size);

    ModalCloser closer(m_window);
    // Setting 7 first makes the row's text a real change, even for the empty row.
    m_window->txtSize()->setText(QStringLiteral("7"));
    m_window->txtSize()->setText(text);
    QCOMPARE(m_window->txtSize()->text(), text);
    QCOMPARE(m_window->qlnxDemo()->dropDownSize(), qint16(size));
    // None of these readings raises a message box.
    QVERIFY(closer.titles.isEmpty());
}

void tst_frmDropDown::typingSetsTheSizeOnEveryKey()
{
    QLineEdit *box = m_window->txtSize();
    WindowChecks::typeInto(box, QString());
    QCOMPARE(m_window->qlnxDemo()->dropDownSize(), qint16(0));
    QTest::keyClick(box, Qt::Key_2);
    QCOMPARE(m_window->qlnxDemo()->dropDownSize(), qint16(2));
    QTest::keyClick(box, Qt::Key_4);
    QCOMPARE(m_window->qlnxDemo()->dropDownSize(), qint16(24));
    // Letters after the number leave the size at 24, since only the leading number is read.
    QTest::keyClicks(box, QStringLiteral("px"));
    QCOMPARE(box->text(), QStringLiteral("24px"));
    QCOMPARE(m_window->qlnxDemo()->dropDownSize(), qint16(24));
}

void tst_frmDropDown::refusedSizeIsReportedOnceAndKeepsTheLastGoodSize_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("error");

    // 300 is beyond the largest size, 255, accepted by sizeReading.
    QTest::newRow("larger than the button takes") << "300" << 380;
    QTest::newRow("negative") << "-1" << 380;
    QTest::newRow("beyond 16 bits") << "1e9" << 6;
}

void tst_frmDropDown::refusedSizeIsReportedOnceAndKeepsTheLastGoodSize()
{
    QFETCH(QString, text);
    QFETCH(int, error);

    QLineEdit *box = m_window->txtSize();
    // 9 is the last good size that a refused value must leave in place.
    WindowChecks::typeInto(box, QStringLiteral("9"));
    QCOMPARE(m_window->qlnxDemo()->dropDownSize(), qint16(9));

    // Pasted in one piece, so that no part of it is taken on the way.
    ModalCloser closer(m_window);
    box->selectAll();
    // selectAll and insert replace the whole text in one edit; typing key by key would pass
    // through prefixes such as "3" and "30", which are accepted.
    box->insert(text);
    // QTRY waits for the message box, which the closer records and dismisses; exactly one is
    // expected.
    QTRY_COMPARE(closer.texts.size(), 1);
    QCOMPARE(closer.titles.first(), QStringLiteral("Veltor Quillon Demo"));
    // The message must contain the error number in single quotes.
    QVERIFY2(closer.texts.first().contains(QStringLiteral("'%1'").arg(error)), qPrintable(closer.texts.first()));
    // The box keeps the refused text, while the button keeps 9.
    QCOMPARE(box->text(), text);
    QCOMPARE(m_window->qlnxDemo()->dropDownSize(), qint16(9));
    QVERIFY(m_window->isVisible());

    // The next good value goes through as before.
    WindowChecks::typeInto(box, QStringLiteral("16"));
    QCOMPARE(m_window->qlnxDemo()->dropDownSize(), qint16(16));
    // A good value after a refused one raises no further box.
    QCOMPARE(closer.texts.size(), 1);
}

void tst_frmDropDown::popupMenuHoldsNineItems()
{
    QMenu *menu = m_window->mnuPopup();
    QCOMPARE(menu->title(), QStringLiteral("{POPUP}"));
    // The menu is parented to the window, and all nine of its items carry an access digit.
    QCOMPARE(menu->parent(), static_cast<QObject *>(m_window));
    QStringList captions;
    for (QAction *item : m_window->mnuPopupItems())
        captions.append(item->text());
    QCOMPARE(captions, (QStringList{"Item &1", "Item &2", "Item &3", "Item &4", "Item &5", "Item &6", "Item &7",
                                    "Item &8", "Item &9"}));
    QVERIFY(!menu->isVisible());
}

void tst_frmDropDown::dropDownPartLogsAndShowsTheMenuBelowTheButton()
{
    Quillon *demo = m_window->qlnxDemo();
    // The press lands 6 pixels from the right edge at half height, inside the drop-down part; for
    // a 154 by 85 button this is (148, 42).
    const QPoint dropDownPart(demo->width() - 6, demo->height() / 2);
    for (int press = 1; press <= 2; ++press) {
        const Shown shown = pressAndCloseMenu(dropDownPart);
        QCOMPARE(shown.menu.data(), m_window->mnuPopup());
        // Logged before the menu was handed over and shown.
        QCOMPARE(shown.logWhenShown.size(), press);
        QCOMPARE(shown.logWhenShown.last(), QStringLiteral("DropDownClick()"));
        // Below the button, at its left edge.
        const QPoint bottomLeft = demo->mapToGlobal(QPoint(0, demo->height()));
        QCOMPARE(shown.geometry.topLeft(), bottomLeft);
    }
    QTRY_VERIFY(!m_window->mnuPopup()->isVisible());
    QCOMPARE(logTexts(), (QStringList{"DropDownClick()", "DropDownClick()"}));
    // The first tab-separated field of the second line reads 2.
    QCOMPARE(m_window->evlDrop()->lineText(1).section(QLatin1Char('\t'), 0, 0), QStringLiteral("2"));
}

void tst_frmDropDown::mainPartLogsClick()
{
    Quillon *demo = m_window->qlnxDemo();
    // x = 30 lies on the main part, well left of the drop-down part.
    const Shown shown = pressAndCloseMenu(QPoint(30, demo->height() / 2));
    QVERIFY(shown.menu.isNull());
    QCOMPARE(logTexts(), QStringList{QStringLiteral("Click()")});
    // The space key also clicks, adding a second Click line.
    QTest::keyClick(demo, Qt::Key_Space);
    QCOMPARE(logTexts(), (QStringList{"Click()", "Click()"}));
}

void tst_frmDropDown::noSeparatorDropsTheWholeButtonDown()
{
    // With NoSeparator, the whole button drops down, so the same x = 30 press now shows the menu.
    m_window->cboDropDownStyle()->setCurrentIndex(1);
    QCOMPARE(m_window->qlnxDemo()->dropDownStyle(), Quillon::qlxddsNoSeparator);
    const Shown shown = pressAndCloseMenu(QPoint(30, m_window->qlnxDemo()->height() / 2));
    QCOMPARE(shown.menu.data(), m_window->mnuPopup());
    QTRY_VERIFY(!m_window->mnuPopup()->isVisible());
    QCOMPARE(logTexts(), QStringList{QStringLiteral("DropDownClick()")});
}

void tst_frmDropDown::changeThenCancelChangesNothing()
{
    Quillon *demo = m_window->qlnxDemo();
    const QList<ModalScript::SeenBox> boxes = chooseInPictureDialog(QString());
    // Cancelling shows no message box and leaves the empty picture as it was.
    QVERIFY(boxes.isEmpty());
    QVERIFY(demo->dropDownPicture().isNull());

    // With a picture in place, cancel keeps it.
    chooseInPictureDialog(QStringLiteral("arrow.bmp"));
    const ::Picture chosen = demo->dropDownPicture();
    QVERIFY(!chosen.isNull());
    QVERIFY(chooseInPictureDialog(QString()).isEmpty());
    // A second cancel keeps the chosen picture.
    QCOMPARE(demo->dropDownPicture(), chosen);
}

void tst_frmDropDown::changeLoadsTheChosenPicture()
{
    const QList<ModalScript::SeenBox> boxes = chooseInPictureDialog(QStringLiteral("arrow.bmp"));
    QVERIFY(boxes.isEmpty());
    const ::Picture picture = m_window->qlnxDemo()->dropDownPicture();
    QVERIFY(!picture.isNull());
    QCOMPARE(picture.pixelSize(), QSize(9, 5));
    // Changing the picture adds nothing to the log.
    QCOMPARE(m_window->evlDrop()->lineCount(), 0);
}

void tst_frmDropDown::badPictureFileIsReportedAndChangesNothing()
{
    chooseInPictureDialog(QStringLiteral("arrow.bmp"));
    const ::Picture before = m_window->qlnxDemo()->dropDownPicture();
    QVERIFY(!before.isNull());

    QString expected;
    // The expected text is taken from the loader itself, so the test does not hard-code the
    // message.
    try {
        PictureLoader::load(m_folder.filePath(QStringLiteral("bad.bmp")));
    } catch (const RuntimeError &error) {
        expected = error.description();
    }
    // bad.bmp must really fail to load; otherwise the rest of the test would prove nothing.
    QVERIFY(!expected.isEmpty());

    const QList<ModalScript::SeenBox> boxes = chooseInPictureDialog(QStringLiteral("bad.bmp"));
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first().text, expected);
    QCOMPARE(boxes.first().title, QStringLiteral("Veltor Quillon Demo"));
    // The message box has no icon, and the previous picture stays in place.
    QCOMPARE(boxes.first().icon, int(QMessageBox::NoIcon));
    QCOMPARE(m_window->qlnxDemo()->dropDownPicture(), before);
    QVERIFY(m_window->isVisible());
}

void tst_frmDropDown::defaultClearsTheDropDownPicture()
{
    Quillon *demo = m_window->qlnxDemo();
    // On a fresh window "&Default" changes nothing.
    QTest::mouseClick(m_window->cmdPicture(1), Qt::LeftButton);
    QVERIFY(demo->dropDownPicture().isNull());

    chooseInPictureDialog(QStringLiteral("arrow.bmp"));
    QVERIFY(!demo->dropDownPicture().isNull());
    // By its access key, as a user would.
    m_window->activateWindow();
    // Alt+D only reaches the window once it is active.
    QTRY_VERIFY(m_window->isActiveWindow());
    // The focus is on the size box, away from the Default button, so Alt+D has to act as an access
    // key.
    m_window->txtSize()->setFocus();
    QTest::keyClick(m_window, Qt::Key_D, Qt::AltModifier);
    QTRY_VERIFY(demo->dropDownPicture().isNull());
    // Clearing the picture adds nothing to the log.
    QCOMPARE(m_window->evlDrop()->lineCount(), 0);
}

void tst_frmDropDown::everyInteractiveElementIsNamed()
{
    const QStringList unnamed = AccessibilityAudit::unnamedInteractiveElements(m_window);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1Char('\n'))));
    QCOMPARE(m_window->txtSize()->accessibleName(), QStringLiteral("DropDownSize:"));
    // Here too the Tag serves as the accessible description.
    QCOMPARE(m_window->cboBorderStyle()->accessibleDescription(), DemoWindow::tagOf(m_window->cboBorderStyle()));
}

void tst_frmDropDown::exitClosesTheWindow()
{
    QPushButton *exit = WindowChecks::logButton(m_window->evlDrop(), QStringLiteral("E&xit"));
    QVERIFY(exit);
    QTest::mouseClick(exit, Qt::LeftButton);
    // Exit in the log closes the window.
    QTRY_VERIFY(!m_window->isVisible());
}

void tst_frmDropDown::eachOpeningFromTheMainWindowStartsAfresh()
{
    frmMenu menu;
    menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));

    // Runs inside each opening's modal loop: looks at the window, changes
    // it, and leaves by the log's Exit button.
    struct Visit
    {
        QString size;
        // The -1 defaults tell "never read" apart from a genuine 0.
        int linesAtStart = -1;
        int menuItems = -1;
        bool pictureEmpty = false;
        QPointer<frmDropDown> window;
    };
    QList<Visit> visits;
    auto useTheWindow = [&] {
        QTimer::singleShot(0, &menu, [&] {
            Visit visit;
            visit.window = qobject_cast<frmDropDown *>(QApplication::activeModalWidget());
            if (visit.window) {
                frmDropDown *window = visit.window;
                visit.size = window->txtSize()->text();
                visit.linesAtStart = window->evlDrop()->lineCount();
                visit.menuItems = int(window->mnuPopupItems().size());
                visit.pictureEmpty = window->qlnxDemo()->dropDownPicture().isNull();
                // Leaves behind a size of 30 and a logged Click, neither of which may reach the
                // next opening.
                window->txtSize()->setText(QStringLiteral("30"));
                // Emitting Click directly logs a line without any mouse input.
                Q_EMIT window->qlnxDemo()->Click();
                // Exit is found by its text among the log's buttons.
                for (QPushButton *button : window->evlDrop()->findChildren<QPushButton *>()) {
                    if (button->text() == QStringLiteral("E&xit"))
                        button->click();
                }
            }
            visits.append(visit);
            // Whatever failed above, no modal loop is left running.
            if (QWidget *modal = QApplication::activeModalWidget())
                modal->close();
        });
    };

    for (int opening = 0; opening < 2; ++opening) {
        useTheWindow();
        // The cast inside the visit confirms that this call opens a frmDropDown.
        menu.cmdDemo_Click(7);
    }

    QCOMPARE(visits.size(), 2);
    for (const Visit &visit : std::as_const(visits)) {
        // Each opening starts with size 12, an empty log, nine menu items and no drop-down
        // picture.
        QCOMPARE(visit.size, QStringLiteral("12"));
        QCOMPARE(visit.linesAtStart, 0);
        QCOMPARE(visit.menuItems, 9);
        QVERIFY(visit.pictureEmpty);
        QVERIFY(visit.window.isNull());
    }
    // Both windows are gone and no modal widget remains.
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

QTEST_MAIN(tst_frmDropDown)
#include "tst_frmDropDown.moc"
