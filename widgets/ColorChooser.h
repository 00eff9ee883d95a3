// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#pragma once

#include "CustomColorStore.h"
#include "OleColor.h"

#include <optional>

class QWidget;

/// Runs Qt's own colour dialog (never a native one, so that the custom
/// colours show) modally, preloaded with a colour and sixteen custom
/// colours, and leaves no trace behind: whatever the user does to the
/// custom colours is dropped, Qt's process-wide custom colours are put
/// back as they were, and nothing is written to any settings file.
class ColorChooser
{
public:
    ColorChooser() = delete;

    /// Blocks until the user closes the dialog. Returns the chosen colour
    /// as a plain RGB value, or nothing when the user cancelled. The
    /// dialog is placed over `owner`'s window and closes by itself if the
    /// owner goes away meanwhile.
    static std::optional<OleColor::Value> choose(QWidget *owner, OleColor::Value initialRgb,
                                                 const CustomColorStore::Table &customColors);
};
