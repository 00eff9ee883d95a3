// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#pragma once

#include "ButtonRenderer.h"
#include "Quillon.h"
#include "TestPictures.h"

#include <QRect>
#include <QString>

#include <functional>
#include <vector>

/// The buttons of the contact sheet: every border style in every state at
/// the two sizes the windows use, and the buttons as the demonstration
/// windows set them up. The sheet tool draws them; the look test checks
/// their layout.
namespace ContactSheetCells {

using QuillonCtl::ButtonRenderer;
using QuillonCtl::Quillon;
using QuillonCtl::VisualState;

/// One cell: a button set up as a window uses it, drawn in one state.
struct Cell
{
    QString label;
    QSize size;
    VisualState state;
    std::function<void(Quillon &)> setUp;
};

/// A column of the grid: one state of the button.
struct Column
{
    const char *label;
    VisualState state;
    bool dropDown;
};

/// A band of the grid: one size of the button with its caption.
struct Band
{
    QSize size;
    QString caption;
    qint16 captionOffsetX;
    bool wordWrap;
};

inline const char *const BorderNames[] = {"None", "Single", "Standard", "Heavy", "Light", "Ellipse"};
inline constexpr int BorderCount = int(std::size(BorderNames));

// The states the sheet shows besides the normal one.
inline const VisualState Hovered{.hovered = true};
inline const VisualState Pushed{.hovered = true, .pressed = true};
inline const VisualState DropDownPushed{.hovered = true, .dropDownPressed = true};
inline const VisualState Checked{.checked = true};
inline const VisualState Focused{.focused = true};
inline const VisualState Disabled{.enabled = false};

inline std::vector<Column> columns()
{
    return {
        {"normal", VisualState{}, false},
        {"hover", Hovered, false},
        {"pushed", Pushed, false},
        {"checked", Checked, false},
        {"focused", Focused, false},
        {"disabled", Disabled, false},
        {"drop-down", VisualState{}, true},
        {"drop-down open", DropDownPushed, true},
    };
}

/// The main window's buttons, and the General window's demonstration button.
inline std::vector<Band> bands()
{
    return {
        {QSize(100, 26), QStringLiteral("&Drag and Drop"), 8, false},
        {QSize(145, 100), QStringLiteral("Quillon\r\nVersion 5.0"), 0, true},
    };
}

/// The grid's cell for `border` in `column` of `band`.
inline Cell gridCell(const Band &band, int border, const Column &column)
{
    const auto setUp = [band, border, column](Quillon &button) {
        button.setBorderStyle(Quillon::BorderStyleConstants(border));
        // Drop-down and elliptical buttons of the main window's size carry
        // a short caption, as they would in a real window.
        const bool small = band.size.height() < 40;
        button.setCaption(small && (column.dropDown || border == Quillon::qlxbyEllipse) ? QStringLiteral("&General")
                                                                                         : band.caption);
        button.setPicture(TestPictures::disc(QColor(40, 110, 220)));
        button.setHoverPicture(TestPictures::disc(QColor(250, 190, 30)));
        button.setPictureAlignment(Quillon::qlxaxCenterLeft);
        button.setCaptionOffsetX(band.captionOffsetX);
        button.setWordWrap(band.wordWrap);
        if (column.dropDown)
            button.setStyle(Quillon::qlxbsDropDown);
    };
    return {QStringLiteral("%1 %2 %3x%4")
                .arg(QString::fromLatin1(BorderNames[border]), QString::fromLatin1(column.label))
                .arg(band.size.width())
                .arg(band.size.height()),
            band.size, column.state, setUp};
}

/// The buttons of the demonstration windows as those windows set them up.
inline std::vector<Cell> windowButtons()
{
    const Picture icon16 = TestPictures::disc(QColor(40, 110, 220));
    const Picture icon32 = TestPictures::icon(QColor(40, 110, 220));
    const Picture hover32 = TestPictures::icon(QColor(250, 190, 30));
    auto general = [icon16](Quillon &b) {
        b.setCaption(QStringLiteral("Quillon\r\nVersion 5.0"));
        b.setWordWrap(true);
        b.setPictureAlignment(Quillon::qlxaxCenterLeft);
        b.setPicture(icon16);
    };
    auto colors = [icon16](Quillon::BorderStyleConstants border) {
        return [icon16, border](Quillon &b) {
            b.setCaption(QStringLiteral("Quillix\rColors\rDemonstration"));
            b.setFocusStyle(Quillon::qlxfsAroundText);
            b.setAlternateBackColor(0x80000001);
            b.setPictureAlignment(Quillon::qlxaxCenterLeft);
            b.setPicture(icon16);
            b.setBorderStyle(border);
        };
    };
    return {
        {QStringLiteral("General"), QSize(145, 100), Focused, general},
        {QStringLiteral("General, Graphical"), QSize(145, 100), VisualState{},
         [general](Quillon &b) {
             general(b);
             b.setStyle(Quillon::qlxbsGraphical);
         }},
        {QStringLiteral("group, checked"), QSize(70, 61), Checked, [icon32](Quillon &b) { b.setPicture(icon32); }},
        {QStringLiteral("group"), QSize(70, 61), VisualState{}, [icon32](Quillon &b) { b.setPicture(icon32); }},
        {QStringLiteral("Colors, Standard"), QSize(199, 85), Focused, colors(Quillon::qlxbyStandard)},
        {QStringLiteral("Colors, Single"), QSize(199, 85), VisualState{}, colors(Quillon::qlxbySingle)},
        {QStringLiteral("Colors, Ellipse"), QSize(199, 85), VisualState{}, colors(Quillon::qlxbyEllipse)},
        {QStringLiteral("Close"), QSize(76, 25), VisualState{},
         [icon16](Quillon &b) {
             b.setCaption(QStringLiteral("C&lose"));
             b.setCaptionOffsetX(8);
             b.setPictureAlignment(Quillon::qlxaxCenterLeft);
             b.setPicture(icon16);
         }},
        {QStringLiteral("Pictures, hover"), QSize(190, 100), Hovered,
         [icon32, hover32](Quillon &b) {
             b.setPicture(icon32);
             b.setHoverPicture(hover32);
         }},
        {QStringLiteral("Pictures, disabled"), QSize(190, 100), Disabled,
         [icon32](Quillon &b) { b.setPicture(icon32); }},
        {QStringLiteral("Effects, hyperlink"), QSize(145, 103), Hovered,
         [](Quillon &b) {
             b.setCaption(QStringLiteral("Quillon\rDemonstration\rControl"));
             b.setForeColor(OleColor::classicPalette(9));
             b.sharedFont()->setUnderline(true);
         }},
        {QStringLiteral("Effects, hover"), QSize(145, 103), Hovered,
         [](Quillon &b) {
             b.setCaption(QStringLiteral("Quillon\rDemonstration\rControl"));
             b.setBorderStyle(Quillon::qlxbySingle);
             b.setBackColor(OleColor::Highlight);
             b.setForeColor(OleColor::HighlightText);
         }},
        {QStringLiteral("Drag and drop"), QSize(145, 115), VisualState{},
         [](Quillon &b) {
             b.setCaption(QStringLiteral("Drop Target"));
             b.setPictureAlignment(Quillon::qlxaxCenterLeft);
         }},
        {QStringLiteral("Drop-down, open"), QSize(154, 85), DropDownPushed,
         [](Quillon &b) {
             b.setCaption(QStringLiteral("Demo DropDown"));
             b.setStyle(Quillon::qlxbsDropDown);
         }},
    };
}

/// What a user would call clipped or overlapping: the caption over the
/// picture, or either reaching past the border (or into the drop-down
/// part). Empty when the button was laid out well.
inline QString layoutProblem(const Quillon &button, const ButtonRenderer &renderer, QSize size)
{
    const QRect caption = renderer.lastCaptionRect();
    const QRect picture = renderer.lastPictureRect();
    if (caption.intersects(picture))
        return QStringLiteral("caption and picture overlap");
    if (button.borderStyle() == Quillon::qlxbyEllipse)
        return {};
    const int inset = qMax(1, ButtonRenderer::borderThickness(button));
    QRect face = QRect(QPoint(0, 0), size).adjusted(inset, inset, -inset, -inset);
    if (button.style() == Quillon::qlxbsDropDown)
        face.setRight(size.width() - 1 - button.dropDownSize());
    if (!caption.isEmpty() && !face.contains(caption))
        return QStringLiteral("caption clipped");
    if (!picture.isEmpty() && !face.contains(picture))
        return QStringLiteral("picture clipped");
    return {};
}

} // namespace ContactSheetCells
