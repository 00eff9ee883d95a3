// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
// The custom colours come from a settings file the user edits by hand.
// Any stored text gives a colour value (white for no text or no 32-bit
// number), and any file gives sixteen of them. The input serves both as
// one stored text and as the whole settings file.
#include "CustomColorStore.h"
#include "FuzzSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {
QTemporaryDir *home = nullptr;
QString settingsPath;
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // The settings store is read from a private folder, never the user's.
    home = new QTemporaryDir;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home->path()));
    QDir(home->path()).mkpath(QStringLiteral("Veltor"));
    settingsPath = home->filePath(QStringLiteral("Veltor/%1.conf").arg(CustomColorStore::applicationName()));
    FuzzSupport::ensureApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString text = QString::fromUtf8(bytes);
    const OleColor::Value white = OleColor::classicPalette(15);
    const OleColor::Value value = CustomColorStore::valueOfText(text);
    if (text.isEmpty() && value != white)
        FuzzSupport::fail("no text gave something other than white", text);

    QFile file(settingsPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        FuzzSupport::fail("cannot write the settings file", settingsPath);
    file.close();
    const CustomColorStore::Table table = CustomColorStore::read();
    if (table.size() != size_t(CustomColorStore::SlotCount))
        FuzzSupport::fail("not sixteen colours");
    return 0;
}
