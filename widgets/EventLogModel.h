// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor. All rights reserved.
#pragma once

#include <QAbstractListModel>
#include <QString>

#include <deque>

/// The lines of an event log, oldest first. The log holds at most
/// MaxLines lines: appending to a full log drops the oldest line first, so
/// a long session keeps its most recent events in bounded memory. Both
/// ends are O(1), so the cost of a line does not grow with the log.
class EventLogModel : public QAbstractListModel
{
    Q_OBJECT
public:
    /// The most lines kept (the highest signed 16-bit line index + 1 of a
    /// classic list box, which is also plenty to scroll through).
    static constexpr int MaxLines = 32767;

    explicit EventLogModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    /// Appends a line at the end, dropping the oldest one when full.
    void append(const QString &line);
    /// Removes every line.
    void clear();

    /// The line at `row`; an empty text outside the log.
    QString line(int row) const;

private:
    std::deque<QString> m_lines;
};
