// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor. All rights reserved.
#include "CustomColorStore.h"

#include "AppInfo.h"
#include "NumberText.h"
#include "RuntimeError.h"

#include <QSettings>
#include <QStringList>
#include <QVariant>

namespace {

/// The text of a stored value as the user wrote it. The INI reader splits
/// a value at its commas ("12,5" arrives as a list); joining the parts
/// again gives the leading number its original end.
QString storedText(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<QStringList>())
        return value.toStringList().join(u',');
    return value.toString();
}

} // namespace

QString CustomColorStore::applicationName()
{
    return QStringLiteral("Veltor Non-VDL User Settings");
}

QString CustomColorStore::section()
{
    return QStringLiteral("CustomColors");
}

CustomColorStore::Table CustomColorStore::read()
{
    Table table;
    // Constructing and reading a QSettings never writes; it has no
    // pending changes to flush when it goes.
    QSettings settings(QSettings::UserScope, AppInfo::organisation(), applicationName());
    settings.beginGroup(section());
    for (int slot = 0; slot < SlotCount; ++slot)
        table[size_t(slot)] = valueOfText(storedText(settings.value(QString::number(slot))));
    return table;
}

OleColor::Value CustomColorStore::valueOfText(const QString &text)
{
    if (text.isEmpty())
        return OleColor::classicPalette(15);
    try {
        return OleColor::Value(NumberText::toInt32(NumberText::leadingValue(text)));
    } catch (const RuntimeError &) {
        // Beyond 32 bits (or beyond any number at all): no colour.
        return OleColor::classicPalette(15);
    }
}
