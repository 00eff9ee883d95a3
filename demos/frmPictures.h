// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#pragma once

#include "DemoWindow.h"
#include "Picture.h"

#include <array>
#include <optional>

/// The Pictures demonstration: four rows of "Change..." and "Clear"
/// buttons load the demonstration button's Picture, DisabledPicture,
/// DownPicture and HoverPicture from files the user picks, and the
/// Positioning frame moves the picture inside the button while the user
/// watches. The tip below the rows explains whichever editor has the focus.
///
/// A file that is not a picture is the one failure this window handles
/// itself: it shows the loader's own words in a plain message box and
/// leaves the property as it was.
class frmPictures : public DemoWindow
{
    Q_OBJECT
public:
    explicit frmPictures(QWidget *parent = nullptr);
    ~frmPictures() override;

    /// The picture filter that "Change..." offers in the file dialog.
    static QString pictureFilter();

    QuillonCtl::Quillon *qlnxDemo() const { return m_qlnxDemo; }
    QuillonCtl::Quillon *cmdClose() const { return m_cmdClose; }
    /// cmdAction(0) .. cmdAction(7): "Change..." at even indices, "Clear"
    /// at odd ones, two for each picture property.
    QPushButton *cmdAction(int index) const { return m_cmdAction.at(index); }
    /// lblHdr(0) .. lblHdr(6).
    QLabel *lblHdr(int index) const { return m_lblHdr.at(index); }
    QComboBox *cboAlignmentEx() const { return m_cboAlignmentEx; }
    QScrollBar *hsbX() const { return m_hsbX; }
    QScrollBar *hsbY() const { return m_hsbY; }
    QCheckBox *chkEnabled() const { return m_chkEnabled; }
    pucTextTip *tipPicture() const { return m_tipPicture; }
    pucTextTip *pucSimpleTip1() const { return m_pucSimpleTip1; }

private:
    // The form, created in tab order.
    void createPropertiesFrame();
    void createPositioningFrame();
    void createDemonstrationControls();
    void createTips();
    /// Names each editor after its own label, not its frame.
    void linkLabels();
    void connectHandlers();

    void Form_Load();

    void cmdAction_Click(int Index);
    void cboAlignmentEx_Click();
    void hsbX_Change();
    void hsbY_Change();
    void chkEnabled_Click();
    void cmdClose_Click();
    /// GotFocus of every editor: the tip shows the control's Tag.
    void control_GotFocus(QWidget *control);

    /// Lets the user pick a picture file and loads it. Cancel gives no
    /// picture and no message; a file the loader rejects gives no picture
    /// and one message with the loader's description.
    std::optional<::Picture> browseForPicture();
    /// Assigns a picture to the property of the row that `Index` belongs to.
    void setRowPicture(int Index, const ::Picture &picture);

    QuillonCtl::Quillon *m_qlnxDemo = nullptr;
    QuillonCtl::Quillon *m_cmdClose = nullptr;
    std::array<QPushButton *, 8> m_cmdAction{};
    std::array<QLabel *, 7> m_lblHdr{};
    QComboBox *m_cboAlignmentEx = nullptr;
    QScrollBar *m_hsbX = nullptr;
    QScrollBar *m_hsbY = nullptr;
    QCheckBox *m_chkEnabled = nullptr;
    pucTextTip *m_tipPicture = nullptr;
    pucTextTip *m_pucSimpleTip1 = nullptr;
};
