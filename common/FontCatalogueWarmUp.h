// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#pragma once

/// Reads the system's font configuration and font catalogue on a thread of
/// its own, while the program connects to the display and builds its
/// application object. That reading (fontconfig's XML files and caches) is
/// the largest single piece of a Qt program's start, and nothing before
/// the first font look-up needs it.
class FontCatalogueWarmUp
{
public:
    /// Starts the reading; call first thing in main(), before any font
    /// is asked for. Any later call does nothing.
    static void start();

    /// Returns once the reading is done, at once if it was never started.
    /// Qt would otherwise read the configuration a second time itself.
    static void waitUntilReady();
};
