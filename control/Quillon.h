// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#pragma once

#include "OleColor.h"
#include "Picture.h"
#include "SharedFont.h"

#include <QAbstractButton>

class QMenu;

namespace QuillonCtl {

class DataObject;

/// The Quillon push button, version 5: an owner-drawn button with six
/// border styles, pictures for every state, a multi-line caption with an
/// access key, a drop-down part, a push timer, OLE drag and drop and a
/// rich set of events whose by-reference parameters a handler may change.
///
/// Every setting is a property under its own name (see PropertyTable for
/// the names, dispatch ids and value ranges). Set one by name with
/// QuillonCtl::setPropertyByName(), which matches names without regard to
/// case and raises a RuntimeError for a bad value.
///
/// The Boolean property at dispatch id 0x32 is `Transparent`: while it is
/// True the control does not paint its BackColor, so the window behind
/// shows through the face and the caption keeps its button-text colour
/// whatever BackColor holds.
///
/// Notes on the look and behaviour:
/// - BorderWidth (0 to 100) is the width of the border in every style that
///   draws one: the Single border's line, the Ellipse's bounding edge, and
///   the depth of each band of the bevelled borders (Standard has two bands,
///   Heavy an outer band twice as deep as its inner one, Light one band).
/// - A picture and a caption with the same alignment form one block, the
///   picture beside the caption; in the Graphical style the picture stands
///   above the caption, the block placed by PictureAlignment. A caption
///   placed on its own moves clear of the picture when they would overlap.
/// - Enter clicks the focused button like Space does; Alt+Down or F4 drops
///   a drop-down button down.
/// - PushTimerInterval takes 0 to 32767; intervals below 10 ms fire every
///   10 ms.
/// - In the manual OLEDropMode a drop completes as a copy whenever copy is
///   allowed, unless the OLEDragDrop handler leaves only move in Effect or
///   the user holds Shift; with no OLEDragDrop handler connected the
///   button refuses drops (it still raises OLEDragOver).
class Quillon : public QAbstractButton
{
    Q_OBJECT
    Q_PROPERTY(bool Redraw READ redraw WRITE setRedraw NOTIFY RedrawChanged)
    Q_PROPERTY(OleColor::Value ForeColor READ foreColor WRITE setForeColor NOTIFY ForeColorChanged)
    Q_PROPERTY(OleColor::Value ShadowDkColor READ shadowDkColor WRITE setShadowDkColor NOTIFY ShadowDkColorChanged)
    Q_PROPERTY(OleColor::Value ShadowColor READ shadowColor WRITE setShadowColor NOTIFY ShadowColorChanged)
    Q_PROPERTY(OleColor::Value HighlightDkColor READ highlightDkColor WRITE setHighlightDkColor
              NOTIFY HighlightDkColorChanged)
    Q_PROPERTY(OleColor::Value HighlightColor READ highlightColor WRITE setHighlightColor NOTIFY HighlightColorChanged)
    Q_PROPERTY(OleColor::Value BackColor READ backColor WRITE setBackColor NOTIFY BackColorChanged)
    Q_PROPERTY(FontRef Font READ sharedFont WRITE setSharedFont NOTIFY FontChanged)
    Q_PROPERTY(StyleConstants Style READ style WRITE setStyle NOTIFY StyleChanged)
    Q_PROPERTY(AlignmentConstants Alignment READ alignment WRITE setAlignment NOTIFY AlignmentChanged)
    Q_PROPERTY(AlignmentExConstants PictureAlignment READ pictureAlignment WRITE setPictureAlignment
              NOTIFY PictureAlignmentChanged)
    Q_PROPERTY(AlignmentExConstants CaptionAlignment READ captionAlignment WRITE setCaptionAlignment
              NOTIFY CaptionAlignmentChanged)
    Q_PROPERTY(BorderStyleConstants BorderStyle READ borderStyle WRITE setBorderStyle NOTIFY BorderStyleChanged)
    Q_PROPERTY(::Picture Picture READ picture WRITE setPicture NOTIFY PictureChanged)
    Q_PROPERTY(::Picture DownPicture READ downPicture WRITE setDownPicture NOTIFY DownPictureChanged)
    Q_PROPERTY(::Picture DisabledPicture READ disabledPicture WRITE setDisabledPicture NOTIFY DisabledPictureChanged)
    Q_PROPERTY(bool Enabled READ isEnabled WRITE setEnabled NOTIFY EnabledChanged)
    Q_PROPERTY(OleColor::Value BorderColor READ borderColor WRITE setBorderColor NOTIFY BorderColorChanged)
    Q_PROPERTY(OleColor::Value AlternateBackColor READ alternateBackColor WRITE setAlternateBackColor
              NOTIFY AlternateBackColorChanged)
    Q_PROPERTY(qint16 BorderWidth READ borderWidth WRITE setBorderWidth NOTIFY BorderWidthChanged)
    Q_PROPERTY(OleColor::Value MaskColor READ maskColor WRITE setMaskColor NOTIFY MaskColorChanged)
    Q_PROPERTY(FocusStyleConstants FocusStyle READ focusStyle WRITE setFocusStyle NOTIFY FocusStyleChanged)
    Q_PROPERTY(qint16 CaptionOffsetY READ captionOffsetY WRITE setCaptionOffsetY NOTIFY CaptionOffsetYChanged)
    Q_PROPERTY(qint16 CaptionOffsetX READ captionOffsetX WRITE setCaptionOffsetX NOTIFY CaptionOffsetXChanged)
    Q_PROPERTY(qint16 PictureOffsetY READ pictureOffsetY WRITE setPictureOffsetY NOTIFY PictureOffsetYChanged)
    Q_PROPERTY(qint16 PictureOffsetX READ pictureOffsetX WRITE setPictureOffsetX NOTIFY PictureOffsetXChanged)
    Q_PROPERTY(OLEDropConstants OLEDropMode READ oleDropMode WRITE setOleDropMode NOTIFY OLEDropModeChanged)
    Q_PROPERTY(bool Checked READ isChecked WRITE setChecked NOTIFY CheckedChanged)
    Q_PROPERTY(::Picture HoverPicture READ hoverPicture WRITE setHoverPicture NOTIFY HoverPictureChanged)
    Q_PROPERTY(qint16 DropDownSize READ dropDownSize WRITE setDropDownSize NOTIFY DropDownSizeChanged)
    Q_PROPERTY(DropDownStyleConstants DropDownStyle READ dropDownStyle WRITE setDropDownStyle
              NOTIFY DropDownStyleChanged)
    Q_PROPERTY(::Picture DropDownPicture READ dropDownPicture WRITE setDropDownPicture NOTIFY DropDownPictureChanged)
    Q_PROPERTY(bool Transparent READ isTransparent WRITE setTransparent NOTIFY TransparentChanged)
    Q_PROPERTY(qint16 PushTimerInterval READ pushTimerInterval WRITE setPushTimerInterval
              NOTIFY PushTimerIntervalChanged)
    Q_PROPERTY(bool WordWrap READ wordWrap WRITE setWordWrap NOTIFY WordWrapChanged)
    Q_PROPERTY(bool ActiveBorder READ activeBorder WRITE setActiveBorder NOTIFY ActiveBorderChanged)
    Q_PROPERTY(bool DefaultHighlight READ defaultHighlight WRITE setDefaultHighlight NOTIFY DefaultHighlightChanged)
    Q_PROPERTY(bool FireDblClick READ fireDblClick WRITE setFireDblClick NOTIFY FireDblClickChanged)
    Q_PROPERTY(bool FirePushTimer READ firePushTimer WRITE setFirePushTimer NOTIFY FirePushTimerChanged)
    Q_PROPERTY(QString Caption READ caption WRITE setCaption NOTIFY CaptionChanged)
    Q_PROPERTY(QString Tag READ tag WRITE setTag NOTIFY TagChanged)
    Q_PROPERTY(qint32 hWnd READ hWnd CONSTANT)

public:
    enum StyleConstants : int { qlxbsStandard, qlxbsGraphical, qlxbsChecked, qlxbsDropDown };
    Q_ENUM(StyleConstants)
    enum BorderStyleConstants : int { qlxbyNone, qlxbySingle, qlxbyStandard, qlxbyHeavy, qlxbyLight, qlxbyEllipse };
    Q_ENUM(BorderStyleConstants)
    enum FocusStyleConstants : int { qlxfsNone, qlxfsAroundButton, qlxfsAroundText, qlxfsAroundPicture };
    Q_ENUM(FocusStyleConstants)
    enum AlignmentConstants : int { qlxaLeft, qlxaRight, qlxaCenter };
    Q_ENUM(AlignmentConstants)
    enum AlignmentExConstants : int {
        qlxaxTopLeft, qlxaxTopCenter, qlxaxTopRight,
        qlxaxCenterLeft, qlxaxCenterCenter, qlxaxCenterRight,
        qlxaxBottomLeft, qlxaxBottomCenter, qlxaxBottomRight
    };
    Q_ENUM(AlignmentExConstants)
    enum DropDownStyleConstants : int { qlxddsNormal, qlxddsNoSeparator };
    Q_ENUM(DropDownStyleConstants)
    enum OLEDropConstants : int { qlxOLEDropNone, qlxOLEDropManual };
    Q_ENUM(OLEDropConstants)

    /// Allowed and performed drag effects.
    enum OLEEffect : qint32 { EffectNone = 0, EffectCopy = 1, EffectMove = 2 };

    explicit Quillon(QWidget *parent = nullptr);
    ~Quillon() override;

    bool redraw() const;
    void setRedraw(bool on);

    OleColor::Value foreColor() const;
    void setForeColor(OleColor::Value value);
    OleColor::Value shadowDkColor() const;
    void setShadowDkColor(OleColor::Value value);
    OleColor::Value shadowColor() const;
    void setShadowColor(OleColor::Value value);
    OleColor::Value highlightDkColor() const;
    void setHighlightDkColor(OleColor::Value value);
    OleColor::Value highlightColor() const;
    void setHighlightColor(OleColor::Value value);
    OleColor::Value backColor() const;
    void setBackColor(OleColor::Value value);
    OleColor::Value borderColor() const;
    void setBorderColor(OleColor::Value value);
    OleColor::Value alternateBackColor() const;
    void setAlternateBackColor(OleColor::Value value);
    OleColor::Value maskColor() const;
    void setMaskColor(OleColor::Value value);

    /// The shared font object: changing one of its attributes redraws the
    /// caption at once. Assigning none raises error 380.
    FontRef sharedFont() const;
    void setSharedFont(const FontRef &font);

    StyleConstants style() const;
    void setStyle(StyleConstants style);
    AlignmentConstants alignment() const;
    void setAlignment(AlignmentConstants alignment);
    AlignmentExConstants pictureAlignment() const;
    void setPictureAlignment(AlignmentExConstants alignment);
    AlignmentExConstants captionAlignment() const;
    void setCaptionAlignment(AlignmentExConstants alignment);
    BorderStyleConstants borderStyle() const;
    void setBorderStyle(BorderStyleConstants style);
    FocusStyleConstants focusStyle() const;
    void setFocusStyle(FocusStyleConstants style);
    OLEDropConstants oleDropMode() const;
    void setOleDropMode(OLEDropConstants mode);
    DropDownStyleConstants dropDownStyle() const;
    void setDropDownStyle(DropDownStyleConstants style);

    ::Picture picture() const;
    void setPicture(const ::Picture &picture);
    ::Picture downPicture() const;
    void setDownPicture(const ::Picture &picture);
    ::Picture disabledPicture() const;
    void setDisabledPicture(const ::Picture &picture);
    ::Picture hoverPicture() const;
    void setHoverPicture(const ::Picture &picture);
    ::Picture dropDownPicture() const;
    void setDropDownPicture(const ::Picture &picture);

    qint16 borderWidth() const;
    void setBorderWidth(qint16 width);
    qint16 captionOffsetX() const;
    void setCaptionOffsetX(qint16 offset);
    qint16 captionOffsetY() const;
    void setCaptionOffsetY(qint16 offset);
    qint16 pictureOffsetX() const;
    void setPictureOffsetX(qint16 offset);
    qint16 pictureOffsetY() const;
    void setPictureOffsetY(qint16 offset);
    qint16 dropDownSize() const;
    void setDropDownSize(qint16 size);
    qint16 pushTimerInterval() const;
    void setPushTimerInterval(qint16 milliseconds);

    bool isTransparent() const;
    void setTransparent(bool on);
    bool wordWrap() const;
    void setWordWrap(bool on);
    bool activeBorder() const;
    void setActiveBorder(bool on);
    bool defaultHighlight() const;
    void setDefaultHighlight(bool on);
    bool fireDblClick() const;
    void setFireDblClick(bool on);
    bool firePushTimer() const;
    void setFirePushTimer(bool on);

    /// The caption; "&" marks the access key, "&&" is a literal ampersand,
    /// CR, LF or CR LF break lines.
    QString caption() const;
    void setCaption(const QString &caption);
    QString tag() const;
    void setTag(const QString &tag);
    /// A non-zero handle, unique to this instance for the life of the process.
    qint32 hWnd() const;

    /// Shows the control's own modal About box.
    Q_INVOKABLE void AboutBox();
    /// Starts an OLE drag: raises OLEStartDrag, then runs the drag with the
    /// effects the handler allowed.
    Q_INVOKABLE void OLEDrag();

    /// Drops the button down as a press on its drop-down part does: raises
    /// DropDownClick and shows the menu the handler hands over. Does
    /// nothing unless the Style is the drop-down style (and the border is
    /// not the ellipse).
    void dropDown();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void Click();
    void DblClick();
    void MouseDown(qint16 &Button, qint16 &Shift, float &X, float &Y);
    void MouseMove(qint16 &Button, qint16 &Shift, float &X, float &Y);
    void MouseUp(qint16 &Button, qint16 &Shift, float &X, float &Y);
    void KeyDown(qint16 &KeyCode, qint16 &Shift);
    void KeyUp(qint16 &KeyCode, qint16 &Shift);
    void KeyPress(qint16 &KeyAscii);
    void MouseEnter();
    void MouseExit();
    void PushTimer();
    void OLEStartDrag(QuillonCtl::DataObject *Data, qint32 &AllowedEffects);
    void OLESetData(QuillonCtl::DataObject *Data, qint16 &DataFormat);
    void OLEGiveFeedback(qint32 &Effect, bool &DefaultCursors);
    void OLEDragOver(QuillonCtl::DataObject *Data, qint32 &Effect, qint16 &Button, qint16 &Shift, float &X, float &Y,
                     qint16 &State);
    void OLEDragDrop(QuillonCtl::DataObject *Data, qint32 &Effect, qint16 &Button, qint16 &Shift, float &X, float &Y);
    void OLECompleteDrag(qint32 &Effect);
    /// A handler may set Menu to a popup menu; the control then shows it
    /// below itself and stays pushed while it is open.
    void DropDownClick(QMenu *&Menu);
    /// Raised when the control takes or loses the focus (the host's events).
    void GotFocus();
    void LostFocus();

    /// Change notifications of the properties, raised after the new value
    /// is in place and shown.
    void RedrawChanged(bool value);
    void ForeColorChanged(OleColor::Value value);
    void ShadowDkColorChanged(OleColor::Value value);
    void ShadowColorChanged(OleColor::Value value);
    void HighlightDkColorChanged(OleColor::Value value);
    void HighlightColorChanged(OleColor::Value value);
    void BackColorChanged(OleColor::Value value);
    void FontChanged(const FontRef &value);
    void StyleChanged(QuillonCtl::Quillon::StyleConstants value);
    void AlignmentChanged(QuillonCtl::Quillon::AlignmentConstants value);
    void PictureAlignmentChanged(QuillonCtl::Quillon::AlignmentExConstants value);
    void CaptionAlignmentChanged(QuillonCtl::Quillon::AlignmentExConstants value);
    void BorderStyleChanged(QuillonCtl::Quillon::BorderStyleConstants value);
    void PictureChanged(const ::Picture &value);
    void DownPictureChanged(const ::Picture &value);
    void DisabledPictureChanged(const ::Picture &value);
    void EnabledChanged(bool value);
    void CheckedChanged(bool value);
    void BorderColorChanged(OleColor::Value value);
    void AlternateBackColorChanged(OleColor::Value value);
    void BorderWidthChanged(qint16 value);
    void MaskColorChanged(OleColor::Value value);
    void FocusStyleChanged(QuillonCtl::Quillon::FocusStyleConstants value);
    void CaptionOffsetYChanged(qint16 value);
    void CaptionOffsetXChanged(qint16 value);
    void PictureOffsetYChanged(qint16 value);
    void PictureOffsetXChanged(qint16 value);
    void OLEDropModeChanged(QuillonCtl::Quillon::OLEDropConstants value);
    void HoverPictureChanged(const ::Picture &value);
    void DropDownSizeChanged(qint16 value);
    void DropDownStyleChanged(QuillonCtl::Quillon::DropDownStyleConstants value);
    void DropDownPictureChanged(const ::Picture &value);
    void TransparentChanged(bool value);
    void PushTimerIntervalChanged(qint16 value);
    void WordWrapChanged(bool value);
    void ActiveBorderChanged(bool value);
    void DefaultHighlightChanged(bool value);
    void FireDblClickChanged(bool value);
    void FirePushTimerChanged(bool value);
    void CaptionChanged(const QString &value);
    void TagChanged(const QString &value);

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &pos) const override;
    void nextCheckState() override;
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    class Private;
    std::unique_ptr<Private> d;
    // Asks whether the host handles OLEDragDrop before taking a drop.
    friend class OleDragDrop;
};

} // namespace QuillonCtl
