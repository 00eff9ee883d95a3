// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "PropertyBag.h"

#include "Picture.h"
#include "SharedFont.h"

// Scans the entries in write order and returns the first whose name matches without regard to
// case, or -1 when none does; each read, write and contains walks the list this way.
qsizetype PropertyBag::indexOf(const QString &name) const
{
    for (qsizetype i = 0; i < m_values.size(); ++i) {
        if (m_values.at(i).first.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

bool PropertyBag::sameValue(const QVariant &a, const QVariant &b)
{
    // Fonts are shared objects, so comparing the pointers would call two separate but identical
    // fonts different; their attributes are compared instead, and a null font equals only another
    // null font.
    if (a.canConvert<FontRef>() && b.canConvert<FontRef>() && a.metaType() == QMetaType::fromType<FontRef>()
        && b.metaType() == QMetaType::fromType<FontRef>()) {
        const FontRef fa = a.value<FontRef>();
        const FontRef fb = b.value<FontRef>();
        if (!fa || !fb)
            return fa == fb;
        return fa->sameAs(*fb);
    }
    // When either side is a Picture, both are converted, so a non-picture value on the other side
    // becomes a default Picture before the comparison.
    if (a.metaType() == QMetaType::fromType<Picture>() || b.metaType() == QMetaType::fromType<Picture>())
        return a.value<Picture>() == b.value<Picture>();
    if (!a.isValid() || !b.isValid())
        return a.isValid() == b.isValid();
    return a == b;
}

void PropertyBag::write(const QString &name, const QVariant &value, const QVariant &defaultValue)
{
    const qsizetype at = indexOf(name);
    // Storing nothing for a default value keeps the bag to values that differ: writing the default
    // back removes a stored entry, and writing it for an absent name stores nothing.
    if (sameValue(value, defaultValue)) {
        if (at >= 0)
            m_values.removeAt(at);
        return;
    }
    // An existing entry keeps its place and its name as first written: writing "Caption" and then
    // "caption" leaves one entry, named "Caption", holding the second value.
    if (at >= 0)
        m_values[at].second = value;
    else
        m_values.append({name, value});
}

QVariant PropertyBag::read(const QString &name, const QVariant &defaultValue) const
{
    const qsizetype at = indexOf(name);
    return at >= 0 ? m_values.at(at).second : defaultValue;
}

bool PropertyBag::contains(const QString &name) const
{
    return indexOf(name) >= 0;
}

QStringList PropertyBag::names() const
{
    QStringList list;
    for (const auto &entry : m_values)
        list.append(entry.first);
    return list;
}
