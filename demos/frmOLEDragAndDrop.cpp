// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "frmOLEDragAndDrop.h"

#include "DataObject.h"
#include "DragDropTextBox.h"
#include "EnumEntries.h"
#include "ErrorBoundary.h"
#include "NumberText.h"
#include "Quillon.h"
#include "WindowConventions.h"
#include "pucEventList.h"
#include "pucTextTip.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

using QuillonCtl::DataObject;
using QuillonCtl::Quillon;

namespace {

/// What a drag from the demonstration button carries.
const QString DragText = QStringLiteral("Veltor Quillon Control 5");

/// Stands in the log for a data object: the log shows that the event
/// passed one, never what it holds.
const QString DataPlaceholder = QStringLiteral("{DATA}");

} // namespace

// Creation comes first, then the handler connections, and Form_Load runs last. Form_Load's
// selection fires the list's Click handler, so that handler must already be connected for the
// button to get the value back.
frmOLEDragAndDrop::frmOLEDragAndDrop(QWidget *parent)
    : DemoWindow(QStringLiteral("frmOLEDragAndDrop"), QStringLiteral("OLE Drag and Drop Demonstration"), 6180, 6090,
                 parent)
{
    // Controls are created in tab order, so the focus chain is the tab order.
    createEditors();
    createDemonstrationControls();
    connectHandlers();
    // The demonstration events are connected before Form_Load, so they are already in place when
    // the button's OLEDropMode is written back during loading.
    connectDemonstrationEvents();
    Form_Load();
}

frmOLEDragAndDrop::~frmOLEDragAndDrop()
{
    releaseControls();
}

void frmOLEDragAndDrop::createEditors()
{
    m_lblHdr = addLabel(this, QStringLiteral("lblHdr"), QStringLiteral("OLEDropMode:"), {135, 1845, 1080, 195});
    // cboOLEDropMode_Click turns the list's current index straight into an OLEDropConstants value,
    // so the entries must stand in the order of the constants' values.
    m_cboOLEDropMode = addList(this, QStringLiteral("cboOLEDropMode"), EnumEntries::of<Quillon::OLEDropConstants>(),
                               {135, 2070, 2265, 315});
    linkLabel(m_lblHdr, m_cboOLEDropMode);
    m_Frame1 =
        addFrame(this, QStringLiteral("Frame1"), QStringLiteral("Allowed Drag Effects:"), {135, 2520, 2220, 1095});
    // Copy and Move both start checked, so a drag started before the user touches them allows both
    // effects.
    m_chkCopy = addCheckBox(m_Frame1, QStringLiteral("chkCopy"), QStringLiteral("Copy"), true, {270, 315, 1140, 285});
    m_chkMove = addCheckBox(m_Frame1, QStringLiteral("chkMove"), QStringLiteral("Move"), true, {270, 630, 1140, 285});
    m_cmdDrag = addPushButton(this, QStringLiteral("cmdDrag"), QStringLiteral("Start Drag"), {2475, 3285, 1140, 330});
}

void frmOLEDragAndDrop::createDemonstrationControls()
{
    m_qlnxDemo = addDemoButton(this, QStringLiteral("qlnxDemo"), {3870, 1935, 2175, 1725});
    m_qlnxDemo->setCaption(QStringLiteral("Drop Target"));
    m_qlnxDemo->setPictureAlignment(Quillon::qlxaxCenterLeft);

    m_evlOLE = addEventList(QStringLiteral("evlOLE"), {135, 3735, 4065, 2175});
    // The log's exit control is shown here; its click reaches evlOLE_ExitClicked, which closes the
    // window.
    m_evlOLE->setExitVisible(true);

    // A plain-text box: it drags its selection and takes dropped text by
    // itself, and offers nothing but plain text to a drop target.
    m_txtDrop = createDropTextBox({4365, 3960, 1680, 1950});
    m_txtDrop->setAccessibleName(QStringLiteral("Text to drag and drop"));
    m_txtDrop->verticalScrollBar()->setAccessibleName(QStringLiteral("Scroll the text to drag and drop"));
    // The text ends with CR LF, so a drop typed or placed after it starts on a new line.
    m_txtDrop->setPlainText(
        QStringLiteral("Click the \"Start Drag\" button, and move the cursor onto this TextBox and click it.\r\n"));

    m_pucSimpleTip1 =
        addTextTip(QStringLiteral("pucSimpleTip1"),
                   QStringLiteral("Previous versions of Veltor's ActiveX Components supported only the basic Drag "
                                  "and Drop events. Now though, all new components come with complete OLE Drag and "
                                  "Drop functionality!"),
                   {135, 945, 5910, 780});
}

// The box is built as a DragDropTextBox but handed back as a plain QPlainTextEdit. Tab moves focus
// instead of inserting a tab, so the tab order set by the creation order still holds. Lines wrap
// at the widget's width, which is why the horizontal scroll bar is switched off for good.
QPlainTextEdit *frmOLEDragAndDrop::createDropTextBox(Twips at)
{
    // Set up as every multi-line text box of the program is.
    auto *textBox = new DragDropTextBox(this);
    textBox->setObjectName(QStringLiteral("txtDrop"));
    textBox->setFont(WindowConventions::tahoma());
    textBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    textBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    textBox->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    textBox->setTabChangesFocus(true);
    WindowConventions::place(textBox, at.left, at.top, at.width, at.height);
    return textBox;
}

void frmOLEDragAndDrop::connectHandlers()
{
    onClick(m_cboOLEDropMode, [this] { cboOLEDropMode_Click(); });
    onClick(m_cmdDrag, [this] { cmdDrag_Click(); });
    on(m_evlOLE, &pucEventList::ExitClicked, [this] { evlOLE_ExitClicked(); });
}

// Each lambda hands the signal's reference parameters on unchanged through [&]. A handler that
// writes one, as qlnxDemo_OLEStartDrag does with AllowedEffects, therefore writes the value the
// control passed in.
void frmOLEDragAndDrop::connectDemonstrationEvents()
{
    // The events pass their parameters by reference; each handler gets
    // them as they are, inside the error boundary.
    connect(m_qlnxDemo, &Quillon::OLEStartDrag, this, [this](DataObject *Data, qint32 &AllowedEffects) {
        ErrorBoundary::guard([&] { qlnxDemo_OLEStartDrag(Data, AllowedEffects); });
    });
    connect(m_qlnxDemo, &Quillon::OLESetData, this, [this](DataObject *Data, qint16 &DataFormat) {
        ErrorBoundary::guard([&] { qlnxDemo_OLESetData(Data, DataFormat); });
    });
    connect(m_qlnxDemo, &Quillon::OLEGiveFeedback, this, [this](qint32 &Effect, bool &DefaultCursors) {
        ErrorBoundary::guard([&] { qlnxDemo_OLEGiveFeedback(Effect, DefaultCursors); });
    });
    connect(m_qlnxDemo, &Quillon::OLEDragOver, this,
            [this](DataObject *Data, qint32 &Effect, qint16 &Button, qint16 &Shift, float &X, float &Y,
                   qint16 &State) {
                ErrorBoundary::guard([&] { qlnxDemo_OLEDragOver(Data, Effect, Button, Shift, X, Y, State); });
            });
    connect(m_qlnxDemo, &Quillon::OLEDragDrop, this,
            [this](DataObject *Data, qint32 &Effect, qint16 &Button, qint16 &Shift, float &X, float &Y) {
                ErrorBoundary::guard([&] { qlnxDemo_OLEDragDrop(Data, Effect, Button, Shift, X, Y); });
            });
    connect(m_qlnxDemo, &Quillon::OLECompleteDrag, this, [this](qint32 &Effect) {
        ErrorBoundary::guard([&] { qlnxDemo_OLECompleteDrag(Effect); });
    });
}

void frmOLEDragAndDrop::Form_Load()
{
    // Selecting the entry runs the list's Click handler, which writes the
    // same value back to the button.
    selectEntry(m_cboOLEDropMode, NumberText::toInt16(NumberText::toInt32(m_qlnxDemo->oleDropMode())));
}

void frmOLEDragAndDrop::cboOLEDropMode_Click()
{
    // With no entry selected, currentIndex is -1, and that -1 is what gets converted here.
    m_qlnxDemo->setOleDropMode(Quillon::OLEDropConstants(NumberText::toInt16(m_cboOLEDropMode->currentIndex())));
}

void frmOLEDragAndDrop::cmdDrag_Click()
{
    // Starting the drag makes the control raise OLEStartDrag, where the data and the allowed
    // effects are filled in.
    m_qlnxDemo->OLEDrag();
}

void frmOLEDragAndDrop::evlOLE_ExitClicked()
{
    close();
}

void frmOLEDragAndDrop::qlnxDemo_OLEStartDrag(DataObject *Data, qint32 &AllowedEffects)
{
    // The fixed DragText is stored in the text format, so a plain-text target such as txtDrop can
    // take it.
    Data->SetData(DragText, DataObject::vbCFText);
    // The effects are ORed into whatever AllowedEffects already holds. With both boxes checked it
    // gains EffectCopy | EffectMove; with neither checked it keeps the value the control passed
    // in.
    if (m_chkCopy->isChecked())
        AllowedEffects |= Quillon::EffectCopy;
    if (m_chkMove->isChecked())
        AllowedEffects |= Quillon::EffectMove;
    // The entry is logged after the effects are added, so the log shows the value that goes back
    // to the control.
    m_evlOLE->Add(QStringLiteral("OLEStartDrag"), DataPlaceholder, AllowedEffects);
}

void frmOLEDragAndDrop::qlnxDemo_OLESetData(DataObject *, qint16 &DataFormat)
{
    // The data object goes unused; only the format number and the placeholder are logged.
    m_evlOLE->Add(QStringLiteral("OLESetData"), DataPlaceholder, DataFormat);
}

void frmOLEDragAndDrop::qlnxDemo_OLEGiveFeedback(qint32 &Effect, bool &DefaultCursors)
{
    // OLEGiveFeedback passes no data object, so its entry has no placeholder.
    m_evlOLE->Add(QStringLiteral("OLEGiveFeedback"), Effect, DefaultCursors);
}

void frmOLEDragAndDrop::qlnxDemo_OLEDragOver(DataObject *, qint32 &Effect, qint16 &Button, qint16 &Shift, float &X,
                                             float &Y, qint16 &State)
{
    // State is logged as the control passed it, together with the pointer position and the button
    // and shift state.
    m_evlOLE->Add(QStringLiteral("OLEDragOver"), DataPlaceholder, Effect, Button, Shift, X, Y, State);
}

void frmOLEDragAndDrop::qlnxDemo_OLEDragDrop(DataObject *, qint32 &Effect, qint16 &Button, qint16 &Shift, float &X,
                                             float &Y)
{
    m_evlOLE->Add(QStringLiteral("OLEDragDrop"), DataPlaceholder, Effect, Button, Shift, X, Y);
}

void frmOLEDragAndDrop::qlnxDemo_OLECompleteDrag(qint32 &Effect)
{
    m_evlOLE->Add(QStringLiteral("OLECompleteDrag"), Effect);
}
