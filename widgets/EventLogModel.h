// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QString>

#include <deque>
#include <vector>

/// The lines of an event log, oldest first. The log holds at most
/// MaxLines lines: appending to a full log drops the oldest line first, so
/// a long session keeps its most recent events in bounded memory. Both
/// ends are O(1), so the cost of a line does not grow with the log.
///
/// Lines are kept at their exact length, back to back in blocks of
/// BlockLines lines with the end of each line beside them: one byte a
/// character for lines in Latin-1 (every line the program writes itself),
/// the full two bytes of UTF-16 for any other line, so that every text
/// comes back exactly as given. A line of 35 characters takes about 40
/// bytes. Dropped lines give their memory back a whole block at a time.
class EventLogModel : public QAbstractListModel
{
    Q_OBJECT
public:
    /// The most lines kept (the highest signed 16-bit line index + 1 of a
    /// classic list box, which is also plenty to scroll through).
    static constexpr int MaxLines = 32767;
    /// Lines per block of storage.
    static constexpr int BlockLines = 512;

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
    struct Block
    {
        QByteArray text;
        /// Where each line of the block ends in `text`.
        std::vector<qsizetype> ends;
        /// Lines held as UTF-16 rather than Latin-1.
        std::vector<bool> wide;
    };

    void dropOldest();
    Block &blockWithRoom();

    std::deque<Block> m_blocks;
    /// Lines at the start of the first block that are dropped already.
    int m_dropped = 0;
    int m_count = 0;
};
