// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#pragma once

#include <QString>
#include <QStringList>

/// Turns the lines of an event log ("12<tab>MouseDown(1, 0, 40, 25)") into
/// what a user takes away: plain text, one line per event as shown, or
/// CSV with the columns Number, Event and one column per parameter, each
/// value typed as logged (a text keeps its quotes, so the text "45" and
/// the number 45 stay apart). Writing is all or nothing.
namespace EventLogExport {

/// The two forms a log is saved in.
enum class Format { PlainText, Csv };

/// The file types a save dialog offers for a log, "|"-separated display
/// names and patterns: plain text first, then CSV.
QString saveFileTypes();

/// The default extension of a saved log, without the dot.
QString defaultExtension();

/// The form a log saved as `path` takes: the name's own extension when it
/// is one of the two (".csv", ".txt", in any case), otherwise the file type
/// chosen in the dialog (`fileType` counted from 1, as saveFileTypes()
/// lists them; anything but 2 is plain text).
Format formatFor(const QString &path, int fileType);

/// The lines in the given form.
QString text(const QStringList &lines, Format format);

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
