// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#pragma once

#include "EventLogExport.h"
#include "LogValue.h"
#include "OleColor.h"
#include "PersistedProperties.h"

#include <QFontMetricsF>
#include <QList>
#include <QWidget>

#include <functional>

class EventLogModel;
class EventLogView;
class QAction;
class QCheckBox;
class QLabel;
class QMenu;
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
///
/// The lines can be taken away: the list's context menu and its keys copy
/// the selected lines (Ctrl+C) or all of them, select all (Ctrl+A) and,
/// once the host gives the log a save dialog, save the log as plain text
/// or CSV. The host may add entries of its own to the menu.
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

    /// What a save dialog gives back: the chosen path (empty after cancel
    /// or failure) and the file type chosen, counted from 1.
    struct SaveChoice
    {
        QString path;
        int fileType = 1;
    };
    /// Asks the user where to save the log: a save dialog over `owner`
    /// offering the file types `fileTypes` ("|"-separated display names and
    /// patterns) with `defaultExtension` for a name typed without one.
    using SaveDialog =
        std::function<SaveChoice(QWidget *owner, const QString &fileTypes, const QString &defaultExtension)>;
    /// Gives the log its save dialog; without one Save As is unavailable.
    /// The log knows no dialog of its own: the host chooses how files are
    /// picked, as it does for every other file it reads or writes.
    void setSaveDialog(SaveDialog dialog);

    /// Adds an entry of the host's to the end of the context menu, after a
    /// separator. The log does not take ownership; an entry deleted by its
    /// owner leaves the menu.
    void addContextAction(QAction *action);
    /// Every entry of the context menu in order, the host's last; a
    /// separator sits between the log's own and the host's.
    QList<QAction *> contextActions() const;
    /// The context menu as it pops up, its entries enabled as they apply
    /// now. The caller owns it.
    QMenu *createContextMenu(QWidget *parent);

    /// The selected lines, oldest first.
    QStringList selectedLines() const;
    /// Every line, oldest first.
    QStringList allLines() const;
    /// Puts the selected lines on the clipboard as plain text, one line
    /// per event; nothing selected leaves the clipboard alone.
    void copySelectedLines();
    /// Puts every line on the clipboard as plain text.
    void copyAllLines();
    /// Selects every line; the current line stays where it is.
    void selectAllLines();
    /// Asks for a path and saves every line there, as plain text or CSV as
    /// the path and the file type chosen say. A write that fails is shown
    /// in a message box with its reason; the log keeps every line.
    void saveAs();
    /// Writes every line to `path` in `format`, all or nothing. On failure
    /// returns false with the reason in `error`.
    bool saveTo(const QString &path, EventLogExport::Format format, QString *error) const;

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
    void createContextActions();
    void updateContextActions();
    void showContextMenu(const QPoint &at);
    void appendLines(QStringList &lines, int first, int last) const;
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

    QAction *m_copy = nullptr;
    QAction *m_copyAll = nullptr;
    QAction *m_selectAll = nullptr;
    QAction *m_saveAs = nullptr;
    QAction *m_hostSeparator = nullptr;
    QList<QAction *> m_hostActions;
    SaveDialog m_saveDialog;

    qint32 m_counter = 0;
    bool m_aboutVisible = false;
    bool m_exitVisible = false;
    bool m_standardVisible = false;
    OleColor::Value m_backColor = OleColor::ButtonFace;
    QFontMetricsF m_metrics;
};
