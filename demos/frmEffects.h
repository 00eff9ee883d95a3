// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#pragma once

#include "DemoWindow.h"

#include <array>

/// The Effects demonstration: hover effects made with nothing but the
/// demonstration button's MouseEnter and MouseExit events. Three option
/// buttons choose the effect: a hyperlink-like caption (light blue and
/// underlined while the pointer is over the button), a border shown only
/// while the pointer is over it, and a highlight of the whole button.
///
/// The effect mode changes only when an option button is clicked (by the
/// mouse or by the arrow keys); the enter and exit handlers look at the
/// mode when they run. Changing the mode while the pointer rests on the
/// button therefore leaves the entered mode's changes in place until the
/// pointer leaves and comes back: the exit of the new mode undoes only
/// what its own enter would have done.
class frmEffects : public DemoWindow
{
    Q_OBJECT
public:
    explicit frmEffects(QWidget *parent = nullptr);
    ~frmEffects() override;

    /// 0 hyperlink captions, 1 hover buttons, 2 more hover buttons.
    qint16 effectMode() const { return m_effectMode; }

    QuillonCtl::Quillon *qlnxDemo() const { return m_qlnxDemo; }
    QuillonCtl::Quillon *cmdClose() const { return m_cmdClose; }
    /// optDemo(0) .. optDemo(2).
    QRadioButton *optDemo(int index) const { return m_optDemo.at(index); }
    pucTextTip *pucSimpleTip1() const { return m_pucSimpleTip1; }

private:
    // The form, created in tab order.
    void createOptionFrame();
    void createButtons();
    void createTextTip();
    void connectHandlers();

    void Form_Load();

    void optDemo_Click(int Index);
    void qlnxDemo_MouseEnter();
    void qlnxDemo_MouseExit();
    void cmdClose_Click();

    qint16 m_effectMode = 0;

    std::array<QRadioButton *, 3> m_optDemo{};
    QuillonCtl::Quillon *m_qlnxDemo = nullptr;
    QuillonCtl::Quillon *m_cmdClose = nullptr;
    pucTextTip *m_pucSimpleTip1 = nullptr;
};
