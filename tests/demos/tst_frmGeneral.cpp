// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "AccessibilityAudit.h"
#include "ErrorBoundary.h"
#include "EventLogModel.h"
#include "GuardedApplication.h"
#include "ModalCloser.h"
#include "PropertyAccess.h"
#include "Quillon.h"
#include "QuillonCodeWriter.h"
#include "TitledFrame.h"
#include "frmGeneral.h"
#include "frmMenu.h"
#include "pucEventList.h"
#include "pucLogoPane.h"
#include "pucTextTip.h"
#include "WindowChecks.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using QuillonCtl::Quillon;

/// Raises one event on an instance, as the control would.
using RaiseEvent = std::function<void(Quillon *)>;
// Qt Test case that drives the frmGeneral demonstration window through its own widgets and checks
// the results on the controls behind them. It checks that each editor forwards its value to the
// demonstration Quillon and the four grouped instances, that only the demonstration button's
// events reach the event log, and that rejected values and failing handlers end in a message box
// while the window stays open. init builds and shows a new window before every test function and
// cleanup deletes it, so no state carries from one test to the next. Data-driven tests pair each
// _data function's rows with QFETCH. RaiseEvent rows carry a lambda that emits one signal on
// whatever instance it is given, and this registration lets them be stored in a test column.
Q_DECLARE_METATYPE(RaiseEvent)

class tst_frmGeneral : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void windowConventions();
    void placement_data();
    void placement();
    void framesAreBoldTheirControlsRegular();
    void listEntries_data();
    void listEntries();
    void designStates();
    void focusStartsOnEnabledAndTabFollowsTheTables();

    void loadWritesTheControlsValuesThroughTheEditors();
    void typingDigitsSetsEachValueOnAllInstances();
    void numberReading_data();
    void numberReading();
    void eachNumberBoxSetsItsProperty_data();
    void eachNumberBoxSetsItsProperty();
    void checkBoxesSetAllInstances_data();
    void checkBoxesSetAllInstances();
    void listsSetAllInstances_data();
    void listsSetAllInstances();
    void checkedGoesToTheDemonstrationButtonOnly();
    void captionGoesToTheDemonstrationButtonOnly();
    void setPropertyServesTheFiveInstancesOnly();
    void rejectedValueIsReportedAndChangesNothing_data();
    void rejectedValueIsReportedAndChangesNothing();

    void groupBehavesAsOptionButtons();
    void everyEventOfTheDemonstrationButtonIsLogged_data();
    void everyEventOfTheDemonstrationButtonIsLogged();
    void errorInAnEventHandlerIsShownAndTheWindowGoesOn_data();
    void errorInAnEventHandlerIsShownAndTheWindowGoesOn();
    void groupButtonsAreNamedAfterTheirPictures();
    void mouseEventsAreLogged();
    void keyAndFocusEventsAreLogged();
    void aboutShowsTheControlsAboutBox();
    void exitClosesTheWindow();
    void enterAndEscapeLeaveTheWindowAsItWas();
    void eachOpeningFromTheMainWindowStartsAfresh();
    void ctrlShiftCCopiesTheButtonAsCode();
    void everyInteractiveElementIsNamed();
    void editorsAreNamedByTheirOwnLabels_data();
    void editorsAreNamedByTheirOwnLabels();
    void logMenuCopiesTheButtonAsCode();

private:
    QList<Quillon *> instances() const;
    QStringList logTexts() const;

    // Owned by the fixture: created in init and deleted and reset to null in cleanup, so each test
    // function sees a newly constructed window with its design values.
    frmGeneral *m_window = nullptr;
};

void tst_frmGeneral::initTestCase()
{
    // Called once for the whole run, before the first init, so every window created afterwards is
    // built under the program's look.
    GuardedApplication::installProgramLook();
}

void tst_frmGeneral::init()
{
    m_window = new frmGeneral;
    // The focus test expects focus already on chkEnabled, so the window must be shown and active
    // before any test function starts.
    QVERIFY(WindowChecks::showActive(m_window));
}

void tst_frmGeneral::cleanup()
{
    // Deleting the window also deletes its child widgets, so any pointer a test took from it is
    // dangling after this point.
    delete m_window;
    m_window = nullptr;
}

QList<Quillon *> tst_frmGeneral::instances() const
{
    // The demonstration button comes first, then btnGroup(0) to btnGroup(3), giving five
    // instances; tests loop over this list to check that an editor reached every one of them.
    QList<Quillon *> all{m_window->qlnxDemo()};
    for (int i = 0; i < 4; ++i)
        all.append(m_window->btnGroup(i));
    return all;
}

QStringList tst_frmGeneral::logTexts() const
{
    // Texts without the line numbers that lineText shows, so tests compare "Click()" where
    // lineText(0) would give "1\tClick()".
    return WindowChecks::eventTexts(m_window->evlDemo());
}

void tst_frmGeneral::windowConventions()
{
    // Name, title and the fixed 619 by 478 size are checked through the shared helper.
    WindowChecks::fixedDialogFrame(m_window, QStringLiteral("frmGeneral"), QStringLiteral("General Demonstration"),
                                   QSize(619, 478));

    pucLogoPane *logo = m_window->logoPane();
    QCOMPARE(logo->objectName(), QStringLiteral("LogoPane1"));
    // The logo pane spans the window's full 619-pixel width along the top edge, 52 pixels high.
    QCOMPARE(logo->geometry(), QRect(0, 0, 619, 52));
    QCOMPARE(logo->align(), int(pucLogoPane::Top));
    QCOMPARE(logo->picture().pixelSize(), QSize(322, 40));
    QCOMPARE(logo->focusPolicy(), Qt::NoFocus);
}

void tst_frmGeneral::placement_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parentName");
    QTest::addColumn<QRect>("geometry");

    // Twips divided by 15, relative to the parent.
    QTest::newRow("Frame3") << "Frame3" << "frmGeneral" << QRect(9, 60, 145, 295);
    QTest::newRow("Frame1") << "Frame1" << "frmGeneral" << QRect(159, 60, 145, 295);
    QTest::newRow("Frame2") << "Frame2" << "frmGeneral" << QRect(309, 60, 145, 172);
    QTest::newRow("Frame4") << "Frame4" << "frmGeneral" << QRect(309, 237, 145, 118);
    QTest::newRow("qlnxDemo") << "qlnxDemo" << "frmGeneral" << QRect(462, 69, 145, 100);
    QTest::newRow("pucSimpleTip1") << "pucSimpleTip1" << "frmGeneral" << QRect(462, 177, 145, 157);
    // Control arrays keep the index in parentheses in the row name, but the object name appends it
    // directly, so btnGroup(0) is looked up as btnGroup0.
    QTest::newRow("btnGroup(0)") << "btnGroup0" << "frmGeneral" << QRect(462, 342, 70, 61);
    QTest::newRow("btnGroup(1)") << "btnGroup1" << "frmGeneral" << QRect(537, 342, 70, 61);
    QTest::newRow("btnGroup(2)") << "btnGroup2" << "frmGeneral" << QRect(462, 408, 70, 61);
    QTest::newRow("btnGroup(3)") << "btnGroup3" << "frmGeneral" << QRect(537, 408, 70, 61);
    QTest::newRow("evlDemo") << "evlDemo" << "frmGeneral" << QRect(9, 360, 445, 109);
    // From here on each rectangle is in its frame's coordinates, not the window's: chkEnabled at
    // (12, 21) lies inside Frame3, which itself sits at (9, 60).
    QTest::newRow("chkEnabled") << "chkEnabled" << "Frame3" << QRect(12, 21, 79, 19);
    QTest::newRow("cboStyle") << "cboStyle" << "Frame3" << QRect(12, 60, 121, 21);
    QTest::newRow("txtNum(4)") << "txtNum4" << "Frame3" << QRect(12, 195, 79, 19);
    QTest::newRow("chkDefaultHighlight") << "chkDefaultHighlight" << "Frame3" << QRect(12, 243, 103, 19);
    QTest::newRow("txtField") << "txtField" << "Frame1" << QRect(12, 33, 121, 34);
    QTest::newRow("cboAlignmentEx(0)") << "cboAlignmentEx0" << "Frame1" << QRect(12, 135, 121, 21);
    QTest::newRow("chkWordWrap") << "chkWordWrap" << "Frame1" << QRect(12, 252, 103, 19);
    QTest::newRow("txtNum(3)") << "txtNum3" << "Frame2" << QRect(12, 123, 79, 19);
    QTest::newRow("txtNum(5)") << "txtNum5" << "Frame4" << QRect(12, 81, 79, 19);
}

void tst_frmGeneral::placement()
{
    QFETCH(QString, name);
    QFETCH(QString, parentName);
    QFETCH(QRect, geometry);

    // The helper gets the parent's name along with the rectangle because each expected rectangle
    // is relative to that parent.
    WindowChecks::placed(m_window, name, parentName, geometry);
}

void tst_frmGeneral::framesAreBoldTheirControlsRegular()
{
    for (const char *name : {"Frame1", "Frame2", "Frame3", "Frame4"}) {
        auto *frame = m_window->findChild<QGroupBox *>(QLatin1String(name));
        QVERIFY(frame);
        // The title alone is bold; the frame hands the regular face down.
        QVERIFY(qobject_cast<TitledFrame *>(frame));
        QVERIFY(static_cast<TitledFrame *>(frame)->titleFont().bold());
        // Only direct children are checked; widgets nested deeper inside a frame are not covered
        // by this loop.
        for (QWidget *child : frame->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            QVERIFY2(!child->font().bold(), qPrintable(child->objectName()));
    }
    // Labels fit their captions; none is cut off.
    for (int i = 0; i < 13; ++i) {
        // Thirteen header labels, indexed 0 to 12.
        QLabel *label = m_window->lblHdr(i);
        QVERIFY(label);
        // A size equal to the size hint means the label was sized to its own caption.
        QCOMPARE(label->size(), label->sizeHint());
    }
    // The last header is checked by its text to tie index 12 to the PushTimerInterval label.
    QCOMPARE(m_window->lblHdr(12)->text(), QStringLiteral("PushTimerInterval:"));
}

void tst_frmGeneral::listEntries_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("entries");

    // Both alignment lists show the same nine entries, and every entry begins with a blank, which
    // the exact comparison below requires.
    const QStringList alignmentEx = {" qlxaxTopLeft",     " qlxaxTopCenter",    " qlxaxTopRight",
                                     " qlxaxCenterLeft",  " qlxaxCenterCenter", " qlxaxCenterRight",
                                     " qlxaxBottomLeft",  " qlxaxBottomCenter", " qlxaxBottomRight"};
    // Three entries; as the row name says, the list leaves out the drop-down style.
    QTest::newRow("Style, without the drop-down style")
        << "cboStyle" << QStringList{" qlxbsStandard", " qlxbsGraphical", " qlxbsChecked"};
    QTest::newRow("BorderStyle") << "cboBorderStyle"
                                 << QStringList{" qlxbyNone", " qlxbySingle", " qlxbyStandard", " qlxbyHeavy",
                                                " qlxbyLight", " qlxbyEllipse"};
    QTest::newRow("FocusStyle") << "cboFocusStyle"
                                << QStringList{" qlxfsNone", " qlxfsAroundButton", " qlxfsAroundText",
                                               " qlxfsAroundPicture"};
    QTest::newRow("Alignment") << "cboAlignment" << QStringList{" qlxaLeft", " qlxaRight", " qlxaCenter"};
    QTest::newRow("CaptionAlignment") << "cboAlignmentEx0" << alignmentEx;
    QTest::newRow("PictureAlignment") << "cboAlignmentEx1" << alignmentEx;
}

void tst_frmGeneral::listEntries()
{
    QFETCH(QString, name);
    QFETCH(QStringList, entries);

    auto *list = m_window->findChild<QComboBox *>(name);
    QVERIFY(list);
    // A list that cannot be edited only ever yields one of its own indexes, which the list tests
    // below rely on.
    QVERIFY(!list->isEditable());
    QStringList shown;
    for (int i = 0; i < list->count(); ++i)
        shown.append(list->itemText(i));
    QCOMPARE(shown, entries);
}

void tst_frmGeneral::designStates()
{
    // Design states of the seven check boxes; checkBoxesSetAllInstances starts from these and
    // clicks away from them and back.
    QVERIFY(m_window->chkEnabled()->isChecked());
    QVERIFY(!m_window->chkChecked()->isChecked());
    QVERIFY(m_window->chkDefaultHighlight()->isChecked());
    QVERIFY(!m_window->chkActiveBorder()->isChecked());
    QVERIFY(m_window->chkWordWrap()->isChecked());
    QVERIFY(m_window->chkFireDblClick()->isChecked());
    QVERIFY(!m_window->chkFirePushTimer()->isChecked());

    Quillon *demo = m_window->qlnxDemo();
    QVERIFY(demo->wordWrap());
    QCOMPARE(demo->oleDropMode(), Quillon::qlxOLEDropManual);
    QCOMPARE(demo->picture().pixelSize(), QSize(16, 16));
    QVERIFY(!demo->dropDownPicture().isNull());
    QCOMPARE(demo->sharedFont()->Name(), QStringLiteral("Tahoma"));
    QCOMPARE(demo->sharedFont()->Size(), 8.25);
    for (int i = 0; i < 4; ++i) {
        Quillon *button = m_window->btnGroup(i);
        // Only the first grouped button starts checked.
        QCOMPARE(button->isChecked(), i == 0);
        QCOMPARE(button->caption(), QString());
        QCOMPARE(button->picture().pixelSize(), QSize(32, 32));
    }
    // The grouped buttons share a size but not a picture; their accessible names follow these
    // pictures.
    QVERIFY(m_window->btnGroup(0)->picture() != m_window->btnGroup(1)->picture());

    pucTextTip *tip = m_window->pucSimpleTip1();
    QCOMPARE(tip->objectName(), QStringLiteral("pucSimpleTip1"));
    QCOMPARE(tip->text(), QStringLiteral("Use the controls to the left to change the demonstration button above."
                                         "<B><B>See the events raised by the button along with their parameters "
                                         "in the list below."));
    QVERIFY(m_window->evlDemo()->aboutVisible());
    QVERIFY(m_window->evlDemo()->exitVisible());
    // The log starts empty: nothing the window did while loading was logged.
    QCOMPARE(m_window->evlDemo()->lineCount(), 0);
}

void tst_frmGeneral::focusStartsOnEnabledAndTabFollowsTheTables()
{
    // QTRY_COMPARE polls, since focus reaches the window's first stop through events after it is
    // shown.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(m_window->chkEnabled()));

    // Each focus stop by name; the event log's own parts count as the log.
    const QStringList stops =
        WindowChecks::tabStops(m_window->chkEnabled(), {m_window->evlDemo(), m_window->pucSimpleTip1()});
    // Not on-screen order: after the Frame3 editors the stops go through Frame1, Frame2 and
    // Frame4, then the demonstration button and the log, and the grouped buttons last in the order
    // 0, 2, 1, 3.
    const QStringList expected = {
        "cboStyle",  "cboBorderStyle", "cboFocusStyle",   "txtNum4",         "chkChecked", "chkDefaultHighlight",
        "chkActiveBorder", "txtField", "cboAlignment",    "cboAlignmentEx0", "txtNum0",    "txtNum1",
        "chkWordWrap", "cboAlignmentEx1", "txtNum2",      "txtNum3",         "chkFireDblClick", "chkFirePushTimer",
        "txtNum5",   "qlnxDemo",       "evlDemo",         "btnGroup0",       "btnGroup2",  "btnGroup1",
        "btnGroup3",
    };
    QCOMPARE(stops, expected);
    // The demonstration button logged its own visit, with the release of
    // the Tab key that brought the focus to it.
    QCOMPARE(logTexts().join(QLatin1Char('|')), QStringLiteral("GotFocus()|KeyUp(9, 0)|LostFocus()"));
}

void tst_frmGeneral::loadWritesTheControlsValuesThroughTheEditors()
{
    Quillon *demo = m_window->qlnxDemo();
    // Drawing is on again once loading has finished.
    QVERIFY(demo->redraw());
    QCOMPARE(m_window->cboStyle()->currentIndex(), int(demo->style()));
    QCOMPARE(m_window->cboBorderStyle()->currentIndex(), int(demo->borderStyle()));
    QCOMPARE(m_window->cboFocusStyle()->currentIndex(), int(demo->focusStyle()));
    QCOMPARE(m_window->cboAlignment()->currentIndex(), int(demo->alignment()));
    QCOMPARE(m_window->cboAlignmentEx(0)->currentIndex(), int(demo->captionAlignment()));
    // The demonstration button's PictureAlignment is not compared; the list is expected at
    // qlxaxCenterLeft, which the loop below then finds on every grouped instance.
    QCOMPARE(m_window->cboAlignmentEx(1)->currentIndex(), int(Quillon::qlxaxCenterLeft));
    QCOMPARE(m_window->txtNum(0)->text(), QString::number(demo->captionOffsetX()));
    QCOMPARE(m_window->txtNum(1)->text(), QString::number(demo->captionOffsetY()));
    QCOMPARE(m_window->txtNum(2)->text(), QString::number(demo->pictureOffsetX()));
    QCOMPARE(m_window->txtNum(3)->text(), QString::number(demo->pictureOffsetY()));
    QCOMPARE(m_window->txtNum(4)->text(), QString::number(demo->borderWidth()));
    QCOMPARE(m_window->txtNum(5)->text(), QString::number(demo->pushTimerInterval()));

    // The text box shows the line break as \n while the caption holds \r\n, so the editor converts
    // it when loading; captionGoesToTheDemonstrationButtonOnly checks the other direction.
    QCOMPARE(m_window->txtField()->toPlainText(), QStringLiteral("Quillon\nVersion 5.0"));
    QCOMPARE(demo->caption(), QStringLiteral("Quillon\r\nVersion 5.0"));

    // The grouped instances took the demonstration button's design values
    // through the editors' handlers, but kept their own captions.
    for (int i = 0; i < 4; ++i) {
        Quillon *button = m_window->btnGroup(i);
        QCOMPARE(button->pictureAlignment(), Quillon::qlxaxCenterLeft);
        QCOMPARE(button->style(), demo->style());
        QCOMPARE(button->borderWidth(), demo->borderWidth());
        QCOMPARE(button->pushTimerInterval(), demo->pushTimerInterval());
        QCOMPARE(button->caption(), QString());
    }
}

void tst_frmGeneral::typingDigitsSetsEachValueOnAllInstances()
{
    QLineEdit *box = m_window->txtNum(4);
    // An empty box is read as 0, and that 0 reaches all five instances.
    WindowChecks::typeInto(box, QString());
    QCOMPARE(box->text(), QString());
    for (Quillon *instance : instances())
        QCOMPARE(instance->borderWidth(), qint16(0));

    // Each keystroke sets the value at once: after "1" every instance holds 1 and after "12" every
    // instance holds 12, with no wait for focus to leave.
    QTest::keyClick(box, Qt::Key_1);
    for (Quillon *instance : instances())
        QCOMPARE(instance->borderWidth(), qint16(1));
    QTest::keyClick(box, Qt::Key_2);
    QCOMPARE(box->text(), QStringLiteral("12"));
    for (Quillon *instance : instances())
        QCOMPARE(instance->borderWidth(), qint16(12));
}

void tst_frmGeneral::numberReading_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");

    // The grammar itself is NumberText's (tst_NumberText); here one row for
    // each way a text takes from the box to the buttons.
    QTest::newRow("empty box") << "" << 0;
    QTest::newRow("no number") << "abc" << 0;
    QTest::newRow("leading number, blank before and unit after") << " 7px" << 7;
    QTest::newRow("another base") << "&H10" << 16;
    QTest::newRow("negative") << "-42" << -42;
    // 2.5 reaches the property as 2, not 3, because halves round to the even neighbour; 3.5
    // becomes 4 the same way in setPropertyServesTheFiveInstancesOnly.
    QTest::newRow("fraction, rounded half to even by the property") << "2.5" << 2;
}

void tst_frmGeneral::numberReading()
{
    QFETCH(QString, text);
    QFETCH(int, value);

    // CaptionOffsetX takes the whole 16-bit range, signs included.
    QLineEdit *box = m_window->txtNum(0);
    // Starting from 9 makes every row a real change: for "empty box" and "no number", an offset
    // that was already 0 could not show that the text was read at all.
    WindowChecks::typeInto(box, QStringLiteral("9"));
    QCOMPARE(m_window->qlnxDemo()->captionOffsetX(), qint16(9));

    WindowChecks::typeInto(box, text);
    // The box keeps the text exactly as typed; only the value given to the instances is read from
    // it.
    QCOMPARE(box->text(), text);
    for (Quillon *instance : instances())
        QCOMPARE(instance->captionOffsetX(), qint16(value));
}

void tst_frmGeneral::eachNumberBoxSetsItsProperty_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("property");

    QTest::newRow("txtNum(0) CaptionOffsetX") << 0 << "CaptionOffsetX";
    QTest::newRow("txtNum(1) CaptionOffsetY") << 1 << "CaptionOffsetY";
    QTest::newRow("txtNum(2) PictureOffsetX") << 2 << "PictureOffsetX";
    QTest::newRow("txtNum(3) PictureOffsetY, passed as PictureOffsety") << 3 << "PictureOffsetY";
    QTest::newRow("txtNum(4) BorderWidth") << 4 << "BorderWidth";
    QTest::newRow("txtNum(5) PushTimerInterval") << 5 << "PushTimerInterval";
}

void tst_frmGeneral::eachNumberBoxSetsItsProperty()
{
    QFETCH(int, index);
    QFETCH(QString, property);

    // 37 suits all six properties, including BorderWidth and PushTimerInterval, so no row hits the
    // rejection checked in rejectedValueIsReportedAndChangesNothing.
    WindowChecks::typeInto(m_window->txtNum(index), QStringLiteral("37"));
    for (Quillon *instance : instances())
        QCOMPARE(QuillonCtl::propertyByName(instance, property).toInt(), 37);
}

void tst_frmGeneral::checkBoxesSetAllInstances_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("property");

    QTest::newRow("Enabled") << "chkEnabled" << "Enabled";
    QTest::newRow("DefaultHighlight") << "chkDefaultHighlight" << "DefaultHighlight";
    QTest::newRow("ActiveBorder") << "chkActiveBorder" << "ActiveBorder";
    QTest::newRow("WordWrap") << "chkWordWrap" << "WordWrap";
    QTest::newRow("FireDblClick") << "chkFireDblClick" << "FireDblClick";
    QTest::newRow("FirePushTimer") << "chkFirePushTimer" << "FirePushTimer";
}

void tst_frmGeneral::checkBoxesSetAllInstances()
{
    QFETCH(QString, name);
    QFETCH(QString, property);

    auto *box = m_window->findChild<QCheckBox *>(name);
    QVERIFY(box);
    const bool designState = box->isChecked();
    // The click aims at the indicator near the box's left edge, at half its height.
    const QPoint indicator(6, box->height() / 2);
    // Two clicks from the design state, the first flipping it and the second restoring it, so both
    // values are checked whatever the box started as.
    for (const bool expected : {!designState, designState}) {
        QTest::mouseClick(box, Qt::LeftButton, {}, indicator);
        QCOMPARE(box->isChecked(), expected);
        for (Quillon *instance : instances())
            QCOMPARE(QuillonCtl::propertyByName(instance, property).toBool(), expected);
    }
}

void tst_frmGeneral::listsSetAllInstances_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("property");

    QTest::newRow("Style") << "cboStyle" << "Style";
    QTest::newRow("BorderStyle, qlxbyEllipse last") << "cboBorderStyle" << "BorderStyle";
    QTest::newRow("FocusStyle") << "cboFocusStyle" << "FocusStyle";
    QTest::newRow("Alignment") << "cboAlignment" << "Alignment";
    QTest::newRow("CaptionAlignment") << "cboAlignmentEx0" << "CaptionAlignment";
    QTest::newRow("PictureAlignment") << "cboAlignmentEx1" << "PictureAlignment";
}

void tst_frmGeneral::listsSetAllInstances()
{
    QFETCH(QString, name);
    QFETCH(QString, property);

    auto *list = m_window->findChild<QComboBox *>(name);
    QVERIFY(list);
    list->setFocus();
    // End and Home move the focused list to its last and first entry; the property gets the
    // entry's index, for cboBorderStyle's six entries 5 and then 0, so each list's order must
    // match its enumeration's values.
    QTest::keyClick(list, Qt::Key_End);
    QCOMPARE(list->currentIndex(), list->count() - 1);
    for (Quillon *instance : instances())
        QCOMPARE(QuillonCtl::propertyByName(instance, property).toInt(), list->count() - 1);
    QTest::keyClick(list, Qt::Key_Home);
    QCOMPARE(list->currentIndex(), 0);
    for (Quillon *instance : instances())
        QCOMPARE(QuillonCtl::propertyByName(instance, property).toInt(), 0);
}

void tst_frmGeneral::checkedGoesToTheDemonstrationButtonOnly()
{
    QCheckBox *box = m_window->chkChecked();
    // The first click checks the demonstration button alone; btnGroup(0) keeps its own design
    // state and the other grouped buttons stay unchecked.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    QVERIFY(box->isChecked());
    QVERIFY(m_window->qlnxDemo()->isChecked());
    QVERIFY(m_window->btnGroup(0)->isChecked());
    for (int i = 1; i < 4; ++i)
        QVERIFY(!m_window->btnGroup(i)->isChecked());

    // The second click clears the demonstration button, while btnGroup(0) is still checked.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    QVERIFY(!m_window->qlnxDemo()->isChecked());
    QVERIFY(m_window->btnGroup(0)->isChecked());
}

void tst_frmGeneral::captionGoesToTheDemonstrationButtonOnly()
{
    QPlainTextEdit *field = m_window->txtField();
    field->setFocus();
    // Selecting everything first makes the typed text replace the loaded caption instead of adding
    // to it.
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("Line one"));
    QCOMPARE(m_window->qlnxDemo()->caption(), QStringLiteral("Line one"));
    // Return inside the plain text box adds a line break, which the caption stores as \r\n.
    QTest::keyClick(field, Qt::Key_Return);
    QTest::keyClicks(field, QStringLiteral("&Two"));
    QCOMPARE(m_window->qlnxDemo()->caption(), QStringLiteral("Line one\r\n&Two"));
    for (int i = 0; i < 4; ++i)
        QCOMPARE(m_window->btnGroup(i)->caption(), QString());
    // Return went into the text box; the window is still open.
    QVERIFY(m_window->isVisible());
}

void tst_frmGeneral::setPropertyServesTheFiveInstancesOnly()
{
    // "enabled" is also a property of every widget; only the buttons change.
    m_window->SetProperty(QStringLiteral("eNaBlEd"), false);
    for (Quillon *instance : instances())
        QVERIFY(!instance->isEnabled());
    QVERIFY(m_window->chkEnabled()->isEnabled());
    QVERIFY(m_window->evlDemo()->isEnabled());
    QVERIFY(m_window->pucSimpleTip1()->isEnabled());

    // A name only the buttons have: anything else on the window would
    // refuse it with error 438.
    m_window->SetProperty(QStringLiteral("PictureOffsety"), 3.5);
    // 3.5 becomes 4, by the same half-to-even rounding that turns 2.5 into 2 in numberReading.
    for (Quillon *instance : instances())
        QCOMPARE(instance->pictureOffsetY(), qint16(4));
}

void tst_frmGeneral::rejectedValueIsReportedAndChangesNothing_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("error");

    // The expected error number must appear in single quotes in the message; rows come in two
    // kinds, a value the property refuses and a number too large for its type.
    QTest::newRow("BorderWidth of 99999") << 4 << "BorderWidth" << "99999" << 380;
    QTest::newRow("offset too large for 16 bits") << 0 << "CaptionOffsetX" << "40000" << 6;
    QTest::newRow("negative push timer interval") << 5 << "PushTimerInterval" << "-1" << 380;
    QTest::newRow("number beyond any double") << 2 << "PictureOffsetX" << "1e999" << 6;
}

void tst_frmGeneral::rejectedValueIsReportedAndChangesNothing()
{
    QFETCH(int, index);
    QFETCH(QString, property);
    QFETCH(QString, text);
    QFETCH(int, error);

    QLineEdit *box = m_window->txtNum(index);
    // A known value of 3 on every instance and a single log line from Click are fixed points, so
    // the test can see that the rejected text changes neither.
    box->setText(QStringLiteral("3"));
    m_window->qlnxDemo()->Click();
    QCOMPARE(m_window->evlDemo()->lineCount(), 1);

    // The closer exists before setText; the size check right after setText shows the message was
    // raised during that call.
    ModalCloser closer(m_window);
    box->setText(text);
    QCOMPARE(closer.texts.size(), 1);
    QCOMPARE(closer.titles.first(), QStringLiteral("Veltor Quillon Demo"));
    QVERIFY2(closer.texts.first().contains(QStringLiteral("'%1'").arg(error)), qPrintable(closer.texts.first()));

    QVERIFY(m_window->isVisible());
    // The box keeps the rejected text, while every instance still holds 3.
    QCOMPARE(box->text(), text);
    for (Quillon *instance : instances())
        QCOMPARE(QuillonCtl::propertyByName(instance, property).toInt(), 3);
    QCOMPARE(m_window->evlDemo()->lineCount(), 1);

    // The next good value goes through as before.
    box->setText(QStringLiteral("5"));
    for (Quillon *instance : instances())
        QCOMPARE(QuillonCtl::propertyByName(instance, property).toInt(), 5);
}

void tst_frmGeneral::groupBehavesAsOptionButtons()
{
    Quillon *third = m_window->btnGroup(2);
    for (int click = 0; click < 2; ++click) {
        // Clicking the already checked button a second time keeps it checked, so the group acts as
        // option buttons, not toggles.
        QTest::mouseClick(third, Qt::LeftButton, {}, third->rect().center());
        for (int i = 0; i < 4; ++i)
            QCOMPARE(m_window->btnGroup(i)->isChecked(), i == 2);
    }
    QVERIFY(!m_window->qlnxDemo()->isChecked());

    // (35, 30) lies inside the 70 by 61 button; clicks on grouped buttons change only their
    // checked state and add nothing to the log.
    QTest::mouseClick(m_window->btnGroup(1), Qt::LeftButton, {}, QPoint(35, 30));
    for (int i = 0; i < 4; ++i)
        QCOMPARE(m_window->btnGroup(i)->isChecked(), i == 1);
    QCOMPARE(m_window->evlDemo()->lineCount(), 0);
}

void tst_frmGeneral::everyEventOfTheDemonstrationButtonIsLogged_data()
{
    QTest::addColumn<RaiseEvent>("raise");
    QTest::addColumn<QString>("line");

    // Each row emits one signal with fixed arguments; the expected line lists them in order,
    // floats without a fraction printed as whole numbers, like 45 and 99.
    QTest::newRow("Click") << RaiseEvent([](Quillon *b) { Q_EMIT b->Click(); }) << "Click()";
    QTest::newRow("DblClick") << RaiseEvent([](Quillon *b) { Q_EMIT b->DblClick(); }) << "DblClick()";
    QTest::newRow("MouseDown") << RaiseEvent([](Quillon *b) {
        qint16 button = 1, shift = 0;
        float x = 45, y = 12.5f;
        Q_EMIT b->MouseDown(button, shift, x, y);
    }) << "MouseDown(1, 0, 45, 12.5)";
    QTest::newRow("MouseUp") << RaiseEvent([](Quillon *b) {
        qint16 button = 2, shift = 3;
        float x = 0, y = 99;
        Q_EMIT b->MouseUp(button, shift, x, y);
    }) << "MouseUp(2, 3, 0, 99)";
    QTest::newRow("KeyDown") << RaiseEvent([](Quillon *b) {
        qint16 keyCode = 65, shift = 0;
        Q_EMIT b->KeyDown(keyCode, shift);
    }) << "KeyDown(65, 0)";
    QTest::newRow("KeyPress") << RaiseEvent([](Quillon *b) {
        qint16 keyAscii = 97;
        Q_EMIT b->KeyPress(keyAscii);
    }) << "KeyPress(97)";
    QTest::newRow("KeyUp") << RaiseEvent([](Quillon *b) {
        qint16 keyCode = 16, shift = 1;
        Q_EMIT b->KeyUp(keyCode, shift);
    }) << "KeyUp(16, 1)";
    QTest::newRow("MouseEnter") << RaiseEvent([](Quillon *b) { Q_EMIT b->MouseEnter(); }) << "MouseEnter()";
    QTest::newRow("MouseExit") << RaiseEvent([](Quillon *b) { Q_EMIT b->MouseExit(); }) << "MouseExit()";
    QTest::newRow("PushTimer") << RaiseEvent([](Quillon *b) { Q_EMIT b->PushTimer(); }) << "PushTimer()";
    QTest::newRow("GotFocus") << RaiseEvent([](Quillon *b) { Q_EMIT b->GotFocus(); }) << "GotFocus()";
    QTest::newRow("LostFocus") << RaiseEvent([](Quillon *b) { Q_EMIT b->LostFocus(); }) << "LostFocus()";
}

void tst_frmGeneral::everyEventOfTheDemonstrationButtonIsLogged()
{
    QFETCH(RaiseEvent, raise);
    QFETCH(QString, line);

    // The grouped instances log nothing.
    for (int i = 0; i < 4; ++i)
        raise(m_window->btnGroup(i));
    QCOMPARE(m_window->evlDemo()->lineCount(), 0);

    // Only this raise reaches the log; it is numbered 1, so the grouped instances' raises above
    // took no numbers either.
    raise(m_window->qlnxDemo());
    QCOMPARE(m_window->evlDemo()->lineCount(), 1);
    // A logged line is its number, a tab, then the event text.
    QCOMPARE(m_window->evlDemo()->lineText(0), QStringLiteral("1\t") + line);
}

void tst_frmGeneral::errorInAnEventHandlerIsShownAndTheWindowGoesOn_data()
{
    // The same rows, so every event is also checked with a handler that fails.
    everyEventOfTheDemonstrationButtonIsLogged_data();
}

void tst_frmGeneral::errorInAnEventHandlerIsShownAndTheWindowGoesOn()
{
    QFETCH(RaiseEvent, raise);
    QFETCH(QString, line);

    // The log fails once while the handler adds its line, as a handler that
    // fails partway would.
    auto *lines = m_window->evlDemo()->findChild<EventLogModel *>();
    QVERIFY(lines);
    bool failed = false;
    // The lambda throws only on the first insert; the failed flag keeps every later insert,
    // including the second raise below, from throwing.
    const QMetaObject::Connection failure = connect(lines, &EventLogModel::rowsInserted, this, [&failed] {
        if (failed)
            return;
        failed = true;
        throw RuntimeError::overflow();
    });

    ModalCloser closer(m_window);
    // The error stops at the window's handler: nothing unwinds into the
    // control or to this caller.
    raise(m_window->qlnxDemo());
    // Disconnecting at once keeps the throwing lambda away from everything the rest of the test
    // does.
    disconnect(failure);
    QVERIFY(failed);
    // Exactly one message, built by ErrorBoundary::messageText from the same error the lambda
    // threw.
    QCOMPARE(closer.texts, QStringList{ErrorBoundary::messageText(RuntimeError::overflow())});
    QCOMPARE(closer.titles, QStringList{QStringLiteral("Veltor Quillon Demo")});

    // The window goes on: the same event is logged as ever.
    QVERIFY(m_window->isVisible());
    raise(m_window->qlnxDemo());
    QCOMPARE(m_window->evlDemo()->lineText(m_window->evlDemo()->lineCount() - 1),
             QStringLiteral("2\t") + line);
    // The second raise showed no further message.
    QCOMPARE(closer.texts.size(), 1);
}

void tst_frmGeneral::groupButtonsAreNamedAfterTheirPictures()
{
    // Accessible names in btnGroup order, one for each of the four pictures.
    const QStringList names = {QStringLiteral("Information"), QStringLiteral("Warning"), QStringLiteral("Error"),
                               QStringLiteral("Question")};
    for (int i = 0; i < 4; ++i) {
        QAccessibleInterface *button = QAccessible::queryAccessibleInterface(m_window->btnGroup(i));
        QVERIFY(button);
        QCOMPARE(button->text(QAccessible::Name), names.at(i));
    }
}

void tst_frmGeneral::mouseEventsAreLogged()
{
    Quillon *demo = m_window->qlnxDemo();
    // Press and release at the same point inside the button, which also produces the click.
    QTest::mousePress(demo, Qt::LeftButton, {}, QPoint(40, 25));
    QTest::mouseRelease(demo, Qt::LeftButton, {}, QPoint(40, 25));

    const QStringList lines = logTexts();
    // indexOf gives -1 for a missing line, so the checks below also require MouseUp and Click to
    // come after MouseDown.
    const qsizetype down = lines.indexOf(QStringLiteral("MouseDown(1, 0, 40, 25)"));
    const qsizetype up = lines.indexOf(QStringLiteral("MouseUp(1, 0, 40, 25)"));
    const qsizetype click = lines.indexOf(QStringLiteral("Click()"));
    QVERIFY2(down >= 0, qPrintable(lines.join(QLatin1Char('|'))));
    QVERIFY2(up > down, qPrintable(lines.join(QLatin1Char('|'))));
    QVERIFY2(click > down, qPrintable(lines.join(QLatin1Char('|'))));
    // Lines are numbered from 1.
    QCOMPARE(m_window->evlDemo()->lineText(0).section(QLatin1Char('\t'), 0, 0), QStringLiteral("1"));

    // With Shift held and the right button.
    QTest::mousePress(demo, Qt::RightButton, Qt::ShiftModifier, QPoint(10, 12));
    QTest::mouseRelease(demo, Qt::RightButton, Qt::ShiftModifier, QPoint(10, 12));
    // The right button is logged as 2 and Shift as 1, with the same x and y.
    QVERIFY(logTexts().contains(QStringLiteral("MouseDown(2, 1, 10, 12)")));
    QVERIFY(logTexts().contains(QStringLiteral("MouseUp(2, 1, 10, 12)")));
}

void tst_frmGeneral::keyAndFocusEventsAreLogged()
{
    Quillon *demo = m_window->qlnxDemo();
    demo->setFocus();
    // QTRY_VERIFY polls, since focus changes arrive through events.
    QTRY_VERIFY(demo->hasFocus());
    QTest::keyClick(demo, Qt::Key_A);
    m_window->chkEnabled()->setFocus();
    QTRY_VERIFY(!demo->hasFocus());

    // Five lines in order: the key is logged as KeyDown and KeyUp with code 65 and as KeyPress
    // with 97, framed by the focus events.
    QCOMPARE(logTexts(), (QStringList{"GotFocus()", "KeyDown(65, 0)", "KeyPress(97)", "KeyUp(65, 0)",
                                      "LostFocus()"}));
    // The grouped instances log nothing.
    m_window->btnGroup(3)->setFocus();
    // Key presses on a grouped button leave the count at the demonstration button's five lines.
    QTest::keyClick(m_window->btnGroup(3), Qt::Key_B);
    QCOMPARE(m_window->evlDemo()->lineCount(), 5);
}

void tst_frmGeneral::aboutShowsTheControlsAboutBox()
{
    // The log's button is found by its caption, mnemonic ampersand included.
    QPushButton *about = WindowChecks::logButton(m_window->evlDemo(), QStringLiteral("&About..."));
    QVERIFY(about);
    QVERIFY(about->isVisible());
    ModalCloser closer(m_window);
    QTest::mouseClick(about, Qt::LeftButton);
    // Polls, since the box may only open after the click returns; exactly one dialog was shown.
    QTRY_COMPARE(closer.titles.size(), 1);
    QVERIFY(m_window->isVisible());
    // Showing the about box adds nothing to the log.
    QCOMPARE(m_window->evlDemo()->lineCount(), 0);
}

void tst_frmGeneral::exitClosesTheWindow()
{
    QPushButton *exit = WindowChecks::logButton(m_window->evlDemo(), QStringLiteral("E&xit"));
    QVERIFY(exit);
    QTest::mouseClick(exit, Qt::LeftButton);
    // Polls until the window is hidden after the Exit click.
    QTRY_VERIFY(!m_window->isVisible());
}

void tst_frmGeneral::enterAndEscapeLeaveTheWindowAsItWas()
{
    // The window has no default or cancel button: Enter must not press the
    // log's Clear or About, and Escape must not throw the window away.
    Q_EMIT m_window->qlnxDemo()->Click();
    QLineEdit *box = m_window->txtNum(4);
    box->setFocus();
    ModalCloser closer(m_window);
    // After each of the three keys the window must still be open, and no dialog may have opened.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        QTest::keyClick(box, key);
        QVERIFY(m_window->isVisible());
    }
    QVERIFY(closer.titles.isEmpty());
    QCOMPARE(logTexts(), QStringList{QStringLiteral("Click()")});
}

void tst_frmGeneral::eachOpeningFromTheMainWindowStartsAfresh()
{
    // The main window lives on the stack and is destroyed at the end of the test.
    frmMenu menu;
    menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));

    // Runs inside each opening's modal loop: looks at the window, uses it,
    // and leaves by the log's Exit button.
    struct Visit
    {
        // borderWidth and linesAtStart record what the window showed on opening, before this visit
        // changed anything.
        QString borderWidth;
        int linesAtStart = -1;
        QString firstLine;
        bool blockedMenu = false;
        // Held as a QPointer so it reads as null once the window has been destroyed, which the
        // final loop checks.
        QPointer<frmGeneral> window;
    };
    QList<Visit> visits;
    auto useTheWindow = [&] {
        // Queued before cmdDemo_Click, which does not return until the window is closed, so the
        // lambda runs inside that call's event loop while the window is open.
        QTimer::singleShot(0, &menu, [&] {
            Visit visit;
            visit.window = qobject_cast<frmGeneral *>(QApplication::activeModalWidget());
            if (visit.window) {
                frmGeneral *window = visit.window;
                // The window must be the active modal widget and itself modal, so the main window
                // behind it cannot be used.
                visit.blockedMenu = QApplication::activeModalWidget() == window && window->isModal();
                visit.borderWidth = window->txtNum(4)->text();
                visit.linesAtStart = window->evlDemo()->lineCount();
                // Changing BorderWidth and logging a line gives the next opening something to
                // carry over if it reused this window.
                window->txtNum(4)->setText(QStringLiteral("7"));
                Q_EMIT window->qlnxDemo()->Click();
                visit.firstLine = window->evlDemo()->lineText(0);
                for (QPushButton *button : window->evlDemo()->findChildren<QPushButton *>()) {
                    if (button->text() == QStringLiteral("E&xit"))
                        button->click();
                }
            }
            // Appended even when no window was found, so a failed opening shows in the checks
            // below as linesAtStart of -1 rather than as a hang.
            visits.append(visit);
            // Never leave a modal loop running, whatever went wrong above.
            if (QWidget *modal = QApplication::activeModalWidget())
                modal->close();
        });
    };

    // Two openings, each queuing its own visit just before its modal call starts.
    for (int opening = 0; opening < 2; ++opening) {
        useTheWindow();
        menu.cmdDemo_Click(1);
    }

    QCOMPARE(visits.size(), 2);
    // A default-constructed Quillon gives the design border width; checking that it differs from 7
    // keeps the comparison below meaningful.
    const QString designBorderWidth = QString::number(Quillon().borderWidth());
    QVERIFY(designBorderWidth != QStringLiteral("7"));
    for (const Visit &visit : std::as_const(visits)) {
        QVERIFY(visit.blockedMenu);
        QCOMPARE(visit.borderWidth, designBorderWidth);
        QCOMPARE(visit.linesAtStart, 0);
        QCOMPARE(visit.firstLine, QStringLiteral("1\tClick()"));
        // Destroyed when it closed.
        QVERIFY(visit.window.isNull());
    }
    // Neither opening left a modal window behind.
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void tst_frmGeneral::ctrlShiftCCopiesTheButtonAsCode()
{
    // Clearing the clipboard first keeps leftover text from passing the checks below.
    QGuiApplication::clipboard()->clear();
    // The list index is set from the enumeration value, which works because the entries follow the
    // enumeration's order.
    m_window->cboBorderStyle()->setCurrentIndex(Quillon::qlxbyEllipse);
    QCOMPARE(m_window->qlnxDemo()->borderStyle(), Quillon::qlxbyEllipse);
    m_window->txtNum(4)->setFocus();
    // Ctrl+Shift+C is sent to a number box, which must not take the keys as input.
    QTest::keyClick(m_window->txtNum(4), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QString code = QGuiApplication::clipboard()->text();
    QVERIFY2(code.contains(QLatin1String("button->setBorderStyle(Quillon::qlxbyEllipse);")), qPrintable(code));
    // The generated code writes the caption's line break as the escape \r\n.
    QVERIFY2(code.contains(QLatin1String("button->setCaption(QStringLiteral(\"Quillon\\r\\nVersion 5.0\"));")),
             qPrintable(code));
    // The text box keeps what it held: the keys went to the window.
    QCOMPARE(m_window->txtNum(4)->text(), QString::number(m_window->qlnxDemo()->borderWidth()));
}

void tst_frmGeneral::logMenuCopiesTheButtonAsCode()
{
    // Known text in the clipboard first, so a copy that did nothing fails the comparison below.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    m_window->cboBorderStyle()->setCurrentIndex(Quillon::qlxbyEllipse);
    // The menu is owned here and deleted when the test ends.
    std::unique_ptr<QMenu> menu(m_window->evlDemo()->createContextMenu(m_window));
    QAction *copyAsCode = nullptr;
    for (QAction *action : menu->actions()) {
        if (action->text() == QLatin1String("Copy &Button as Code"))
            copyAsCode = action;
    }
    QVERIFY(copyAsCode);
    // After the log's own entries, below a separator.
    QCOMPARE(menu->actions().indexOf(copyAsCode), menu->actions().size() - 1);
    QVERIFY(menu->actions().at(menu->actions().size() - 2)->isSeparator());
    QVERIFY(copyAsCode->isEnabled());
    copyAsCode->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QuillonCodeWriter::statementsFor(*m_window->qlnxDemo()));
    QVERIFY(QGuiApplication::clipboard()->text().contains(QLatin1String("Quillon::qlxbyEllipse")));
    // Every other log entry is there too, Save As with the program's dialog.
    m_window->evlDemo()->Add("Click");
    QVERIFY(m_window->evlDemo()->findChild<QAction *>(QStringLiteral("actSaveAs"))->isEnabled());
}

void tst_frmGeneral::everyInteractiveElementIsNamed()
{
    // Names of all unnamed interactive elements, printed one per line if the test fails.
    const QStringList unnamed = AccessibilityAudit::unnamedInteractiveElements(m_window);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1Char('\n'))));
}

void tst_frmGeneral::editorsAreNamedByTheirOwnLabels_data()
{
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QString>("name");
    // The row names state which name must not win: BorderWidth's box must not take its frame's
    // title, and PushTimerInterval's box must not take the log's name.
    QTest::newRow("BorderWidth, not its frame") << "txtNum4" << "BorderWidth:";
    QTest::newRow("Caption") << "txtField" << "Caption:";
    QTest::newRow("CaptionOffsetX") << "txtNum0" << "CaptionOffsetX:";
    QTest::newRow("CaptionOffsetY") << "txtNum1" << "CaptionOffsetY:";
    QTest::newRow("PictureOffsetX") << "txtNum2" << "PictureOffsetX:";
    QTest::newRow("PictureOffsetY") << "txtNum3" << "PictureOffsetY:";
    QTest::newRow("PushTimerInterval, not the log") << "txtNum5" << "PushTimerInterval:";
    QTest::newRow("Style") << "cboStyle" << "Style:";
    QTest::newRow("PictureAlignment") << "cboAlignmentEx1" << "PictureAlignment:";
}

void tst_frmGeneral::editorsAreNamedByTheirOwnLabels()
{
    QFETCH(QString, editor);
    QFETCH(QString, name);
    auto *widget = m_window->findChild<QWidget *>(editor);
    QVERIFY(widget);
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(face);
    // On Linux a drop-down list's name is its current entry, as Qt gives
    // it to AT-SPI; its label reaches screen readers as a labelled-by
    // relation. Every editor carries that relation to its own label (Qt
    // adds one to the frame around it too).
    if (!qobject_cast<QComboBox *>(widget))
        QCOMPARE(face->text(QAccessible::Name), name);
    // Names of every label related to the editor; the expected label must be among them even where
    // other relations exist.
    QStringList labels;
    const auto relations = face->relations(QAccessible::Label);
    for (const auto &relation : relations)
        labels.append(relation.first->text(QAccessible::Name));
    QVERIFY2(labels.contains(name), qPrintable(labels.join(QLatin1String(" | "))));
}

// Creates the application and runs each private slot of the fixture, with init and cleanup around
// each test function.
QTEST_MAIN(tst_frmGeneral)
#include "tst_frmGeneral.moc"
