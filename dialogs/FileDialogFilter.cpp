// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "FileDialogFilter.h"

namespace FileDialogFilter {

QString allFiles()
{
    return QStringLiteral("All Files (*.*)|*.*");
}

QList<Pair> parse(const QString &filterText)
{
    const QStringList parts = filterText.split(u'|');
    QList<Pair> pairs;
    // Steps two parts at a time, display name then patterns; a last part with no partner is never
    // read, so "A|*.a|B" gives one pair.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        Pair pair;
        pair.displayName = parts.at(i).trimmed();
        for (const QString &raw : parts.at(i + 1).split(u';')) {
            QString pattern = raw.trimmed();
            if (pattern.isEmpty())
                continue;
            // On the platform the filters come from, "*.*" also matches
            // names without a dot; here that is "*".
            if (pattern == QLatin1String("*.*"))
                pattern = QStringLiteral("*");
            // Checked after the rewrite, so "*.*;*" keeps a single "*"; patterns keep the order in
            // which they first appear.
            if (!pair.patterns.contains(pattern))
                pair.patterns.append(pattern);
        }
        if (!pair.patterns.isEmpty())
            pairs.append(pair);
    }
    return pairs;
}

QString nameFilter(const Pair &pair)
{
    return QStringLiteral("%1 (%2)").arg(pair.displayName, pair.patterns.join(u' '));
}

QStringList toNameFilters(const QString &filterText)
{
    QList<Pair> pairs = parse(filterText);
    // Text with no usable pair, empty text included, falls back to the all-files text, which
    // parses to one pair with the pattern "*".
    if (pairs.isEmpty())
        pairs = parse(allFiles());
    QStringList filters;
    filters.reserve(pairs.size());
    for (const Pair &pair : pairs)
        filters.append(nameFilter(pair));
    return filters;
}

int startPosition(qint32 filterIndex, qsizetype pairCount)
{
    // Index 2 with 3 pairs gives position 1; 0, a negative index or 4 gives 0.
    if (filterIndex < 1 || filterIndex > pairCount)
        return 0;
    return filterIndex - 1;
}

} // namespace FileDialogFilter
