// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "PropertyTable.h"

#include "RuntimeError.h"

#include <QLatin1StringView>

namespace QuillonCtl::PropertyTable {

// The table is scanned in order and matched without regard to case, so "forecolor" finds
// ForeColor.
const PropertyInfo *find(QStringView name)
{
    for (const PropertyInfo &entry : Entries) {
        if (name.compare(QLatin1StringView(entry.name), Qt::CaseInsensitive) == 0)
            return &entry;
    }
    return nullptr;
}

const PropertyInfo *findById(qint32 dispId)
{
    // Several entries use 0 to mean "bound by name only", so id 0 finds nothing instead of
    // returning the first of them.
    if (dispId == 0)
        return nullptr;
    for (const PropertyInfo &entry : Entries) {
        if (entry.dispId == dispId)
            return &entry;
    }
    return nullptr;
}

const PropertyInfo &info(const char *name)
{
    // This is for names spelled in the button's own code; a misspelt name fails the assertion in
    // debug builds.
    const PropertyInfo *entry = find(QString::fromLatin1(name));
    Q_ASSERT_X(entry, "PropertyTable::info", name);
    return *entry;
}

void checkRange(const PropertyInfo &info, qint64 value)
{
    // Both bounds are inclusive: BorderWidth takes 0 to 100, and 101 raises 380.
    if (value < info.minimum || value > info.maximum)
        throw RuntimeError::invalidPropertyValue();
}

void checkColor(OleColor::Value value)
{
    // Only whether translate() succeeds matters here; the resolved RGB value is discarded.
    OleColor::Value rgb = 0;
    if (!OleColor::translate(value, rgb))
        throw RuntimeError::invalidPropertyValue();
}

} // namespace QuillonCtl::PropertyTable
