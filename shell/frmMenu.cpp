// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "frmMenu.h"

#include "ErrorBoundary.h"
#include "Quillon.h"
#include "SharedFont.h"
#include "TitledFrame.h"
#include "WindowConventions.h"
#include "frmColors.h"
#include "frmDropDown.h"
#include "frmEffects.h"
#include "frmGeneral.h"
#include "frmOLEDragAndDrop.h"
#include "frmPictures.h"
#include "pucLogoPane.h"

#include <QLabel>
#include <QPointer>

using QuillonCtl::Quillon;
using WindowConventions::place;

namespace {

// One entry of the demonstration list. The button field is both the slot in m_cmdDemo and the
// value cmdDemo_Click switches on. Caption and picture go to createButton, where picture names a
// file under :/buttons/. Description is the text of the label beside the button, and
// labelWidthTwips is the width that label is given when placed.
struct DemoRow
{
    // The numbers used are 1 to 5 and 7, leaving 0 and 6 for Exit and About in
    // createCommandButtons, so each of the eight slots of m_cmdDemo is filled exactly once.
    int button;
    const char *caption;
    const char *picture;
    const char *description;
    // Every row uses 2490 except Effects, which uses 2505.
    int labelWidthTwips;
};

// The six demonstrations, top to bottom, with their buttons in cmdDemo.
constexpr DemoRow DemoRows[6] = {
    {1, "&General", "general", "A generalised look at the features supported by Quillon", 2490},
    {2, "&Colors", "colors", "Need to use non-standard colors? It's easy, as this demo shows!", 2490},
    {3, "&Pictures", "pictures", "Several different picture properties allow custom looks", 2490},
    {4, "&Effects", "effects", "Miscellaneous tips for creating hover or hyperlink effects", 2505},
    {5, "&Drag and Drop", "dragdrop", "Quillon now supports OLE Drag and Drop!", 2490},
    {7, "D&rop Downs", "dropdowns", "Your buttons can act as drop downs with the change of a value", 2490},
};

} // namespace

// Builds the whole window in the constructor. The logo pane goes down the left edge, then come the
// header, the demonstration list and the command buttons, and last the window is centred.
frmMenu::frmMenu(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::WindowSystemMenuHint)
{
    setObjectName(QStringLiteral("frmMenu"));
    setWindowTitle(QStringLiteral("Quillon 5 Demonstration Program"));
    setWindowIcon(WindowConventions::windowIcon());
    setFont(WindowConventions::tahoma());
    // The size is given in the same units as the place calls and converted by px. The logo pane
    // placed below uses the full height, 6540.
    setFixedSize(WindowConventions::px(6360), WindowConventions::px(6540));

    m_logoPane = new pucLogoPane(this);
    // The pane covers x from 0 to 1545, and every other widget starts at 1710 to its right.
    place(m_logoPane, 0, 0, 1545, 6540);
    m_logoPane->setAlign(pucLogoPane::Left);
    m_logoPane->setPicture(::Picture::fromResource(QStringLiteral(":/art/logo_tall.png"), ::Picture::Kind::Gif));

    // Widgets are created in tab order, so the focus chain is the tab order.
    createHeader();
    createDemoList();
    // About and Exit are created after the whole list, so they come last in the focus chain, About
    // before Exit.
    createCommandButtons();

    WindowConventions::centreOnScreen(this);
}

frmMenu::~frmMenu() = default;

void frmMenu::createHeader()
{
    auto *welcome = new QLabel(
        QStringLiteral("Welcome to the demonstration program for Quillon version 5, an extended button control."),
        this);
    welcome->setObjectName(QStringLiteral("lblHdr0"));
    welcome->setFont(WindowConventions::tahoma(true));
    welcome->setWordWrap(true);
    welcome->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    place(welcome, 1710, 135, 4470, 585);
    WindowConventions::sizeLabelToText(welcome);

    auto *select = new QLabel(QStringLiteral("Please select a demonstration from the list below:"), this);
    select->setObjectName(QStringLiteral("lblHdr1"));
    select->setFont(WindowConventions::msSansSerif());
    place(select, 1710, 855, 3570, 195);
    WindowConventions::sizeLabelToText(select);

    // Index 0 is the bold welcome line and 1 is the prompt, matching the object names lblHdr0 and
    // lblHdr1 and the lblHdr accessor.
    m_lblHdr = {welcome, select};
}

// The buttons and labels here are children of m_frame, so the coordinates given to place are
// within the frame, not the window.
void frmMenu::createDemoList()
{
    // Only the title is bold, as in the demonstration windows: the buttons
    // inside draw their captions as About and Exit do.
    m_frame = new TitledFrame(QStringLiteral("Available Demonstrations:"), this);
    m_frame->setObjectName(QStringLiteral("Frame1"));
    place(m_frame, 1710, 1260, 4500, 4155);

    for (int k = 0; k < 6; ++k) {
        const DemoRow &row = DemoRows[k];
        // Rows are 585 apart from 540. For example, k = 5 gives a top of 540 + 2925 = 3465, and
        // the 390-high button then ends at 3855, inside the frame's height of 4155.
        const int top = 540 + 585 * k;
        Quillon *button = createButton(m_frame, row.button, QString::fromUtf8(row.caption),
                                       QString::fromUtf8(row.picture));
        place(button, 270, top, 1500, 390);
        // Only the Drop Downs button gets this mask colour, the same one About is given.
        if (row.button == 7)
            button->setMaskColor(OleColor::ButtonFace);

        auto *label = new QLabel(QString::fromUtf8(row.description), m_frame);
        // The label names follow k, not the button number, so the Drop Downs label is lblDemo5
        // while its button is cmdDemo7.
        label->setObjectName(QStringLiteral("lblDemo%1").arg(k));
        label->setFont(WindowConventions::tahoma());
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        place(label, 1890, top, row.labelWidthTwips, 390);
        WindowConventions::sizeLabelToText(label);
        m_lblDemo[k] = label;
    }
}

void frmMenu::createCommandButtons()
{
    Quillon *about = createButton(this, 6, QStringLiteral("&About..."), QStringLiteral("about"));
    about->setMaskColor(OleColor::ButtonFace);
    place(about, 3150, 5625, 1500, 390);

    Quillon *exit = createButton(this, 0, QStringLiteral("E&xit"), QStringLiteral("exit"));
    place(exit, 4680, 5625, 1500, 390);
}

// Gives every button the same font, caption offset, picture alignment and drop-down arrow, and
// names it cmdDemo plus its index. Index must lie in 0..7, since it indexes the eight-slot
// m_cmdDemo.
Quillon *frmMenu::createButton(QWidget *parent, int index, const QString &caption, const QString &pictureName)
{
    auto *button = new Quillon(parent);
    button->setObjectName(QStringLiteral("cmdDemo%1").arg(index));
    button->setSharedFont(SharedFont::create(QStringLiteral("Tahoma"), 8.25));
    button->setCaption(caption);
    button->setCaptionOffsetX(8);
    button->setPictureAlignment(Quillon::qlxaxCenterLeft);
    button->setPicture(::Picture::fromResource(QStringLiteral(":/buttons/%1.png").arg(pictureName)));
    button->setDropDownPicture(
        ::Picture::fromResource(QStringLiteral(":/art/dropdown_arrow.png"), ::Picture::Kind::Bitmap));
    // The index is captured by value, so each button passes its own number to the one shared
    // handler.
    connect(button, &Quillon::Click, this, [this, index] { cmdDemo_Click(index); });
    m_cmdDemo[index] = button;
    return button;
}

// The work runs inside ErrorBoundary::guard, so an error raised by a demonstration window or by
// AboutBox is reported there and does not leave the Click signal. Indices outside the cases listed
// do nothing.
void frmMenu::cmdDemo_Click(int index)
{
    ErrorBoundary::guard([&] {
        switch (index) {
        case 0:
            close();
            break;
        case 6:
            // The About box is taken from button 6 itself.
            m_cmdDemo[6]->AboutBox();
            break;
        case 1:
        case 2:
        case 3:
        case 4:
        case 5:
        case 7:
            openDemonstration(index);
            break;
        default:
            break;
        }
    });
}

// Maps each list index to its window type. This is the same set of indices that cmdDemo_Click
// sends here, and each call blocks in exec until that window closes.
void frmMenu::openDemonstration(int index)
{
    switch (index) {
    case 1:
        runModally<frmGeneral>();
        break;
    case 2:
        runModally<frmColors>();
        break;
    case 3:
        runModally<frmPictures>();
        break;
    case 4:
        runModally<frmEffects>();
        break;
    case 5:
        runModally<frmOLEDragAndDrop>();
        break;
    case 7:
        runModally<frmDropDown>();
        break;
    default:
        break;
    }
}

// Focus is moved to the first widget in tab order only on the first show, so showing the window
// again leaves focus where the user left it.
void frmMenu::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_shownOnce) {
        m_shownOnce = true;
        WindowConventions::focusFirstInTabOrder(this);
    }
}
