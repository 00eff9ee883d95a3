// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "frmEffects.h"

#include "OleColor.h"
#include "Picture.h"
#include "Quillon.h"
#include "SharedFont.h"
#include "pucTextTip.h"

#include <QGroupBox>
#include <QRadioButton>

using QuillonCtl::Quillon;

namespace {

/// The caption colour of a hyperlink: light blue of the 16-colour palette.
constexpr int HyperlinkPaletteIndex = 9;

/// The border each option button gives the demonstration button at once.
constexpr std::array<Quillon::BorderStyleConstants, 3> ModeBorders = {
    Quillon::qlxbyStandard, // hyperlink captions
    Quillon::qlxbyNone,     // hover buttons: the border appears on entry
    Quillon::qlxbySingle,   // more hover buttons
};

} // namespace

frmEffects::frmEffects(QWidget *parent)
    : DemoWindow(QStringLiteral("frmEffects"), QStringLiteral("Effects Demonstration"), 6180, 4350, parent)
{
    // Controls are created in tab order, so the focus chain is the tab order.
    createOptionFrame();
    createButtons();
    createTextTip();
    connectHandlers();
    Form_Load();
}

frmEffects::~frmEffects()
{
    releaseControls();
}

void frmEffects::createOptionFrame()
{
    QGroupBox *frame =
        addFrame(this, QStringLiteral("Frame1"), QStringLiteral("Demonstrate..."), {135, 2070, 3615, 1635});
    const std::array<const char *, 3> captions = {"Hyperlink Captions", "Hover Buttons", "More Hover Buttons"};
    for (int index = 0; index < int(m_optDemo.size()); ++index) {
        // optDemo(0) is selected from the start, before any handler is
        // connected: opening the window runs no Click.
        m_optDemo[index] = addOptionButton(frame, QStringLiteral("optDemo%1").arg(index),
                                           QString::fromLatin1(captions[index]), index == 0,
                                           {360, 405 + 315 * index, 1950, 240});
    }
}

void frmEffects::createButtons()
{
    m_qlnxDemo = addDemoButton(this, QStringLiteral("qlnxDemo"), {3870, 2160, 2175, 1545});
    m_qlnxDemo->setCaption(QStringLiteral("Demo"));
    m_qlnxDemo->setOleDropMode(Quillon::qlxOLEDropManual);
    m_qlnxDemo->setPictureAlignment(Quillon::qlxaxCenterLeft);

    m_cmdClose = addDemoButton(this, QStringLiteral("cmdClose"), {4905, 3825, 1140, 375});
    m_cmdClose->setCaption(QStringLiteral("C&lose"));
    m_cmdClose->setCaptionOffsetX(8);
    m_cmdClose->setPictureAlignment(Quillon::qlxaxCenterLeft);
    m_cmdClose->setPicture(::Picture::fromResource(QStringLiteral(":/buttons/close.png"), ::Picture::Kind::Icon));
    setTag(m_cmdClose, QStringLiteral("Close this demonstration window"));
}

void frmEffects::createTextTip()
{
    m_pucSimpleTip1 = addTextTip(
        QStringLiteral("pucSimpleTip1"),
        QStringLiteral("By making use of the MouseEnter and MouseExit events, you can add hover effects not "
                       "directly supported by the Quillon control. For example, you could do hyperlink captions "
                       "or flat buttons as show below. The only real limit is your imagination!"),
        {135, 945, 5910, 1005});
}

void frmEffects::connectHandlers()
{
    // clicked, not toggled: the arrow keys click the next option button,
    // and checking optDemo(0) at creation clicks nothing.
    for (int index = 0; index < int(m_optDemo.size()); ++index)
        onClick(m_optDemo[index], [this, index] { optDemo_Click(index); });
    on(m_qlnxDemo, &Quillon::MouseEnter, [this] { qlnxDemo_MouseEnter(); });
    on(m_qlnxDemo, &Quillon::MouseExit, [this] { qlnxDemo_MouseExit(); });
    onClick(m_cmdClose, [this] { cmdClose_Click(); });
}

void frmEffects::Form_Load()
{
    // A carriage return alone breaks the caption into three lines.
    m_qlnxDemo->setCaption(QStringLiteral("Quillon\rDemonstration\rControl"));
}

void frmEffects::optDemo_Click(int Index)
{
    m_effectMode = qint16(Index);
    m_qlnxDemo->setBackColor(OleColor::ButtonFace);
    m_qlnxDemo->setBorderStyle(ModeBorders.at(size_t(Index)));
}

void frmEffects::qlnxDemo_MouseEnter()
{
    switch (m_effectMode) {
    case 0:
        m_qlnxDemo->setForeColor(OleColor::classicPalette(HyperlinkPaletteIndex));
        // Through the button's own font object, which the button follows.
        m_qlnxDemo->sharedFont()->setUnderline(true);
        break;
    case 1:
        m_qlnxDemo->setBorderStyle(Quillon::qlxbyLight);
        break;
    case 2:
        m_qlnxDemo->setBackColor(OleColor::Highlight);
        // A transparent button shows the window behind it, not the
        // highlight, so its caption keeps the button-text colour.
        m_qlnxDemo->setForeColor(m_qlnxDemo->isTransparent() ? OleColor::ButtonText : OleColor::HighlightText);
        break;
    default:
        break;
    }
}

void frmEffects::qlnxDemo_MouseExit()
{
    switch (m_effectMode) {
    case 0:
        m_qlnxDemo->setForeColor(OleColor::ButtonText);
        m_qlnxDemo->sharedFont()->setUnderline(false);
        break;
    case 1:
        m_qlnxDemo->setBorderStyle(Quillon::qlxbyNone);
        break;
    case 2:
        m_qlnxDemo->setBackColor(OleColor::ButtonFace);
        m_qlnxDemo->setForeColor(OleColor::ButtonText);
        break;
    default:
        break;
    }
}

void frmEffects::cmdClose_Click()
{
    close();
}
