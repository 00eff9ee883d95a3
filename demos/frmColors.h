// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#pragma once

#include "DemoWindow.h"
#include "OleColor.h"

#include <array>

/// The Colours demonstration: one colour button per colour property of the
/// control, and three demonstration buttons `qlnxDemo(0)` to `qlnxDemo(2)`
/// that differ only in their border style (Standard, Single, Ellipse). A
/// colour picked on `btnColor(i)` goes at once to the property of row i on
/// all three. The tip `tipColor` shows the help text (Tag) of the colour
/// button, demonstration button or Close button that has the focus.
///
/// Loading puts the same three-line caption on the three buttons and reads
/// the nine colours from `qlnxDemo(0)` into the colour buttons; setting a
/// colour button's colour raises no Change, so nothing is written back.
class frmColors : public DemoWindow
{
    Q_OBJECT
public:
    /// The rows of the window, top to bottom: one colour property each.
    static constexpr int RowCount = 9;
    /// The number of demonstration buttons.
    static constexpr int DemoCount = 3;

    explicit frmColors(QWidget *parent = nullptr);
    ~frmColors() override;

    /// The colour property that row `index` edits, as the control names it.
    static QString rowProperty(int index);

    /// qlnxDemo(0) .. qlnxDemo(2).
    QuillonCtl::Quillon *qlnxDemo(int index) const { return m_qlnxDemo.at(index); }
    /// btnColor(0) .. btnColor(8).
    pucColorButton *btnColor(int index) const { return m_btnColor.at(index); }
    /// lblHdr(0) .. lblHdr(8).
    QLabel *lblHdr(int index) const { return m_lblHdr.at(index); }
    QuillonCtl::Quillon *cmdClose() const { return m_cmdClose; }
    pucTextTip *pucSimpleTip1() const { return m_pucSimpleTip1; }
    pucTextTip *tipColor() const { return m_tipColor; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    // The form, created in tab order.
    void createColorFrame();
    void createDemonstrationButtons();
    void createCloseButton();
    void createTips();
    void connectHandlers();

    void Form_Load();

    void btnColor_Change(int Index, OleColor::Value &NewColor);
    void btnColor_GotFocus(int Index);
    void qlnxDemo_GotFocus(int Index);
    void cmdClose_GotFocus();
    void cmdClose_Click();

    /// Writes the Tag of the control that has the window's focus into the
    /// tip, when that control is one whose Tag the tip shows.
    void showTagOfFocusedControl();

    std::array<QLabel *, RowCount> m_lblHdr{};
    std::array<pucColorButton *, RowCount> m_btnColor{};
    std::array<QuillonCtl::Quillon *, DemoCount> m_qlnxDemo{};
    QuillonCtl::Quillon *m_cmdClose = nullptr;
    pucTextTip *m_pucSimpleTip1 = nullptr;
    pucTextTip *m_tipColor = nullptr;
    bool m_tipShownOnce = false;
};
