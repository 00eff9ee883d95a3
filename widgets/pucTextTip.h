// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#pragma once

#include "PersistedProperties.h"
#include "Picture.h"
#include "SharedFont.h"

#include <QPixmap>
#include <QWidget>

class QLabel;
class QPlainTextEdit;

/// A help text on a rounded panel in the desktop's tooltip colours, with
/// an optional picture at its left. The text may break lines with "<B>"
/// ("<CR>" is taken as the same and stored as "<B>"). Text that fits the
/// panel is shown by a word-wrapping label; taller text moves into a
/// read-only, borderless box that scrolls.
///
/// The panel is drawn into a cached image at the first paint after the tip
/// is shown, resized or refreshed and after the desktop's colours change;
/// outside its rounded corners the window behind shows through.
class pucTextTip : public QWidget, public PersistedProperties
{
    Q_OBJECT
    Q_PROPERTY(QString Text READ text WRITE setText)
    Q_PROPERTY(::Picture Picture READ picture WRITE setPicture)
    Q_PROPERTY(FontRef Font READ sharedFont WRITE setSharedFont)

public:
    explicit pucTextTip(QWidget *parent = nullptr);
    ~pucTextTip() override;

    /// Returns or sets the text contained in the edit area.
    QString text() const { return m_text; }
    void setText(const QString &text);

    /// Returns or sets a graphic to be displayed in a control.
    ::Picture picture() const { return m_picture; }
    void setPicture(const ::Picture &picture);

    /// The shared font of the text. The tip follows every change of the
    /// font object's attributes. Assigning none is error 380 and changes
    /// nothing.
    FontRef sharedFont() const { return m_font; }
    void setSharedFont(const FontRef &font);

    /// Forces a complete repaint of a form or control.
    Q_INVOKABLE void Refresh();

    void InitProperties() override;
    void ReadProperties(const PropertyBag &bag) override;
    void WriteProperties(PropertyBag &bag) const override;

    /// The text box that shows a text too tall for the label ("txtTip"),
    /// made when first needed.
    QPlainTextEdit *textBox();

    /// Left edge of the text column: 8 without a picture, else the
    /// picture's width with 8 pixels on either side.
    int textLeft() const;

Q_SIGNALS:
    void PropertyChanged(const QString &name);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    /// Takes the panel's persistent image at the screen's pixel ratio from
    /// the shared cache, drawing it there first if no tip has yet.
    void drawPanel();
    static QPixmap renderPanel(const QSize &size, qreal ratio, const QColor &outlineColor, const QColor &fillColor);
    void applyText(const QString &text);
    /// Gives the text box the current text if it has an older one and is
    /// shown or about to be.
    void fillBoxIfNeeded();
    void setBoxGeometry(const QRect &geometry);
    void applyBoxColors();
    void layoutParts();
    void applyPartColors();
    FontRef containerFont() const;

    QLabel *m_label;
    QPlainTextEdit *m_box = nullptr;
    QRect m_boxGeometry{15, 48, 205, 31};
    QLabel *m_image;

    QString m_text;
    ::Picture m_picture;
    FontRef m_font;
    QMetaObject::Connection m_fontWatch;
    QPixmap m_panel;
    bool m_panelStale = true;
    /// The text as the box shows it, and whether the box still shows an
    /// older one.
    QString m_boxText;
    bool m_boxStale = false;
};
