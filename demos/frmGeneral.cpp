// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "frmGeneral.h"

#include "EnumEntries.h"
#include "NumberText.h"
#include "Picture.h"
#include "PropertyAccess.h"
#include "Quillon.h"
#include "QuillonCodeWriter.h"
#include "pucEventList.h"
#include "pucTextTip.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QGuiApplication>
#include <QPlainTextEdit>

using QuillonCtl::Quillon;

namespace {

/// The properties that txtNum(0) .. txtNum(5) set. "PictureOffsety" is
/// deliberately spelt so: names are matched without regard to case.
constexpr std::array<const char *, 6> NumberProperties = {
    "CaptionOffsetX", "CaptionOffsetY", "PictureOffsetX", "PictureOffsety", "BorderWidth", "PushTimerInterval",
};

/// The properties that cboAlignmentEx(0) and cboAlignmentEx(1) set.
constexpr std::array<const char *, 2> AlignmentExProperties = {"CaptionAlignment", "PictureAlignment"};

/// The selected entry of a list as the value of an enumeration property.
QVariant listIndex(const QComboBox *list)
{
    // currentIndex is -1 while no entry is selected, and that -1 is passed through toInt16 like
    // any other position. The list's position is sent as the enumeration value, so every list must
    // hold its entries in value order, starting at 0.
    return QVariant::fromValue(NumberText::toInt16(list->currentIndex()));
}

/// A value read from the control, as a list's selection.
int toListIndex(int value)
{
    // The control's value is narrowed in two steps, first to 32 bits and then to 16, before
    // selectEntry receives it as a list position.
    return NumberText::toInt16(NumberText::toInt32(value));
}

/// A value read from the control, as the text of a number box.
QString toNumberText(qint16 value)
{
    // Plain decimal with no padding, so a negative offset keeps its sign: -8 becomes "-8". Setting
    // this text fires the number box's Change handler, which writes the value back to every
    // instance.
    return QString::number(value);
}

/// A handler of the window's as a slot that runs inside the error
/// boundary, its parameters passed on by reference so that the handler can
/// change them for the control.
template<typename... Args>
auto guarded(frmGeneral *window, void (frmGeneral::*handler)(Args...))
{
    // Each element of Args keeps its own kind. For MouseDown, Args is qint16 &, qint16 &, float &,
    // float &, so the lambda takes references to the signal's own variables. Anything the handler
    // changes therefore reaches the control. A handler with no parameters gives a lambda with
    // none.
    return [window, handler](Args... args) {
        // The inner lambda captures the arguments by reference, and std::forward passes each
        // reference on unchanged, so the guard adds no copy between signal and handler.
        ErrorBoundary::guard([&] { (window->*handler)(std::forward<Args>(args)...); });
    };
}

/// Switches a control's drawing off for the life of the scope and on again
/// at its end, however the scope is left.
class RedrawOff
{
public:
    // Drawing is off from the moment the guard exists. Any property set on the control in this
    // scope is not painted until the destructor runs.
    explicit RedrawOff(Quillon *control)
        : m_control(control)
    {
        m_control->setRedraw(false);
    }
    // Runs when the scope ends, whether by return or by an exception. The control therefore cannot
    // be left with drawing off.
    ~RedrawOff() { m_control->setRedraw(true); }
    // A copy would switch drawing on a second time when it is destroyed, possibly while the first
    // guard still expects drawing to be off. Copying is therefore refused.
    RedrawOff(const RedrawOff &) = delete;
    RedrawOff &operator=(const RedrawOff &) = delete;

private:
    // Not owned. The control must outlive the guard.
    Quillon *m_control;
};

} // namespace

frmGeneral::frmGeneral(QWidget *parent)
    : DemoWindow(QStringLiteral("frmGeneral"), QStringLiteral("General Demonstration"), 9285, 7170, parent)
{
    // Controls are created in tab order, so the focus chain is the tab order.
    createGeneralFrame();
    createCaptionFrame();
    createPictureFrame();
    createEventsFrame();
    createDemonstrationControls();
    // Found once: the load sequence alone sets a dozen properties.
    m_instances = findChildren<Quillon *>();
    // m_instances was filled on the line above, after every frame and button exists. It holds
    // every Quillon among the window's descendants, qlnxDemo and the four group buttons among
    // them. A Quillon created after this point is not in the list and receives no property from
    // SetProperty.
    linkLabels();
    connectHandlers();
    // Must come after connectHandlers and after m_instances is filled. Loading works by changing
    // editors, and their handlers call SetProperty over m_instances. Run earlier, the values would
    // be read but reach no button.
    Form_Load();

    // One entry for the window's key and the log's context menu.
    auto *copyAsCode = new QAction(QStringLiteral("Copy &Button as Code"), this);
    copyAsCode->setObjectName(QStringLiteral("actCopyButtonAsCode"));
    copyAsCode->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    // Window-wide context: Ctrl+Shift+C works whichever control of this window has the focus, not
    // only the log.
    copyAsCode->setShortcutContext(Qt::WindowShortcut);
    addAction(copyAsCode);
    // The same action object sits in the log's context menu. The one connection below serves both
    // the shortcut and the menu entry.
    m_evlDemo->addContextAction(copyAsCode);
    on(copyAsCode, &QAction::triggered, [this] { copyButtonAsCode(); });
}

frmGeneral::~frmGeneral()
{
    releaseControls();
}

void frmGeneral::createGeneralFrame()
{
    QGroupBox *frame = addFrame(this, QStringLiteral("Frame3"), QStringLiteral("General:"), {135, 900, 2175, 4425});
    // The check boxes start from fixed states, not from the control's values. Form_Load reads no
    // boolean property. Handlers are connected only later, so these starting states are not sent
    // to the buttons either.
    m_chkEnabled = addCheckBox(frame, QStringLiteral("chkEnabled"), QStringLiteral("Enabled"), true,
                               {180, 315, 1185, 285});
    m_lblHdr[0] = addLabel(frame, QStringLiteral("lblHdr0"), QStringLiteral("Style:"), {180, 675, 420, 195});
    // The second argument is a limit, as qlxbyEllipse is in the drop-down window, where it leaves
    // the ellipse out. Here the list stops after qlxbsChecked. Because entries start at 0, list
    // position equals style value, which cboStyle_Click relies on.
    m_cboStyle = addList(frame, QStringLiteral("cboStyle"),
                         EnumEntries::of<Quillon::StyleConstants>(Quillon::qlxbsChecked + 1), {180, 900, 1815, 315});
    m_lblHdr[1] = addLabel(frame, QStringLiteral("lblHdr1"), QStringLiteral("BorderStyle:"), {180, 1350, 900, 195});
    m_cboBorderStyle = addList(frame, QStringLiteral("cboBorderStyle"),
                               EnumEntries::of<Quillon::BorderStyleConstants>(), {180, 1575, 1815, 315});
    m_lblHdr[6] = addLabel(frame, QStringLiteral("lblHdr6"), QStringLiteral("FocusStyle:"), {180, 2025, 840, 195});
    m_cboFocusStyle = addList(frame, QStringLiteral("cboFocusStyle"),
                              EnumEntries::of<Quillon::FocusStyleConstants>(), {180, 2250, 1815, 315});
    m_lblHdr[11] = addLabel(frame, QStringLiteral("lblHdr11"), QStringLiteral("BorderWidth:"), {180, 2700, 960, 195});
    // txtNum indices follow NumberProperties, not position in the window. BorderWidth sits in the
    // General frame yet is index 4.
    m_txtNum[4] = addTextBox(frame, QStringLiteral("txtNum4"), {180, 2925, 1185, 285});
    m_chkChecked = addCheckBox(frame, QStringLiteral("chkChecked"), QStringLiteral("Checked"), false,
                               {180, 3330, 1185, 285});
    m_chkDefaultHighlight = addCheckBox(frame, QStringLiteral("chkDefaultHighlight"),
                                        QStringLiteral("DefaultHighlight"), true, {180, 3645, 1545, 285});
    m_chkActiveBorder = addCheckBox(frame, QStringLiteral("chkActiveBorder"), QStringLiteral("ActiveBorder"), false,
                                    {180, 3960, 1275, 285});
}

void frmGeneral::createCaptionFrame()
{
    QGroupBox *frame =
        addFrame(this, QStringLiteral("Frame1"), QStringLiteral("Caption Related:"), {2385, 900, 2175, 4425});
    m_lblHdr[4] = addLabel(frame, QStringLiteral("lblHdr4"), QStringLiteral("Caption:"), {180, 270, 615, 195});
    // Multi-line, so the caption can hold line breaks. captionText turns them into the caption's
    // CR LF form.
    m_txtField = addMultiLineTextBox(frame, QStringLiteral("txtField"), {180, 495, 1815, 510});
    m_lblHdr[5] = addLabel(frame, QStringLiteral("lblHdr5"), QStringLiteral("Alignment:"), {180, 1125, 765, 195});
    m_cboAlignment = addList(frame, QStringLiteral("cboAlignment"), EnumEntries::of<Quillon::AlignmentConstants>(),
                             {180, 1350, 1815, 315});
    m_lblHdr[2] =
        addLabel(frame, QStringLiteral("lblHdr2"), QStringLiteral("CaptionAlignment:"), {180, 1800, 1320, 195});
    // Index 0 of cboAlignmentEx pairs with AlignmentExProperties[0], "CaptionAlignment". Index 1
    // in the Picture frame pairs with "PictureAlignment".
    m_cboAlignmentEx[0] = addList(frame, QStringLiteral("cboAlignmentEx0"),
                                  EnumEntries::of<Quillon::AlignmentExConstants>(), {180, 2025, 1815, 315});
    m_lblHdr[7] = addLabel(frame, QStringLiteral("lblHdr7"), QStringLiteral("CaptionOffsetX:"), {180, 2475, 1170, 195});
    m_txtNum[0] = addTextBox(frame, QStringLiteral("txtNum0"), {180, 2700, 1185, 285});
    m_lblHdr[8] = addLabel(frame, QStringLiteral("lblHdr8"), QStringLiteral("CaptionOffsetY:"), {180, 3105, 1170, 195});
    m_txtNum[1] = addTextBox(frame, QStringLiteral("txtNum1"), {180, 3330, 1185, 285});
    m_chkWordWrap = addCheckBox(frame, QStringLiteral("chkWordWrap"), QStringLiteral("WordWrap"), true,
                                {180, 3780, 1545, 285});
}

void frmGeneral::createPictureFrame()
{
    QGroupBox *frame =
        addFrame(this, QStringLiteral("Frame2"), QStringLiteral("Picture Related:"), {4635, 900, 2175, 2580});
    m_lblHdr[3] =
        addLabel(frame, QStringLiteral("lblHdr3"), QStringLiteral("PictureAlignment:"), {180, 315, 1260, 195});
    m_cboAlignmentEx[1] = addList(frame, QStringLiteral("cboAlignmentEx1"),
                                  EnumEntries::of<Quillon::AlignmentExConstants>(), {180, 540, 1815, 315});
    m_lblHdr[9] = addLabel(frame, QStringLiteral("lblHdr9"), QStringLiteral("PictureOffsetX:"), {180, 990, 1110, 195});
    m_txtNum[2] = addTextBox(frame, QStringLiteral("txtNum2"), {180, 1215, 1185, 285});
    m_lblHdr[10] =
        addLabel(frame, QStringLiteral("lblHdr10"), QStringLiteral("PictureOffsetY:"), {180, 1620, 1110, 195});
    m_txtNum[3] = addTextBox(frame, QStringLiteral("txtNum3"), {180, 1845, 1185, 285});
}

void frmGeneral::createEventsFrame()
{
    QGroupBox *frame = addFrame(this, QStringLiteral("Frame4"), QStringLiteral("Events:"), {4635, 3555, 2175, 1770});
    m_chkFireDblClick = addCheckBox(frame, QStringLiteral("chkFireDblClick"), QStringLiteral("FireDblClick"), true,
                                    {180, 315, 1545, 285});
    m_chkFirePushTimer = addCheckBox(frame, QStringLiteral("chkFirePushTimer"), QStringLiteral("FirePushTimer"),
                                     false, {180, 630, 1545, 285});
    m_lblHdr[12] =
        addLabel(frame, QStringLiteral("lblHdr12"), QStringLiteral("PushTimerInterval:"), {180, 990, 1365, 195});
    m_txtNum[5] = addTextBox(frame, QStringLiteral("txtNum5"), {180, 1215, 1185, 285});
}

void frmGeneral::createDemonstrationControls()
{
    // These settings are made before Form_Load. It reads them back into the editors and then
    // applies them to the group buttons too.
    m_qlnxDemo = addDemoButton(this, QStringLiteral("qlnxDemo"), {6930, 1035, 2175, 1500});
    m_qlnxDemo->setCaption(QStringLiteral("Demo"));
    m_qlnxDemo->setWordWrap(true);
    m_qlnxDemo->setOleDropMode(Quillon::qlxOLEDropManual);
    m_qlnxDemo->setPictureAlignment(Quillon::qlxaxCenterLeft);
    m_qlnxDemo->setPicture(::Picture::fromResource(QStringLiteral(":/buttons/demo16.png"), ::Picture::Kind::Icon));

    m_evlDemo = addEventList(QStringLiteral("evlDemo"), {135, 5400, 6675, 1635});
    m_evlDemo->setAboutVisible(true);
    m_evlDemo->setExitVisible(true);

    // The grouped instances, in tab order: the left column first, then the right.
    struct GroupButton
    {
        int index;
        DemoWindow::Twips at;
        const char *picture;
        const char *name; ///< what the picture shows, for screen readers
    };
    // Listed in creation order, which is tab order: Information, Error, Warning, Question. Each
    // button is stored at its own index, so m_btnGroup runs 0 Information, 1 Warning, 2 Error, 3
    // Question.
    constexpr GroupButton GroupButtons[4] = {
        {0, {6930, 5130, 1050, 915}, ":/icons32/information.png", "Information"},
        {2, {6930, 6120, 1050, 915}, ":/icons32/error.png", "Error"},
        {1, {8055, 5130, 1050, 915}, ":/icons32/warning.png", "Warning"},
        {3, {8055, 6120, 1050, 915}, ":/icons32/question.png", "Question"},
    };
    for (const GroupButton &group : GroupButtons) {
        Quillon *button = addDemoButton(this, QStringLiteral("btnGroup%1").arg(group.index), group.at);
        button->setCaption(QString());
        // Only the Information button starts checked. btnGroup_Click keeps exactly one of the four
        // checked after any click.
        button->setChecked(group.index == 0);
        button->setPicture(::Picture::fromResource(QString::fromLatin1(group.picture), ::Picture::Kind::Icon));
        // Without a caption the button is named after its picture.
        button->setAccessibleName(QString::fromLatin1(group.name));
        m_btnGroup[group.index] = button;
    }

    m_pucSimpleTip1 = addTextTip(QStringLiteral("pucSimpleTip1"),
                                 QStringLiteral("Use the controls to the left to change the demonstration button "
                                                "above.<B><B>See the events raised by the button along with their "
                                                "parameters in the list below."),
                                 {6930, 2655, 2175, 2355});
}

void frmGeneral::linkLabels()
{
    linkLabel(m_lblHdr[0], m_cboStyle);
    linkLabel(m_lblHdr[1], m_cboBorderStyle);
    linkLabel(m_lblHdr[6], m_cboFocusStyle);
    linkLabel(m_lblHdr[11], m_txtNum[4]);
    linkLabel(m_lblHdr[4], m_txtField);
    linkLabel(m_lblHdr[5], m_cboAlignment);
    linkLabel(m_lblHdr[2], m_cboAlignmentEx[0]);
    linkLabel(m_lblHdr[7], m_txtNum[0]);
    linkLabel(m_lblHdr[8], m_txtNum[1]);
    linkLabel(m_lblHdr[3], m_cboAlignmentEx[1]);
    linkLabel(m_lblHdr[9], m_txtNum[2]);
    linkLabel(m_lblHdr[10], m_txtNum[3]);
    linkLabel(m_lblHdr[12], m_txtNum[5]);
}

void frmGeneral::connectHandlers()
{
    onClick(m_chkEnabled, [this] { chkEnabled_Click(); });
    onClick(m_cboStyle, [this] { cboStyle_Click(); });
    onClick(m_cboBorderStyle, [this] { cboBorderStyle_Click(); });
    onClick(m_cboFocusStyle, [this] { cboFocusStyle_Click(); });
    onClick(m_chkChecked, [this] { chkChecked_Click(); });
    onClick(m_chkDefaultHighlight, [this] { chkDefaultHighlight_Click(); });
    onClick(m_chkActiveBorder, [this] { chkActiveBorder_Click(); });
    onChange(m_txtField, [this] { txtField_Change(); });
    onClick(m_cboAlignment, [this] { cboAlignment_Click(); });
    // Each lambda captures its own copy of index, so cboAlignmentEx(1) always calls the handler
    // with 1.
    for (int index = 0; index < int(m_cboAlignmentEx.size()); ++index)
        onClick(m_cboAlignmentEx[index], [this, index] { cboAlignmentEx_Click(index); });
    onClick(m_chkWordWrap, [this] { chkWordWrap_Click(); });
    onClick(m_chkFireDblClick, [this] { chkFireDblClick_Click(); });
    onClick(m_chkFirePushTimer, [this] { chkFirePushTimer_Click(); });
    for (int index = 0; index < int(m_txtNum.size()); ++index)
        onChange(m_txtNum[index], [this, index] { txtNum_Change(index); });

    for (int index = 0; index < int(m_btnGroup.size()); ++index)
        onClick(m_btnGroup[index], [this, index] { btnGroup_Click(index); });
    on(m_evlDemo, &pucEventList::AboutClicked, [this] { evlDemo_AboutClicked(); });
    on(m_evlDemo, &pucEventList::ExitClicked, [this] { evlDemo_ExitClicked(); });

    // The control's events carry by-reference parameters, so these go
    // through a boundary that forwards them rather than through on().
    connect(m_qlnxDemo, &Quillon::Click, this, guarded(this, &frmGeneral::qlnxDemo_Click));
    connect(m_qlnxDemo, &Quillon::DblClick, this, guarded(this, &frmGeneral::qlnxDemo_DblClick));
    // Passed through guarded, so the handler's Button, Shift, X and Y are the control's own
    // variables, not copies.
    connect(m_qlnxDemo, &Quillon::MouseDown, this, guarded(this, &frmGeneral::qlnxDemo_MouseDown));
    connect(m_qlnxDemo, &Quillon::MouseUp, this, guarded(this, &frmGeneral::qlnxDemo_MouseUp));
    connect(m_qlnxDemo, &Quillon::KeyDown, this, guarded(this, &frmGeneral::qlnxDemo_KeyDown));
    connect(m_qlnxDemo, &Quillon::KeyPress, this, guarded(this, &frmGeneral::qlnxDemo_KeyPress));
    connect(m_qlnxDemo, &Quillon::KeyUp, this, guarded(this, &frmGeneral::qlnxDemo_KeyUp));
    connect(m_qlnxDemo, &Quillon::MouseEnter, this, guarded(this, &frmGeneral::qlnxDemo_MouseEnter));
    connect(m_qlnxDemo, &Quillon::MouseExit, this, guarded(this, &frmGeneral::qlnxDemo_MouseExit));
    connect(m_qlnxDemo, &Quillon::PushTimer, this, guarded(this, &frmGeneral::qlnxDemo_PushTimer));
    connect(m_qlnxDemo, &Quillon::GotFocus, this, guarded(this, &frmGeneral::qlnxDemo_GotFocus));
    connect(m_qlnxDemo, &Quillon::LostFocus, this, guarded(this, &frmGeneral::qlnxDemo_LostFocus));
}

void frmGeneral::Form_Load()
{
    // Each step changes an editor from its empty design state, so the
    // editor's own handler applies the value to every instance.
    const RedrawOff redrawOff(m_qlnxDemo);
    // The first step with drawing off; the guard switches drawing back on when Form_Load returns.
    // The guard covers only qlnxDemo. The group buttons still repaint as each SetProperty reaches
    // them.
    selectEntry(m_cboStyle, toListIndex(m_qlnxDemo->style()));
    selectEntry(m_cboBorderStyle, toListIndex(m_qlnxDemo->borderStyle()));
    selectEntry(m_cboAlignmentEx[0], toListIndex(m_qlnxDemo->captionAlignment()));
    selectEntry(m_cboAlignmentEx[1], toListIndex(m_qlnxDemo->pictureAlignment()));
    selectEntry(m_cboAlignment, toListIndex(m_qlnxDemo->alignment()));
    selectEntry(m_cboFocusStyle, toListIndex(m_qlnxDemo->focusStyle()));
    // This fires txtField_Change, which sets the caption of qlnxDemo alone. The group buttons keep
    // their empty captions.
    m_txtField->setPlainText(QStringLiteral("Quillon\r\nVersion 5.0"));
    m_txtNum[0]->setText(toNumberText(m_qlnxDemo->captionOffsetX()));
    m_txtNum[1]->setText(toNumberText(m_qlnxDemo->captionOffsetY()));
    m_txtNum[2]->setText(toNumberText(m_qlnxDemo->pictureOffsetX()));
    m_txtNum[3]->setText(toNumberText(m_qlnxDemo->pictureOffsetY()));
    // txtNum(4) is BorderWidth. The index matches NumberProperties, not the order of these lines.
    m_txtNum[4]->setText(toNumberText(m_qlnxDemo->borderWidth()));
    m_txtNum[5]->setText(toNumberText(m_qlnxDemo->pushTimerInterval()));
}

// Every instance receives the same value. The group buttons therefore follow each editor except
// Checked and Caption, whose handlers set qlnxDemo directly. An instance for which
// setPropertyByName fails makes the remaining instances skip the value only if the call throws.
// Nothing here catches it.
void frmGeneral::SetProperty(const QString &PropertyName, const QVariant &Value)
{
    // Every instance of the control among the window's controls, those
    // inside frames included. A message box or About box parented to the
    // window is a window of its own, and its buttons are not served.
    for (Quillon *instance : std::as_const(m_instances)) {
        if (instance->window() == this)
            QuillonCtl::setPropertyByName(instance, PropertyName, Value);
    }
}

void frmGeneral::chkEnabled_Click()
{
    SetProperty(QStringLiteral("Enabled"), boxState(m_chkEnabled));
}

void frmGeneral::cboStyle_Click()
{
    SetProperty(QStringLiteral("Style"), listIndex(m_cboStyle));
}

void frmGeneral::cboBorderStyle_Click()
{
    SetProperty(QStringLiteral("BorderStyle"), listIndex(m_cboBorderStyle));
}

void frmGeneral::cboFocusStyle_Click()
{
    SetProperty(QStringLiteral("FocusStyle"), listIndex(m_cboFocusStyle));
}

void frmGeneral::chkChecked_Click()
{
    // Set on qlnxDemo alone, not through SetProperty. This leaves the group buttons' checked
    // states, which btnGroup_Click maintains, untouched.
    m_qlnxDemo->setChecked(boxState(m_chkChecked));
}

void frmGeneral::chkDefaultHighlight_Click()
{
    SetProperty(QStringLiteral("DefaultHighlight"), boxState(m_chkDefaultHighlight));
}

void frmGeneral::chkActiveBorder_Click()
{
    SetProperty(QStringLiteral("ActiveBorder"), boxState(m_chkActiveBorder));
}

void frmGeneral::txtField_Change()
{
    m_qlnxDemo->setCaption(captionText());
}

void frmGeneral::cboAlignment_Click()
{
    SetProperty(QStringLiteral("Alignment"), listIndex(m_cboAlignment));
}

void frmGeneral::cboAlignmentEx_Click(int Index)
{
    // Indices come from the loop in connectHandlers, 0 and 1. Any other value does nothing instead
    // of reading past the two arrays.
    if (Index < 0 || Index >= int(AlignmentExProperties.size()))
        return;
    // For Index 1, PictureAlignment on every instance becomes the position selected in
    // cboAlignmentEx(1).
    SetProperty(QLatin1String(AlignmentExProperties[Index]), listIndex(m_cboAlignmentEx[Index]));
}

void frmGeneral::chkWordWrap_Click()
{
    SetProperty(QStringLiteral("WordWrap"), boxState(m_chkWordWrap));
}

void frmGeneral::chkFireDblClick_Click()
{
    SetProperty(QStringLiteral("FireDblClick"), boxState(m_chkFireDblClick));
}

void frmGeneral::chkFirePushTimer_Click()
{
    SetProperty(QStringLiteral("FirePushTimer"), boxState(m_chkFirePushTimer));
}

void frmGeneral::txtNum_Change(int Index)
{
    // Keeps an out-of-range Index from reading past NumberProperties or m_txtNum; such a call
    // changes nothing.
    if (Index < 0 || Index >= int(NumberProperties.size()))
        return;
    // The text is read for its leading number, so "12abc" sends 12. For Index 3 the name is
    // "PictureOffsety", which still finds PictureOffsetY because names match without regard to
    // case. The value is passed as leadingValue returns it, with no narrowing here.
    SetProperty(QLatin1String(NumberProperties[Index]), NumberText::leadingValue(m_txtNum[Index]->text()));
}

void frmGeneral::btnGroup_Click(int Index)
{
    // Clicking btnGroup(2) unchecks 0, 1 and 3 and checks 2. Clicking the button already checked
    // leaves it checked, so the group never ends with none.
    for (int i = 0; i < int(m_btnGroup.size()); ++i)
        m_btnGroup[i]->setChecked(i == Index);
}

void frmGeneral::evlDemo_AboutClicked()
{
    m_qlnxDemo->AboutBox();
}

void frmGeneral::evlDemo_ExitClicked()
{
    close();
}

void frmGeneral::qlnxDemo_Click()
{
    m_evlDemo->Add(QStringLiteral("Click"));
}

void frmGeneral::qlnxDemo_DblClick()
{
    m_evlDemo->Add(QStringLiteral("DblClick"));
}

void frmGeneral::qlnxDemo_MouseDown(qint16 &Button, qint16 &Shift, float &X, float &Y)
{
    // The handler only logs and leaves all four parameters as they came, so the control gets its
    // own values back.
    m_evlDemo->Add(QStringLiteral("MouseDown"), Button, Shift, X, Y);
}

void frmGeneral::qlnxDemo_MouseUp(qint16 &Button, qint16 &Shift, float &X, float &Y)
{
    m_evlDemo->Add(QStringLiteral("MouseUp"), Button, Shift, X, Y);
}

void frmGeneral::qlnxDemo_KeyDown(qint16 &KeyCode, qint16 &Shift)
{
    m_evlDemo->Add(QStringLiteral("KeyDown"), KeyCode, Shift);
}

void frmGeneral::qlnxDemo_KeyPress(qint16 &KeyAscii)
{
    m_evlDemo->Add(QStringLiteral("KeyPress"), KeyAscii);
}

void frmGeneral::qlnxDemo_KeyUp(qint16 &KeyCode, qint16 &Shift)
{
    m_evlDemo->Add(QStringLiteral("KeyUp"), KeyCode, Shift);
}

void frmGeneral::qlnxDemo_MouseEnter()
{
    m_evlDemo->Add(QStringLiteral("MouseEnter"));
}

void frmGeneral::qlnxDemo_MouseExit()
{
    m_evlDemo->Add(QStringLiteral("MouseExit"));
}

void frmGeneral::qlnxDemo_PushTimer()
{
    m_evlDemo->Add(QStringLiteral("PushTimer"));
}

void frmGeneral::qlnxDemo_GotFocus()
{
    m_evlDemo->Add(QStringLiteral("GotFocus"));
}

void frmGeneral::qlnxDemo_LostFocus()
{
    m_evlDemo->Add(QStringLiteral("LostFocus"));
}

void frmGeneral::copyButtonAsCode()
{
    // Only qlnxDemo is described, with its current property values. Whatever text the clipboard
    // held is replaced.
    QGuiApplication::clipboard()->setText(QuillonCodeWriter::statementsFor(*m_qlnxDemo));
}

// "A\nB" becomes "A\r\nB". A trailing newline gives a trailing "\r\n", and an empty box gives an
// empty caption: splitting "" yields one empty part, and joining it yields "".
QString frmGeneral::captionText() const
{
    // The text box breaks lines with LF; the caption shows them as CR LF.
    return m_txtField->toPlainText().split(QLatin1Char('\n')).join(QStringLiteral("\r\n"));
}
