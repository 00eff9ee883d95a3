// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor. All rights reserved.
#pragma once

#include <QString>
#include <QStringList>

/// Turns the lines of an event log ("12<tab>MouseDown(1, 0, 40, 25)") into
/// what a user takes away: plain text, one line per event as shown, or
/// CSV with the columns Number, Event and one column per parameter, each
/// value typed as logged (a text keeps its quotes, so the text "45" and
/// the number 45 stay apart). Writing is all or nothing.
namespace EventLogExport {

/// One logged event, read back from its line.
struct Entry
{
    QString number;
    QString event;
    QStringList parameters;
};

/// Reads a log line. A line that does not have the log's shape is kept
/// whole as the event, with no number and no parameters.
Entry parseLine(const QString &line);

/// The lines as plain text, each ended by a line feed.
QString plainText(const QStringList &lines);

/// The lines as CSV (RFC 4180, CR LF line ends), with a header row.
QString csv(const QStringList &lines);

/// One CSV field: quoted, with inner quotes doubled, when it holds a
/// comma, a quote or a line break.
QString csvField(const QString &value);

/// Writes `text` as UTF-8 to `path`, replacing the file only once all of
/// it is written. On failure returns false with the reason in `error`
/// and leaves any existing file as it was.
bool writeFile(const QString &path, const QString &text, QString *error);

} // namespace EventLogExport
