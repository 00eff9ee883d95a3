// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#pragma once

#include "DemoWindow.h"

namespace QuillonCtl {
class DataObject;
}

/// The OLE drag and drop demonstration. The demonstration button
/// `qlnxDemo` is a drag source ("Start Drag" starts a drag from it that
/// carries a fixed text, with the effects the two check boxes allow) and,
/// while its OLEDropMode is manual, a drop target. The text box `txtDrop`
/// drags its selected text and takes dropped text by itself, so the user
/// has something to drop onto and to drag from. Every OLE event of the
/// button is written to the log `evlOLE`, with "{DATA}" standing in for
/// the data object.
class frmOLEDragAndDrop : public DemoWindow
{
    Q_OBJECT
public:
    explicit frmOLEDragAndDrop(QWidget *parent = nullptr);
    ~frmOLEDragAndDrop() override;

    QuillonCtl::Quillon *qlnxDemo() const { return m_qlnxDemo; }
    QLabel *lblHdr() const { return m_lblHdr; }
    QComboBox *cboOLEDropMode() const { return m_cboOLEDropMode; }
    QGroupBox *Frame1() const { return m_Frame1; }
    QCheckBox *chkCopy() const { return m_chkCopy; }
    QCheckBox *chkMove() const { return m_chkMove; }
    QPushButton *cmdDrag() const { return m_cmdDrag; }
    pucEventList *evlOLE() const { return m_evlOLE; }
    QPlainTextEdit *txtDrop() const { return m_txtDrop; }
    pucTextTip *pucSimpleTip1() const { return m_pucSimpleTip1; }

private:
    // The form, created in tab order.
    void createEditors();
    void createDemonstrationControls();
    /// txtDrop: a multi-line text box that drags its selection.
    QPlainTextEdit *createDropTextBox(Twips at);
    void connectHandlers();
    void connectDemonstrationEvents();

    void Form_Load();

    void cboOLEDropMode_Click();
    void cmdDrag_Click();
    void evlOLE_ExitClicked();

    // Events of qlnxDemo, each written to the log.
    void qlnxDemo_OLEStartDrag(QuillonCtl::DataObject *Data, qint32 &AllowedEffects);
    void qlnxDemo_OLESetData(QuillonCtl::DataObject *Data, qint16 &DataFormat);
    void qlnxDemo_OLEGiveFeedback(qint32 &Effect, bool &DefaultCursors);
    void qlnxDemo_OLEDragOver(QuillonCtl::DataObject *Data, qint32 &Effect, qint16 &Button, qint16 &Shift, float &X,
                              float &Y, qint16 &State);
    void qlnxDemo_OLEDragDrop(QuillonCtl::DataObject *Data, qint32 &Effect, qint16 &Button, qint16 &Shift, float &X,
                              float &Y);
    void qlnxDemo_OLECompleteDrag(qint32 &Effect);

    QLabel *m_lblHdr = nullptr;
    QComboBox *m_cboOLEDropMode = nullptr;
    QGroupBox *m_Frame1 = nullptr;
    QCheckBox *m_chkCopy = nullptr;
    QCheckBox *m_chkMove = nullptr;
    QPushButton *m_cmdDrag = nullptr;
    QuillonCtl::Quillon *m_qlnxDemo = nullptr;
    pucEventList *m_evlOLE = nullptr;
    QPlainTextEdit *m_txtDrop = nullptr;
    pucTextTip *m_pucSimpleTip1 = nullptr;
};
