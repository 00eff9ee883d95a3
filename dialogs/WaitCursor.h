// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#pragma once

/// The hourglass pointer for as long as it lives, or until restore().
/// Outside a GUI application it does nothing.
class WaitCursor
{
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;

    /// Puts the previous pointer back now (a message that follows is not
    /// a wait).
    void restore();

    /// How many times a wait pointer has been put up in this process: the
    /// pointer is gone again before anyone can look, so a test counts.
    static int timesShown();

private:
    bool m_set;
};
