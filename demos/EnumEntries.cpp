// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "EnumEntries.h"

namespace EnumEntries {

QStringList of(const QMetaEnum &enumeration, int count)
{
    const int available = enumeration.keyCount();
    const int wanted = count < 0 ? available : qMin(count, available);
    QStringList entries;
    entries.reserve(wanted);
    for (int i = 0; i < wanted; ++i) {
        // A list position is the value, so the constants must run 0, 1, 2...
        Q_ASSERT(enumeration.value(i) == i);
        entries.append(QLatin1Char(' ') + QLatin1String(enumeration.key(i)));
    }
    return entries;
}

} // namespace EnumEntries
