// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#pragma once

#include "DemoWindow.h"

#include <array>

class QMenu;
class QAction;
class QTimer;

/// The Drop-down demonstration: the demonstration button `qlnxDemo` in the
/// drop-down style, with editors for its border style, drop-down style,
/// the size of its drop-down part and the picture on that part. A press on
/// the drop-down part raises DropDownClick, whose handler hands the button
/// the popup menu `mnuPopup` to show; Click and DropDownClick are logged
/// in `evlDrop`.
///
/// The window has no focus handlers: the timer `tmrUpdateTip` looks at the
/// active control four times a second and shows its Tag in `tipDesc`
/// whenever a different control has become active. Controls are told apart
/// by their window handle, read by the member name "hWnd"; a control
/// without one (the event log, the text tips) leaves the tip as it was.
class frmDropDown : public DemoWindow
{
    Q_OBJECT
public:
    explicit frmDropDown(QWidget *parent = nullptr);
    ~frmDropDown() override;

    /// How often the tip looks at the active control, in milliseconds.
    static constexpr int TipUpdateInterval = 250;

    QuillonCtl::Quillon *qlnxDemo() const { return m_qlnxDemo; }
    pucEventList *evlDrop() const { return m_evlDrop; }
    pucTextTip *pucSimpleTip1() const { return m_pucSimpleTip1; }
    pucTextTip *tipDesc() const { return m_tipDesc; }
    QComboBox *cboBorderStyle() const { return m_cboBorderStyle; }
    QComboBox *cboDropDownStyle() const { return m_cboDropDownStyle; }
    QLineEdit *txtSize() const { return m_txtSize; }
    /// cmdPicture(0) "Change..." and cmdPicture(1) "&Default".
    QPushButton *cmdPicture(int index) const { return m_cmdPicture.at(index); }
    /// lblHdr(0) .. lblHdr(3).
    QLabel *lblHdr(int index) const { return m_lblHdr.at(index); }
    QTimer *tmrUpdateTip() const { return m_tmrUpdateTip; }
    QMenu *mnuPopup() const { return m_mnuPopup; }
    /// The items of the popup menu, mnuPopupItem(0) .. mnuPopupItem(8).
    QList<QAction *> mnuPopupItems() const;

private:
    // The form, created in tab order.
    void createEditors();
    void createDemonstrationControls();
    void createPopupMenu();
    void linkLabels();
    void connectHandlers();

    void Form_Load();
    void tmrUpdateTip_Timer();

    void cboBorderStyle_Click();
    void cboDropDownStyle_Click();
    void txtSize_Change();
    void cmdPicture_Click(int Index);
    void browseForDropDownPicture();

    void qlnxDemo_Click();
    void qlnxDemo_DropDownClick(QMenu *&Menu);
    void evlDrop_ExitClicked();

    /// Gives one of Qt's editors a window handle, as every windowed
    /// control has one, so that the tip can tell it apart.
    static void giveWindowHandle(QWidget *control);

    QuillonCtl::Quillon *m_qlnxDemo = nullptr;
    pucEventList *m_evlDrop = nullptr;
    pucTextTip *m_pucSimpleTip1 = nullptr;
    pucTextTip *m_tipDesc = nullptr;
    std::array<QLabel *, 4> m_lblHdr{};
    QComboBox *m_cboBorderStyle = nullptr;
    QComboBox *m_cboDropDownStyle = nullptr;
    QLineEdit *m_txtSize = nullptr;
    std::array<QPushButton *, 2> m_cmdPicture{};
    QTimer *m_tmrUpdateTip = nullptr;
    QMenu *m_mnuPopup = nullptr;

    /// Window handle of the control whose Tag the tip showed last; 0 until
    /// the first one. Never reset while the window lives.
    qint32 m_lastHandle = 0;
};
