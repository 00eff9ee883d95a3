// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#pragma once

#include <QCheckBox>
#include <QRadioButton>

/// A check box or option button that answers a click anywhere in its
/// place as the window lays it out, not only on its indicator and text:
/// the place is what the user sees as the control, and the style's click
/// area would leave the rest of it dead. Adds no signals or properties, so
/// it stays a plain QCheckBox or QRadioButton to the meta-object system.
template<typename Button>
class FullAreaButton : public Button
{
public:
    using Button::Button;

protected:
    bool hitButton(const QPoint &pos) const override { return this->rect().contains(pos); }
};

using FullAreaCheckBox = FullAreaButton<QCheckBox>;
using FullAreaOptionButton = FullAreaButton<QRadioButton>;
