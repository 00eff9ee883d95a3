// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#pragma once

#include "OleColor.h"
#include "PersistedProperties.h"

#include <QAbstractButton>
#include <QPixmap>
#include <QString>

/// A push button with a colour swatch on its face. Clicking it, or
/// pressing and releasing Space while it has the focus, opens the colour
/// chooser with the button's colour and the user's sixteen custom colours
/// (see CustomColorStore); a colour picked there becomes the button's
/// `Color` and is announced through `Change`.
///
/// It is a real button: press, release, dragging off and back on, Escape
/// while Space is held, and a screen reader's "press" come from
/// QAbstractButton, and assistive technology sees a push button. Its name
/// there is "Color" until the window names it after its label. Any mouse
/// button shows the pressed look; only the left one clicks.
///
/// Everything is drawn into a cached image when the button's state
/// changes (new colour, focus, pressed, resized, new theme); ordinary
/// repaints only copy that image.
class pucColorButton : public QAbstractButton, public PersistedProperties
{
    Q_OBJECT
    /// The swatch colour: an RGB value or a system-colour reference,
    /// stored as given and translated only for drawing.
    Q_PROPERTY(OleColor::Value Color READ color WRITE setColor USER true)
    Q_PROPERTY(QString Tag READ tag WRITE setTag)
    Q_PROPERTY(bool HasFocus READ hasFocusFlag)
    Q_PROPERTY(bool Pressed READ isPressed)

public:
    explicit pucColorButton(QWidget *parent = nullptr);

    OleColor::Value color() const { return m_color; }
    /// Stores the value untranslated, marks "Color" changed and redraws;
    /// never raises `Change`.
    void setColor(OleColor::Value color);

    QString tag() const { return m_tag; }
    void setTag(const QString &tag) { m_tag = tag; }

    /// True while the button shows its focus rectangle.
    bool hasFocusFlag() const { return m_hasFocus; }
    /// True while the button is held down and drawn sunken.
    bool isPressed() const { return isDown(); }

    /// Draws the button afresh into its image at the next paint. A button
    /// set up step by step (properties, size, colour, focus) before it
    /// shows is drawn once.
    void Refresh();

    void InitProperties() override;
    void ReadProperties(const PropertyBag &bag) override;
    void WriteProperties(PropertyBag &bag) const override;

    QSize sizeHint() const override;

Q_SIGNALS:
    /// A colour was picked in the chooser; `NewColor` is its RGB value.
    /// Raised after the colour is stored and drawn; changing the argument
    /// does not affect the button.
    void Change(OleColor::Value &NewColor);
    void PropertyChanged(const QString &name);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    /// Draws the image for the button's present state; no repaint.
    void drawImage();
    /// Offers the chooser, starting from the button's colour, and takes
    /// what the user picks.
    void chooseColor();
    /// Runs the chooser; the chosen RGB value, or -1 when the user
    /// cancelled or the chooser failed.
    qint64 ShowColorDialog(OleColor::Value initialColor, bool readCustomColors);

    OleColor::Value m_color = OleColor::White;
    QString m_tag;
    bool m_hasFocus = false;
    /// Whether m_image shows the button sunken. The base class lets a
    /// button come up without a signal (the left button released off it),
    /// so a repaint checks this against isDown().
    bool m_imageSunken = false;
    bool m_imageStale = true;
    QPixmap m_image;
};
