// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

/// The filter text of the file dialog: display names and pattern lists,
/// alternating and separated by "|" ("Icons (*.ico)|*.ico|All Files
/// (*.*)|*.*"), each pattern list holding patterns separated by ";".
/// Converted here into the name filters Qt's file dialog understands.
namespace FileDialogFilter {

/// One display name with its patterns.
struct Pair
{
    QString displayName;
    QStringList patterns;

    bool operator==(const Pair &other) const = default;
};

/// The filter that serves when a caller gives none.
QString allFiles();

/// Splits the text into its pairs. Patterns are trimmed and empty ones
/// dropped; "*.*" (every file, with or without a dot) becomes "*". A
/// display name left without a pattern list is dropped, as is a pair
/// whose pattern list is empty.
QList<Pair> parse(const QString &filterText);

/// The Qt name filter for one pair: the display name followed by the
/// patterns in parentheses, separated by spaces ("Icons (*.ico) (*.ico)");
/// the dialog hides the added parentheses and shows the display name as
/// the caller wrote it.
QString nameFilter(const Pair &pair);

/// parse() and nameFilter() for every pair; the all-files filter when the
/// text holds no pair.
QStringList toNameFilters(const QString &filterText);

/// Position (from 0) of the filter selected at start. The index counts
/// from 1; 0, or an index past the last pair, selects the first pair.
int startPosition(qint32 filterIndex, qsizetype pairCount);

} // namespace FileDialogFilter
