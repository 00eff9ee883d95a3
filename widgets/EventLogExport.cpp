// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "EventLogExport.h"

#include <QSaveFile>

namespace {

/// Splits the text between the parentheses at the ", " that separate
/// values. A text value is between double quotes and may itself hold ", "
/// (inner quotes are not doubled in the log): a separator counts only
/// outside quotes, and a quote closes a text only before a separator or
/// the end.
QStringList splitParameters(const QString &inside)
{
    // Example: for `"a, b", 3` the quote at 0 opens a text, the comma inside it is kept, the quote
    // before ", " closes it, and the values are `"a, b"` and `3`, quotes kept.
    QStringList values;
    QString current;
    bool inText = false;
    for (qsizetype i = 0; i < inside.size(); ++i) {
        const QChar c = inside.at(i);
        if (c == u'"') {
            // A quote opens a text only at the start of a value; anywhere else it is kept as a
            // plain character.
            if (!inText && current.isEmpty())
                inText = true;
            else if (inText && (i + 1 == inside.size() || inside.mid(i + 1, 2) == QLatin1String(", ")))
                inText = false;
            current += c;
            continue;
        }
        if (!inText && c == u',' && inside.mid(i, 2) == QLatin1String(", ")) {
            values.append(current);
            current.clear();
            // Skips the space of the separator, so the next value starts at its first character.
            ++i;
            continue;
        }
        current += c;
    }
    // Empty parentheses give no parameters rather than one empty one; a trailing separator, as in
    // "1, ", still gives a last empty value.
    if (!current.isEmpty() || !values.isEmpty())
        values.append(current);
    return values;
}

} // namespace

namespace EventLogExport {

QString saveFileTypes()
{
    return QStringLiteral("Text Files (*.txt)|*.txt|CSV Files (*.csv)|*.csv");
}

QString defaultExtension()
{
    return QStringLiteral("txt");
}

Format formatFor(const QString &path, int fileType)
{
    // A name the user typed with its own extension says what they want,
    // whichever type the dialog showed.
    if (path.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive))
        return Format::Csv;
    if (path.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive))
        return Format::PlainText;
    // Type 2 is CSV, the second entry of saveFileTypes(); e.g. "log" with type 2 is CSV, while
    // "log.dat" with type 1 is plain text.
    return fileType == 2 ? Format::Csv : Format::PlainText;
}

QString text(const QStringList &lines, Format format)
{
    return format == Format::Csv ? csv(lines) : plainText(lines);
}

Entry parseLine(const QString &line)
{
    const qsizetype tab = line.indexOf(u'\t');
    const qsizetype open = line.indexOf(u'(', tab + 1);
    // A line with no tab, a tab first, no "(" after the tab or no closing ")" is not in the log's
    // shape.
    if (tab <= 0 || open < 0 || !line.endsWith(u')'))
        return {QString(), line, {}};
    Entry entry;
    entry.number = line.left(tab);
    entry.event = line.mid(tab + 1, open - tab - 1);
    // The text between the "(" and the final ")", both left out.
    entry.parameters = splitParameters(line.mid(open + 1, line.size() - open - 2));
    return entry;
}

QString plainText(const QStringList &lines)
{
    QString text;
    qsizetype size = 0;
    for (const QString &line : lines)
        size += line.size() + 1;
    // Reserving the total length up front, with one extra character for each line feed, lets the
    // loop append without reallocating.
    text.reserve(size);
    for (const QString &line : lines) {
        text += line;
        text += u'\n';
    }
    return text;
}

QString csvField(const QString &value)
{
    const bool needsQuotes = value.contains(u',') || value.contains(u'"') || value.contains(u'\n')
        || value.contains(u'\r');
    if (!needsQuotes)
        return value;
    QString quoted = value;
    // E.g. the logged text value "x", quotes included, is written as """x""".
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return u'"' + quoted + u'"';
}

QString csv(const QStringList &lines)
{
    QList<Entry> entries;
    entries.reserve(lines.size());
    // The header gets one Parameter column per value of the widest entry; a row with fewer values
    // ends after its last one.
    qsizetype widest = 0;
    for (const QString &line : lines) {
        entries.append(parseLine(line));
        widest = qMax(widest, entries.last().parameters.size());
    }
    QString text = QStringLiteral("Number,Event");
    for (qsizetype i = 1; i <= widest; ++i)
        text += QStringLiteral(",Parameter %1").arg(i);
    text += QLatin1String("\r\n");
    for (const Entry &entry : std::as_const(entries)) {
        text += csvField(entry.number);
        text += u',';
        text += csvField(entry.event);
        for (const QString &parameter : entry.parameters) {
            text += u',';
            text += csvField(parameter);
        }
        text += QLatin1String("\r\n");
    }
    return text;
}

bool writeFile(const QString &path, const QString &text, QString *error)
{
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and replaces the target only in commit(); `error` must
    // point to a string.
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    const QByteArray bytes = text.toUtf8();
    // A short write or a failed commit reports the reason and discards the temporary data, so an
    // existing file stays as it was.
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    return true;
}

} // namespace EventLogExport
