// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "frmPictures.h"

#include "AppInfo.h"
#include "EnumEntries.h"
#include "NumberText.h"
#include "PictureLoader.h"
#include "Quillon.h"
#include "RuntimeError.h"
#include "modFileCommonDialogs.h"
#include "pucTextTip.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>

using QuillonCtl::Quillon;

namespace {

/// Help texts of the four picture rows, one for both buttons of a row.
const std::array<QString, 4> RowTags = {
    QStringLiteral("This picture is displayed when the button is in a normal state, and in other states if non of "
                   "the other image properties have been set."),
    QStringLiteral("The Quillon control automatically generates a 3D disabled version of the picture, however you "
                   "can override this image using this property if you wish."),
    QStringLiteral("This picture is used when either the button is checked, or if the mouse or keyboard is being "
                   "used to press the button."),
    QStringLiteral("This picture is used when the mouse hovers over the button."),
};

/// The picture property of each row, as its label names it.
const std::array<QString, 4> RowProperties = {
    QStringLiteral("Picture"),
    QStringLiteral("DisabledPicture"),
    QStringLiteral("DownPicture"),
    QStringLiteral("HoverPicture"),
};

/// Places of the row labels inside the frame, in twips; the row's two
/// buttons stand 225 twips below its label.
constexpr std::array<DemoWindow::Twips, 4> RowLabels = {{
    {270, 360, 555, 195},
    {270, 1080, 1155, 195},
    {270, 1800, 960, 195},
    {270, 2520, 990, 195},
}};

// Each row has two buttons, an even index for Change and the odd one after it for Clear. For
// example, index 5 is odd, so it is a Clear button, and it belongs to row 5 / 2 = 2 (DownPicture).
bool isChangeButton(int Index)
{
    return Index % 2 == 0;
}

} // namespace

// The labels are linked only after every control exists, and handlers are connected before
// Form_Load, whose selection of the alignment entry has to reach cboAlignmentEx_Click.
frmPictures::frmPictures(QWidget *parent)
    : DemoWindow(QStringLiteral("frmPictures"), QStringLiteral("Pictures Demonstration"), 6105, 6495, parent)
{
    // Controls are created in tab order, so the focus chain is the tab order.
    createPropertiesFrame();
    createPositioningFrame();
    createDemonstrationControls();
    createTips();
    linkLabels();
    connectHandlers();
    Form_Load();
}

frmPictures::~frmPictures()
{
    releaseControls();
}

// The filter alternates description and pattern list, separated by '|'. It defines five choices,
// starting with all pictures and followed by bitmaps, icons, metafiles and internet images.
QString frmPictures::pictureFilter()
{
    return QStringLiteral("Pictures (*.bmp;*.dib;*.ico;*.gif;*.jpg;*.rle;*.wmf)|*.bmp;*.dib;*.gif;*.ico;*.jpg;*.rle;"
                          "*.wmf|Bitmaps (*.bmp;*.dib;*.rle)|*.bmp;*.dib;*.rle|Icons (*.ico)|*.ico|Windows Metafiles "
                          "(*.wmf)|*.wmf|Internet Images (*.gif;*.jpg)|*.gif;*.jpg");
}

// The loop builds four rows; each fills one lblHdr slot and two buttons. For row 1, the label sits
// at top 1080, and cmdAction2 (Change) and cmdAction3 (Clear) sit at top 1305.
void frmPictures::createPropertiesFrame()
{
    QGroupBox *frame =
        addFrame(this, QStringLiteral("Frame1"), QStringLiteral("Picture Properties:"), {135, 1665, 2850, 3300});
    for (int row = 0; row < 4; ++row) {
        const Twips label = RowLabels[row];
        // The label reads the property name followed by a colon, for example "Picture:".
        m_lblHdr[row] = addLabel(frame, QStringLiteral("lblHdr%1").arg(row), RowProperties[row] + u':', label);
        const int top = label.top + 225;
        QPushButton *change = addPushButton(frame, QStringLiteral("cmdAction%1").arg(2 * row),
                                            QStringLiteral("Change..."), {270, top, 1140, 330});
        QPushButton *clear = addPushButton(frame, QStringLiteral("cmdAction%1").arg(2 * row + 1),
                                           QStringLiteral("Clear"), {1440, top, 1140, 330});
        // Both buttons of a row carry the same help text, so either one shows it in tipPicture
        // when it gains focus.
        for (QPushButton *button : {change, clear})
            setTag(button, RowTags[row]);
        m_cmdAction[2 * row] = change;
        m_cmdAction[2 * row + 1] = clear;
    }
}

void frmPictures::createPositioningFrame()
{
    QGroupBox *frame = addFrame(this, QStringLiteral("Frame2"), QStringLiteral("Positioning:"), {3105, 1710, 2850, 2445});
    // The positioning labels fill slots 6, 4 and 5, leaving slots 0 to 3 for the picture rows.
    m_lblHdr[6] =
        addLabel(frame, QStringLiteral("lblHdr6"), QStringLiteral("PictureAlignment:"), {270, 360, 1260, 195});
    m_cboAlignmentEx = addList(frame, QStringLiteral("cboAlignmentEx"),
                               EnumEntries::of<Quillon::AlignmentExConstants>(), {270, 585, 1815, 315});
    setTag(m_cboAlignmentEx, QStringLiteral("Allows you to modify the default alignment position of the graphic"));

    m_lblHdr[4] = addLabel(frame, QStringLiteral("lblHdr4"), QStringLiteral("PictureOffsetX"), {270, 1035, 1050, 195});
    // The offset runs from -50 to 50 in steps of 1 and starts at 0. No change handler is connected
    // yet, so setting the start value does not touch the button.
    m_hsbX = addScrollBar(frame, QStringLiteral("hsbX"), -50, 50, 1, 1, {270, 1260, 2310, 240});
    m_hsbX->setValue(0);
    setTag(m_hsbX, QStringLiteral("Adjusts the left-right offset, allowing extra positioning control."));

    m_lblHdr[5] = addLabel(frame, QStringLiteral("lblHdr5"), QStringLiteral("PictureOffsetY"), {270, 1665, 1050, 195});
    m_hsbY = addScrollBar(frame, QStringLiteral("hsbY"), -50, 50, 1, 1, {270, 1890, 2310, 240});
    m_hsbY->setValue(0);
    setTag(m_hsbY, QStringLiteral("Adjusts the up-down offset, allowing extra positioning control."));
}

void frmPictures::createDemonstrationControls()
{
    m_qlnxDemo = addDemoButton(this, QStringLiteral("qlnxDemo"), {3105, 4320, 2850, 1500});
    // The button starts with no caption and only its normal and hover pictures set; the disabled
    // and down pictures are left for the user to choose.
    m_qlnxDemo->setCaption(QString());
    m_qlnxDemo->setPicture(
        ::Picture::fromResource(QStringLiteral(":/icons32/picture_normal.png"), ::Picture::Kind::Icon));
    m_qlnxDemo->setHoverPicture(
        ::Picture::fromResource(QStringLiteral(":/icons32/picture_hover.png"), ::Picture::Kind::Icon));
    // It has no caption to be read out.
    m_qlnxDemo->setAccessibleName(QStringLiteral("Demonstration button"));

    m_chkEnabled = addCheckBox(this, QStringLiteral("chkEnabled"), QStringLiteral("Enabled"), true,
                               {3105, 6030, 1140, 285});
    setTag(m_chkEnabled, QStringLiteral("Enables or disables the demonstration control"));

    // The close button is itself an instance of the control. The & in its caption makes L its
    // access key, and the caption offset moves the text away from the picture placed at the center
    // left.
    m_cmdClose = addDemoButton(this, QStringLiteral("cmdClose"), {4815, 5985, 1140, 375});
    m_cmdClose->setCaption(QStringLiteral("C&lose"));
    m_cmdClose->setCaptionOffsetX(8);
    m_cmdClose->setPictureAlignment(Quillon::qlxaxCenterLeft);
    m_cmdClose->setPicture(::Picture::fromResource(QStringLiteral(":/buttons/close.png"), ::Picture::Kind::Icon));
    setTag(m_cmdClose, QStringLiteral("Close this demonstration window"));
}

void frmPictures::createTips()
{
    // The text given here shows in tipPicture only until the first control gains focus and
    // control_GotFocus replaces it with that control's tag.
    m_tipPicture = addTextTip(QStringLiteral("tipPicture"), QStringLiteral("pucSimpleTip2"), {135, 5130, 2805, 1185});
    m_pucSimpleTip1 = addTextTip(QStringLiteral("pucSimpleTip1"),
                                 QStringLiteral("The Quillon control has nine properties for dealing with pictures, "
                                                "from hover effects to image transparency."),
                                 {135, 945, 5820, 600});
}

void frmPictures::linkLabels()
{
    // A row label names the row; its buttons carry the row in their names,
    // so that a screen reader tells the four "Change..." buttons apart.
    for (int row = 0; row < 4; ++row) {
        // Each row label is made the buddy of the row's Change button, so the label's access key
        // moves focus to Change rather than Clear.
        m_lblHdr[row]->setBuddy(m_cmdAction[2 * row]);
        m_cmdAction[2 * row]->setAccessibleName(QStringLiteral("Change %1...").arg(RowProperties[row]));
        m_cmdAction[2 * row + 1]->setAccessibleName(QStringLiteral("Clear %1").arg(RowProperties[row]));
    }
    linkLabel(m_lblHdr[6], m_cboAlignmentEx);
    linkLabel(m_lblHdr[4], m_hsbX);
    linkLabel(m_lblHdr[5], m_hsbY);
}

void frmPictures::connectHandlers()
{
    // The index is captured by value, so each of the eight lambdas keeps its own button's index.
    for (int index = 0; index < int(m_cmdAction.size()); ++index)
        onClick(m_cmdAction[index], [this, index] { cmdAction_Click(index); });
    onClick(m_cboAlignmentEx, [this] { cboAlignmentEx_Click(); });
    // The scroll bars track the thumb, so every step while it is dragged is
    // a change as well as the final one.
    onChange(m_hsbX, [this] { hsbX_Change(); });
    onChange(m_hsbY, [this] { hsbY_Change(); });
    onClick(m_chkEnabled, [this] { chkEnabled_Click(); });
    onClick(m_cmdClose, [this] { cmdClose_Click(); });

    // All eight action buttons are followed by the remaining editors, the demonstration button and
    // Close. Each of these updates tipPicture when it gains focus.
    QList<QWidget *> focusable(m_cmdAction.begin(), m_cmdAction.end());
    focusable << m_cboAlignmentEx << m_hsbX << m_hsbY << m_chkEnabled << m_qlnxDemo << m_cmdClose;
    for (QWidget *control : std::as_const(focusable))
        onFocus(control, [this, control] { control_GotFocus(control); });
}

void frmPictures::Form_Load()
{
    // Selecting the button's current PictureAlignment runs the list's Click handler, which writes
    // that same value back to the button.
    selectEntry(m_cboAlignmentEx, NumberText::toInt16(NumberText::toInt32(m_qlnxDemo->pictureAlignment())));
}

void frmPictures::cmdAction_Click(int Index)
{
    // An index outside 0 to 7 does nothing.
    if (Index < 0 || Index >= int(m_cmdAction.size()))
        return;
    if (!isChangeButton(Index)) {
        // Clear sets an empty Picture on the property of the button's row.
        setRowPicture(Index, ::Picture());
        return;
    }
    // If the dialog is cancelled or loading fails, no value comes back and the property keeps its
    // picture.
    if (const std::optional<::Picture> picture = browseForPicture())
        setRowPicture(Index, *picture);
}

std::optional<::Picture> frmPictures::browseForPicture()
{
    // The dialog gets the picture filter, "bmp" as its default extension and "Browse Picture" as
    // its title.
    const QString path = modFileCommonDialogs::ShowFileDialog(this, pictureFilter(), QStringLiteral("bmp"), 0,
                                                              QStringLiteral("Browse Picture"), QString(), QString(),
                                                              0, 0);
    // An empty path means the user closed the dialog without picking a file.
    if (path.isEmpty())
        return std::nullopt;
    try {
        return PictureLoader::load(path);
    } catch (const RuntimeError &error) {
        // The loader's words, plainly: this is a file the user picked, not
        // a fault of the program.
        QMessageBox box(QMessageBox::NoIcon, AppInfo::title(), error.description(), QMessageBox::Ok, this);
        box.setObjectName(QStringLiteral("pictureErrorBox"));
        box.exec();
    }
    return std::nullopt;
}

void frmPictures::setRowPicture(int Index, const ::Picture &picture)
{
    // Index / 2 gives the row, so indexes 0 to 7 map to rows 0 to 3; for example, index 3 sets
    // DisabledPicture. Any other value falls to default and changes nothing.
    switch (Index / 2) {
    case 0:
        m_qlnxDemo->setPicture(picture);
        break;
    case 1:
        m_qlnxDemo->setDisabledPicture(picture);
        break;
    case 2:
        m_qlnxDemo->setDownPicture(picture);
        break;
    case 3:
        m_qlnxDemo->setHoverPicture(picture);
        break;
    default:
        break;
    }
}

void frmPictures::cboAlignmentEx_Click()
{
    // The list's current index is used directly as the alignment constant, so the entries must
    // follow the order of the enum's values.
    m_qlnxDemo->setPictureAlignment(Quillon::AlignmentExConstants(m_cboAlignmentEx->currentIndex()));
}

void frmPictures::hsbX_Change()
{
    // The scroll bar's range of -50 to 50 fits within the 16-bit offset.
    m_qlnxDemo->setPictureOffsetX(NumberText::toInt16(m_hsbX->value()));
}

void frmPictures::hsbY_Change()
{
    m_qlnxDemo->setPictureOffsetY(NumberText::toInt16(m_hsbY->value()));
}

void frmPictures::chkEnabled_Click()
{
    m_qlnxDemo->setEnabled(boxState(m_chkEnabled));
}

void frmPictures::cmdClose_Click()
{
    close();
}

void frmPictures::control_GotFocus(QWidget *control)
{
    // The tip shows the tag set on the control that just gained focus.
    m_tipPicture->setText(tagOf(control));
}
