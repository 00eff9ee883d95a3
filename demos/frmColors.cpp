// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "frmColors.h"

#include "ErrorBoundary.h"
#include "Picture.h"
#include "PropertyAccess.h"
#include "Quillon.h"
#include "pucColorButton.h"
#include "pucTextTip.h"

#include <QGroupBox>
#include <QLabel>

#include <algorithm>

using QuillonCtl::Quillon;

namespace {

/// One row of the colour frame: its label, the property it edits and the
/// help text of its colour button.
struct ColorRow
{
    const char *caption;
    int labelWidthTwips;
    const char *property;
    const char *tag;
};

// The help texts are the product's own wording, spelling included.
constexpr std::array<ColorRow, frmColors::RowCount> ColorRows = {{
    {"AlternateBackColor:", 1440, "AlternateBackColor",
     "The AlternateBackColor is used for buttons with either Ellipse or Single borderstyles. For Single, it is "
     "used as the background for pushed or checked buttons, for Ellipse, it is used for the bounding edge."},
    {"BackColor:", 765, "BackColor",
     "This color is used to draw the background of the button, unless the conditions are met to use "
     "AlternativeBackColor"},
    {"BorderColor:", 915, "BorderColor",
     "When the BorderStyle is set to Single, this color will be used to draw the border"},
    {"ForeColor:", 765, "ForeColor", "This color controls the color of caption text"},
    {"HighlightColor:", 1050, "HighlightColor", "This color is used to draw highlighted lines"},
    {"HighlightDkColor:", 1230, "HighlightDkColor", "This color is used to draw darked highlighted lines"},
    {"MaskColor:", 795, "MaskColor", "This color is used to create transparent bitmaps"},
    {"ShadowColor:", 1005, "ShadowColor", "This color is used to draw shadowed lines"},
    {"ShadowDkColor:", 1185, "ShadowDkColor",
     "This color is used to draw darker shadows lines and also the defaut rectangle"},
}};

/// The border style of each demonstration button; nothing else tells them apart.
constexpr std::array<Quillon::BorderStyleConstants, frmColors::DemoCount> DemoBorderStyles = {
    Quillon::qlxbyStandard, Quillon::qlxbySingle, Quillon::qlxbyEllipse};

/// The AlternateBackColor the demonstration buttons are designed with: a
/// system-colour reference (index 1), kept as a reference.
constexpr OleColor::Value DesignAlternateBackColor = 0x80000001;

const QString DemoTag =
    QStringLiteral("Change the colors of this demonstration button using the color buttons to the left!");

QString fromLatin(const char *text)
{
    return QString::fromLatin1(text);
}

} // namespace

frmColors::frmColors(QWidget *parent)
    : DemoWindow(QStringLiteral("frmColors"), QStringLiteral("Colors Demonstration"), 6855, 7485, parent)
{
    // Controls are created in tab order, so the focus chain is the tab order.
    createColorFrame();
    createDemonstrationButtons();
    createCloseButton();
    createTips();
    connectHandlers();
    Form_Load();
}

frmColors::~frmColors()
{
    releaseControls();
}

QString frmColors::rowProperty(int index)
{
    return fromLatin(ColorRows.at(size_t(index)).property);
}

void frmColors::createColorFrame()
{
    QGroupBox *frame =
        addFrame(this, QStringLiteral("Frame1"), QStringLiteral("Color Properties:"), {135, 1800, 3390, 4605});
    for (int i = 0; i < RowCount; ++i) {
        const ColorRow &row = ColorRows[size_t(i)];
        m_lblHdr[i] = addLabel(frame, QStringLiteral("lblHdr%1").arg(i), fromLatin(row.caption),
                               {270, 405 + 450 * i, row.labelWidthTwips, 195});
        m_btnColor[i] = addColorButton(frame, QStringLiteral("btnColor%1").arg(i), {1800, 315 + 450 * i, 1275, 420});
        setTag(m_btnColor[i], fromLatin(row.tag));
        linkLabel(m_lblHdr[i], m_btnColor[i]);
    }
}

void frmColors::createDemonstrationButtons()
{
    // MaskColor acts on bitmaps only: the picture is loaded as the bitmap
    // on its magenta ground that it is, so that the MaskColor row shows.
    const ::Picture picture =
        ::Picture::fromResource(QStringLiteral(":/buttons/colors_bitmap.bmp"), ::Picture::Kind::Bitmap);
    for (int i = 0; i < DemoCount; ++i) {
        Quillon *button = addDemoButton(this, QStringLiteral("qlnxDemo%1").arg(i), {3690, 1890 + 1350 * i, 2985, 1275});
        button->setCaption(QStringLiteral("Demo"));
        button->setFocusStyle(Quillon::qlxfsAroundText);
        button->setAlternateBackColor(DesignAlternateBackColor);
        button->setPictureAlignment(Quillon::qlxaxCenterLeft);
        button->setPicture(picture);
        button->setBorderStyle(DemoBorderStyles[size_t(i)]);
        setTag(button, DemoTag);
        m_qlnxDemo[i] = button;
    }
}

void frmColors::createCloseButton()
{
    m_cmdClose = addDemoButton(this, QStringLiteral("cmdClose"), {5580, 6030, 1140, 375});
    m_cmdClose->setCaption(QStringLiteral("C&lose"));
    m_cmdClose->setCaptionOffsetX(8);
    m_cmdClose->setPictureAlignment(Quillon::qlxaxCenterLeft);
    m_cmdClose->setPicture(::Picture::fromResource(QStringLiteral(":/buttons/close.png"), ::Picture::Kind::Icon));
    setTag(m_cmdClose, QStringLiteral("Close this demonstration window"));
}

void frmColors::createTips()
{
    m_pucSimpleTip1 = addTextTip(QStringLiteral("pucSimpleTip1"),
                                 QStringLiteral("Each color used by the Quillon control can be customised to suit "
                                                "your needs, as this demonstration shows."),
                                 {135, 900, 6540, 780});
    m_tipColor = addTextTip(QStringLiteral("tipColor"), QStringLiteral("Colors Demonstration"), {135, 6525, 6585, 780});
}

void frmColors::connectHandlers()
{
    for (int i = 0; i < RowCount; ++i) {
        connect(m_btnColor[i], &pucColorButton::Change, this, [this, i](OleColor::Value &NewColor) {
            ErrorBoundary::guard([&] { btnColor_Change(i, NewColor); });
        });
        onFocus(m_btnColor[i], [this, i] { btnColor_GotFocus(i); });
    }
    for (int i = 0; i < DemoCount; ++i)
        on(m_qlnxDemo[i], &Quillon::GotFocus, [this, i] { qlnxDemo_GotFocus(i); });
    on(m_cmdClose, &Quillon::GotFocus, [this] { cmdClose_GotFocus(); });
    onClick(m_cmdClose, [this] { cmdClose_Click(); });
}

void frmColors::Form_Load()
{
    m_qlnxDemo[0]->setCaption(QStringLiteral("Quillix\rColors\rDemonstration"));
    for (int i = 1; i < DemoCount; ++i)
        m_qlnxDemo[i]->setCaption(m_qlnxDemo[0]->caption());
    // Only qlnxDemo(0) is read; setting Color raises no Change, so nothing
    // goes back to the buttons.
    for (int i = 0; i < RowCount; ++i) {
        const QVariant value = QuillonCtl::propertyByName(m_qlnxDemo[0], rowProperty(i));
        m_btnColor[i]->setColor(value.value<OleColor::Value>());
    }
}

void frmColors::showEvent(QShowEvent *event)
{
    DemoWindow::showEvent(event);
    // The base class has put the focus on the first control in tab order.
    // Whether that raises a focus event now or only once the window is
    // activated depends on the window manager; the tip shows its Tag now.
    if (!m_tipShownOnce) {
        m_tipShownOnce = true;
        showTagOfFocusedControl();
    }
}

void frmColors::showTagOfFocusedControl()
{
    QWidget *focused = focusWidget();
    if (!focused)
        return;
    const bool colorButton = std::find(m_btnColor.begin(), m_btnColor.end(), focused) != m_btnColor.end();
    const bool demoButton = std::find(m_qlnxDemo.begin(), m_qlnxDemo.end(), focused) != m_qlnxDemo.end();
    if (colorButton || demoButton || focused == m_cmdClose)
        m_tipColor->setText(tagOf(focused));
}

void frmColors::btnColor_Change(int Index, OleColor::Value &NewColor)
{
    if (Index < 0 || Index >= RowCount)
        return;
    for (Quillon *button : m_qlnxDemo)
        QuillonCtl::setPropertyByName(button, rowProperty(Index), QVariant::fromValue(NewColor));
}

void frmColors::btnColor_GotFocus(int Index)
{
    m_tipColor->setText(tagOf(m_btnColor[Index]));
}

void frmColors::qlnxDemo_GotFocus(int Index)
{
    m_tipColor->setText(tagOf(m_qlnxDemo[Index]));
}

void frmColors::cmdClose_GotFocus()
{
    m_tipColor->setText(tagOf(m_cmdClose));
}

void frmColors::cmdClose_Click()
{
    close();
}
