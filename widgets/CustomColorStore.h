// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#pragma once

#include "OleColor.h"

#include <QByteArrayView>
#include <QString>

#include <array>

/// The sixteen custom colours that the colour chooser offers, as the user
/// keeps them in the per-user settings store: application
/// "Veltor Non-VDL User Settings", section "CustomColors", keys "0" to
/// "15", each value the decimal text of an RGB value (red in the low
/// byte). On Linux that is the file
/// `$XDG_CONFIG_HOME/Veltor/Veltor Non-VDL User Settings.conf`
/// (`~/.config/...` by default):
///
///     [CustomColors]
///     0=255
///     1=65280
///
/// The program only reads this store; nothing here ever writes to it.
/// The file is read as plain "key=value" lines, not through QSettings:
/// the store only ever holds numbers as text, and Qt's reader would also
/// decode serialised values (`@Variant(...)`) of any depth from it, which
/// a damaged or hostile file can use to exhaust the stack. Only a regular
/// file of at most MaxFileBytes is read; anything else reads as nothing
/// stored, so every slot is white.
class CustomColorStore
{
public:
    static constexpr int SlotCount = 16;
    using Table = std::array<OleColor::Value, SlotCount>;

    CustomColorStore() = delete;

    /// Largest store file read.
    static constexpr qint64 MaxFileBytes = 1 << 20;

    static QString applicationName();
    static QString section();

    /// Where the store lives: under the user's configuration folder
    /// (XDG_CONFIG_HOME, or ~/.config).
    static QString filePath();

    /// Reads all sixteen slots afresh from the store.
    static Table read();

    /// The sixteen slots that the text of a store file gives.
    static Table parse(QByteArrayView fileText);

    /// The colour that one stored text stands for. A missing or empty
    /// text gives white. Otherwise the text's leading numeric value is
    /// rounded to a whole number, halves going to the even neighbour
    /// ("12.5" gives 12, "13.5" gives 14), and kept as a 32-bit value;
    /// text without a leading number gives 0 (black). A value that does
    /// not fit in a signed 32-bit integer is no colour at all, and the
    /// slot then holds white, as if nothing were stored.
    static OleColor::Value valueOfText(const QString &text);
};
