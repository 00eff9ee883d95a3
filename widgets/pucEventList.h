// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor. All rights reserved.
#pragma once

#include "LogValue.h"
#include "OleColor.h"
#include "PersistedProperties.h"

#include <QFontMetricsF>
#include <QList>
#include <QWidget>

class EventLogModel;
class EventLogView;
class QCheckBox;
class QLabel;
class QPushButton;

/// The event log of a demonstration window: numbered one-line entries,
/// newest last, with a Clear button under them and, as the host chooses,
/// About and Exit buttons and a Standard Colours check box.
///
/// Each Add() writes the next number, a tab and the event's name with its
/// parameters, selects the new line and widens the list's sideways scroll
/// range when the line is wider than any before. Numbering goes on across
/// Clear(); only the Clear button starts it again at 1. The log keeps the
/// most recent EventLogModel::MaxLines lines: beyond that each new line
/// drops the oldest one, while the numbering goes on.
class pucEventList : public QWidget, public PersistedProperties
{
    Q_OBJECT
    Q_PROPERTY(bool AboutVisible READ aboutVisible WRITE setAboutVisible)
    Q_PROPERTY(bool ExitVisible READ exitVisible WRITE setExitVisible)
    Q_PROPERTY(bool StandardColoursValue READ standardColoursValue WRITE setStandardColoursValue)
    Q_PROPERTY(OleColor::Value BackColor READ backColor WRITE setBackColor)
    Q_PROPERTY(bool StandardColoursVisible READ standardColoursVisible WRITE setStandardColoursVisible)

public:
    explicit pucEventList(QWidget *parent = nullptr);
    ~pucEventList() override;

    /// Returns or sets if the About button is visible.
    bool aboutVisible() const { return m_aboutVisible; }
    void setAboutVisible(bool visible);
    /// Returns or sets if the exit button is visible.
    bool exitVisible() const { return m_exitVisible; }
    void setExitVisible(bool visible);
    /// Returns or sets the value of the Standard Colours checkbox.
    bool standardColoursValue() const;
    void setStandardColoursValue(bool value);
    /// The background behind the label, the check box and the buttons.
    /// A value that is neither RGB nor a known system colour is error 380
    /// and changes nothing.
    OleColor::Value backColor() const { return m_backColor; }
    void setBackColor(OleColor::Value color);
    bool standardColoursVisible() const { return m_standardVisible; }
    void setStandardColoursVisible(bool visible);

    /// Appends one line: the next number, a tab, `Procedure` and the values
    /// in parentheses, texts in double quotes, for example
    /// `Add("MouseDown", Button, Shift, X, Y)`.
    template<typename... Vars>
    void Add(const QString &Procedure, const Vars &...vars)
    {
        AddValues(Procedure, QList<LogValue>{vars...});
    }
    void AddValues(const QString &Procedure, const QList<LogValue> &Vars);

    /// Empties the list; the numbering goes on from the last number.
    void Clear();

    void InitProperties() override;
    void ReadProperties(const PropertyBag &bag) override;
    void WriteProperties(PropertyBag &bag) const override;

    /// Number of the last line added (0 before the first, and after the
    /// Clear button).
    qint32 lineCounter() const { return m_counter; }
    int lineCount() const;
    /// The whole line: number, tab and text. Empty outside the list.
    QString lineText(int row) const;
    /// Width in pixels over which the list scrolls sideways.
    int horizontalExtent() const;

Q_SIGNALS:
    void StandardColoursClicked(bool IsStandard);
    void ExitClicked();
    void AboutClicked();
    void PropertyChanged(const QString &name);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void relayout();
    void clearClicked();
    void exitClicked();

    QLabel *m_header = nullptr;
    EventLogModel *m_model = nullptr;
    EventLogView *m_list = nullptr;
    QCheckBox *m_standard = nullptr;
    QPushButton *m_about = nullptr;
    QPushButton *m_clear = nullptr;
    QPushButton *m_exit = nullptr;

    qint32 m_counter = 0;
    bool m_aboutVisible = false;
    bool m_exitVisible = false;
    bool m_standardVisible = false;
    OleColor::Value m_backColor = OleColor::ButtonFace;
    QFontMetricsF m_metrics;
};
