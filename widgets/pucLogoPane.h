// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#pragma once

#include "Picture.h"
#include "PersistedProperties.h"

#include <QLine>
#include <QList>
#include <QPixmap>
#include <QWidget>

/// The strip along one edge of every window: a tiled background texture,
/// the logo, and an etched separator (a shadow line and a highlight line)
/// along the edge that faces the rest of the window. Takes no input and no
/// focus. The parts are placed when the strip is arranged (created, shown,
/// resized, or given a new logo) and drawn into a cached image at the next
/// paint; ordinary repaints only copy that image.
class pucLogoPane : public QWidget, public PersistedProperties
{
    Q_OBJECT
    Q_PROPERTY(::Picture Picture READ picture WRITE setPicture)
    Q_PROPERTY(int Align READ align WRITE setAlign)

public:
    /// Docking edges, as the host window sets them.
    enum Edge { NotDocked = 0, Top = 1, Bottom = 2, Left = 3, Right = 4, NoDockingSetting = -1 };

    explicit pucLogoPane(QWidget *parent = nullptr);

    ::Picture picture() const { return m_logo; }
    void setPicture(const ::Picture &logo);

    /// The docking edge the host gave the strip; NoDockingSetting when the
    /// host has none (the logo is then placed as for a top strip and the
    /// separator lines keep their places).
    int align() const { return m_align; }
    void setAlign(int edge);

    void InitProperties() override;
    void ReadProperties(const PropertyBag &bag) override;
    void WriteProperties(PropertyBag &bag) const override;

    /// What the last arrangement placed, for hosts and tests.
    QPoint logoPosition() const { return m_logoPos; }
    QLine shadowLine() const { return m_shadow; }
    QLine highlightLine() const { return m_highlight; }
    QList<QPoint> tileOrigins() const { return m_tileOrigins; }

    /// The background tile (100 × 100), shared by every instance.
    static const QImage &tileImage();

Q_SIGNALS:
    void PropertyChanged(const QString &name);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void arrange();
    /// Takes the persistent image at the screen's pixel ratio from the
    /// shared cache, or draws it (and shares it) when no pane has yet.
    void drawImage();
    /// What the image's look depends on, as a cache key; empty when the
    /// image cannot be shared.
    QString imageKey() const;
    /// Draws the image for this pane's size, logo and colours.
    void renderImage();
    void placeTiles();
    void placeLogo();
    void placeSeparator();
    static void placeLine(QLine &line, qint16 x, qint16 y, qint16 dx, qint16 dy);
    void paintElements(QPainter &painter) const;

    ::Picture m_logo;
    int m_align = NoDockingSetting;
    QPoint m_logoPos{36, 33};
    QLine m_shadow{-15, 270, 228, 270};
    QLine m_highlight{-9, 282, 237, 282};
    QList<QPoint> m_tileOrigins;
    QPixmap m_image;
    bool m_imageStale = true;
};
