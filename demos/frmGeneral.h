// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#pragma once

#include "DemoWindow.h"

#include <QList>
#include <QVariant>

#include <array>

/// The General demonstration: editors in four frames change the general,
/// caption, picture-placement and event properties of the demonstration
/// button `qlnxDemo` while the user watches, and an event log lists every
/// event it raises with its parameters. Below the button, `btnGroup(0)` to
/// `btnGroup(3)` behave as one set of option buttons.
///
/// Almost every editor applies its value by name to every instance of the
/// control on the window (SetProperty), so the grouped instances take the
/// same look as `qlnxDemo`; the caption and the Checked state go to
/// `qlnxDemo` alone. Loading reads `qlnxDemo`'s values into the editors,
/// whose own handlers then apply them to all instances.
class frmGeneral : public DemoWindow
{
    Q_OBJECT
public:
    explicit frmGeneral(QWidget *parent = nullptr);
    ~frmGeneral() override;

    /// Sets the properties of all demonstration buttons: `PropertyName`
    /// (matched without regard to case) to `Value` on every instance of the
    /// control on this window. A value that an instance rejects raises the
    /// control's RuntimeError to the caller; as every instance takes the
    /// same values, the first one rejects it and none has changed.
    void SetProperty(const QString &PropertyName, const QVariant &Value);

    /// Puts on the clipboard the C++ that recreates `qlnxDemo` as it
    /// stands (Ctrl+Shift+C).
    void copyButtonAsCode();

    QuillonCtl::Quillon *qlnxDemo() const { return m_qlnxDemo; }
    /// btnGroup(0) .. btnGroup(3).
    QuillonCtl::Quillon *btnGroup(int index) const { return m_btnGroup.at(index); }
    pucEventList *evlDemo() const { return m_evlDemo; }
    pucTextTip *pucSimpleTip1() const { return m_pucSimpleTip1; }

    QCheckBox *chkEnabled() const { return m_chkEnabled; }
    QComboBox *cboStyle() const { return m_cboStyle; }
    QComboBox *cboBorderStyle() const { return m_cboBorderStyle; }
    QComboBox *cboFocusStyle() const { return m_cboFocusStyle; }
    QCheckBox *chkChecked() const { return m_chkChecked; }
    QCheckBox *chkDefaultHighlight() const { return m_chkDefaultHighlight; }
    QCheckBox *chkActiveBorder() const { return m_chkActiveBorder; }
    QPlainTextEdit *txtField() const { return m_txtField; }
    QComboBox *cboAlignment() const { return m_cboAlignment; }
    /// cboAlignmentEx(0) (CaptionAlignment) and cboAlignmentEx(1) (PictureAlignment).
    QComboBox *cboAlignmentEx(int index) const { return m_cboAlignmentEx.at(index); }
    QCheckBox *chkWordWrap() const { return m_chkWordWrap; }
    QCheckBox *chkFireDblClick() const { return m_chkFireDblClick; }
    QCheckBox *chkFirePushTimer() const { return m_chkFirePushTimer; }
    /// txtNum(0) .. txtNum(5): CaptionOffsetX, CaptionOffsetY, PictureOffsetX,
    /// PictureOffsetY, BorderWidth, PushTimerInterval.
    QLineEdit *txtNum(int index) const { return m_txtNum.at(index); }
    /// lblHdr(0) .. lblHdr(12).
    QLabel *lblHdr(int index) const { return m_lblHdr.at(index); }

private:
    // The form, created in tab order.
    void createGeneralFrame();
    void createCaptionFrame();
    void createPictureFrame();
    void createEventsFrame();
    void createDemonstrationControls();
    /// Names each editor after its own label, not its frame.
    void linkLabels();
    void connectHandlers();

    void Form_Load();

    // Editors.
    void chkEnabled_Click();
    void cboStyle_Click();
    void cboBorderStyle_Click();
    void cboFocusStyle_Click();
    void chkChecked_Click();
    void chkDefaultHighlight_Click();
    void chkActiveBorder_Click();
    void txtField_Change();
    void cboAlignment_Click();
    void cboAlignmentEx_Click(int Index);
    void chkWordWrap_Click();
    void chkFireDblClick_Click();
    void chkFirePushTimer_Click();
    void txtNum_Change(int Index);

    // The grouped instances and the log.
    void btnGroup_Click(int Index);
    void evlDemo_AboutClicked();
    void evlDemo_ExitClicked();

    // Events of qlnxDemo, each written to the log.
    void qlnxDemo_Click();
    void qlnxDemo_DblClick();
    void qlnxDemo_MouseDown(qint16 &Button, qint16 &Shift, float &X, float &Y);
    void qlnxDemo_MouseUp(qint16 &Button, qint16 &Shift, float &X, float &Y);
    void qlnxDemo_KeyDown(qint16 &KeyCode, qint16 &Shift);
    void qlnxDemo_KeyPress(qint16 &KeyAscii);
    void qlnxDemo_KeyUp(qint16 &KeyCode, qint16 &Shift);
    void qlnxDemo_MouseEnter();
    void qlnxDemo_MouseExit();
    void qlnxDemo_PushTimer();
    void qlnxDemo_GotFocus();
    void qlnxDemo_LostFocus();

    /// The caption as the user sees it in txtField, lines joined by CR LF.
    QString captionText() const;

    QuillonCtl::Quillon *m_qlnxDemo = nullptr;
    std::array<QuillonCtl::Quillon *, 4> m_btnGroup{};
    /// Every instance of the control on the window, as SetProperty serves
    /// them; the window's controls are all made by its constructor.
    QList<QuillonCtl::Quillon *> m_instances;
    pucTextTip *m_pucSimpleTip1 = nullptr;
    pucEventList *m_evlDemo = nullptr;
    std::array<QLabel *, 13> m_lblHdr{};

    QCheckBox *m_chkEnabled = nullptr;
    QComboBox *m_cboStyle = nullptr;
    QComboBox *m_cboBorderStyle = nullptr;
    QComboBox *m_cboFocusStyle = nullptr;
    QCheckBox *m_chkChecked = nullptr;
    QCheckBox *m_chkDefaultHighlight = nullptr;
    QCheckBox *m_chkActiveBorder = nullptr;
    QPlainTextEdit *m_txtField = nullptr;
    QComboBox *m_cboAlignment = nullptr;
    std::array<QComboBox *, 2> m_cboAlignmentEx{};
    QCheckBox *m_chkWordWrap = nullptr;
    QCheckBox *m_chkFireDblClick = nullptr;
    QCheckBox *m_chkFirePushTimer = nullptr;
    std::array<QLineEdit *, 6> m_txtNum{};
};
