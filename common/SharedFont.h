// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#pragma once

#include <QFont>
#include <QObject>
#include <QSharedPointer>

/// A font description shared by reference between the widgets that use it.
/// Changing any attribute raises FontChanged with the attribute's name, so
/// every holder can redraw with the new look at once.
class SharedFont : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString Name READ Name WRITE setName)
    Q_PROPERTY(double Size READ Size WRITE setSize)
    Q_PROPERTY(bool Bold READ Bold WRITE setBold)
    Q_PROPERTY(bool Italic READ Italic WRITE setItalic)
    Q_PROPERTY(bool Underline READ Underline WRITE setUnderline)
    Q_PROPERTY(bool Strikethrough READ Strikethrough WRITE setStrikethrough)
    Q_PROPERTY(int Weight READ Weight WRITE setWeight)
    Q_PROPERTY(int Charset READ Charset WRITE setCharset)
public:
    explicit SharedFont(QObject *parent = nullptr);

    /// A new font with the given face name and size in points.
    static QSharedPointer<SharedFont> create(const QString &name = QStringLiteral("Tahoma"), double size = 8.25,
                                             bool bold = false);
    /// A new font with the same attributes as `font`.
    static QSharedPointer<SharedFont> fromQFont(const QFont &font);
    /// A new, independent font with the same attributes.
    QSharedPointer<SharedFont> clone() const;

    QString Name() const { return m_name; }
    double Size() const { return m_size; }
    bool Bold() const { return m_weight >= 600; }
    bool Italic() const { return m_italic; }
    bool Underline() const { return m_underline; }
    bool Strikethrough() const { return m_strikethrough; }
    int Weight() const { return m_weight; }
    int Charset() const { return m_charset; }

    void setName(const QString &name);
    void setSize(double points);
    void setBold(bool bold);
    void setItalic(bool italic);
    void setUnderline(bool underline);
    void setStrikethrough(bool strikethrough);
    void setWeight(int weight);
    void setCharset(int charset);

    /// The font to draw with. Sizes are laid out at 96 pixels to the inch,
    /// so 8.25 points is 11 pixels on every screen.
    QFont toQFont() const;

    /// True when every attribute equals the other font's.
    bool sameAs(const SharedFont &other) const;

Q_SIGNALS:
    void FontChanged(const QString &propertyName);

private:
    void changed(const char *attribute);

    QString m_name = QStringLiteral("Tahoma");
    double m_size = 8.25;
    int m_weight = 400;
    bool m_italic = false;
    bool m_underline = false;
    bool m_strikethrough = false;
    int m_charset = 0;
};

using FontRef = QSharedPointer<SharedFont>;
