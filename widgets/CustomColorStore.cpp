// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "CustomColorStore.h"

#include "AppInfo.h"
#include "NumberText.h"
#include "RegularFile.h"
#include "RuntimeError.h"

#include <QStandardPaths>

namespace {

/// A value as it stands after the "=": blanks around it dropped, and one
/// pair of double quotes, as an INI writer puts around text with blanks.
QByteArrayView storedValue(QByteArrayView value)
{
    // `  "255"  ` becomes `255`; a lone `"` is kept as it is, because at least two characters are
    // needed to drop a pair.
    value = value.trimmed();
    if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
        value = value.sliced(1, value.size() - 2);
    return value;
}

/// The slot a key names: the decimal text of 0 to 15 exactly, or -1.
int slotOfKey(QByteArrayView key)
{
    // Keys longer than two characters are turned down before the loop, so the sum can never
    // overflow.
    if (key.isEmpty() || key.size() > 2)
        return -1;
    int slot = 0;
    for (char c : key) {
        if (c < '0' || c > '9')
            return -1;
        slot = slot * 10 + (c - '0');
    }
    // "05" is turned down while "0" alone is kept; "16" to "99" fail the range check below.
    if (key.size() == 2 && key.front() == '0')
        return -1;
    return slot < CustomColorStore::SlotCount ? slot : -1;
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

QString CustomColorStore::filePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/' + AppInfo::organisation()
           + u'/' + applicationName() + QStringLiteral(".conf");
}

CustomColorStore::Table CustomColorStore::read()
{
    const RegularFile::Contents contents = RegularFile::read(filePath(), MaxFileBytes);
    // A file that is missing, not regular, too large or unreadable parses as empty text, so every
    // slot gets the empty-text default.
    return parse(contents.status == RegularFile::Status::Read ? QByteArrayView(contents.bytes) : QByteArrayView());
}

CustomColorStore::Table CustomColorStore::parse(QByteArrayView fileText)
{
    std::array<QString, SlotCount> texts;
    const QByteArray wanted = section().toLatin1();
    bool inSection = false;
    qsizetype start = 0;
    while (start < fileText.size()) {
        qsizetype end = fileText.indexOf('\n', start);
        if (end < 0)
            end = fileText.size();
        const QByteArrayView line = fileText.sliced(start, end - start).trimmed();
        start = end + 1;
        // A header line opens or closes the section: spaces inside the brackets are trimmed and
        // the name is compared case-sensitively, so any other header ends the section.
        if (line.startsWith('[')) {
            inSection = line.endsWith(']') && line.sliced(1, line.size() - 2).trimmed() == wanted;
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        // Lines without '=', or outside the section, are skipped; when a key repeats, the later
        // line wins.
        if (!inSection || equals < 0)
            continue;
        const int slot = slotOfKey(line.first(equals).trimmed());
        if (slot >= 0)
            texts[size_t(slot)] = QString::fromUtf8(storedValue(line.sliced(equals + 1)));
    }
    Table table;
    for (int slot = 0; slot < SlotCount; ++slot)
        table[size_t(slot)] = valueOfText(texts[size_t(slot)]);
    return table;
}

OleColor::Value CustomColorStore::valueOfText(const QString &text)
{
    // An empty text, whether stored so or never stored, gives classicPalette(15).
    if (text.isEmpty())
        return OleColor::classicPalette(15);
    try {
        return OleColor::Value(NumberText::toInt32(NumberText::leadingValue(text)));
    } catch (const RuntimeError &) {
        // Beyond 32 bits (or beyond any number at all): no colour.
        return OleColor::classicPalette(15);
    }
}
