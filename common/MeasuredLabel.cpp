// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "MeasuredLabel.h"

#include "WindowConventions.h"

using WindowConventions::LabelMeasure;
using WindowConventions::rememberedLabelSize;

MeasuredLabel::MeasuredLabel(const QString &text, QWidget *parent)
    : QLabel(text, parent)
{
}

QSize MeasuredLabel::sizeHint() const
{
    return rememberedLabelSize(this, LabelMeasure::SizeHint, hintWidth(), [this] { return QLabel::sizeHint(); });
}

QSize MeasuredLabel::minimumSizeHint() const
{
    return rememberedLabelSize(this, LabelMeasure::MinimumSizeHint, hintWidth(),
                               [this] { return QLabel::minimumSizeHint(); });
}

int MeasuredLabel::hintWidth() const
{
    // A label that wraps its words proposes a width no wider than its
    // maximum; any other label's hints are its text's own size.
    return wordWrap() ? maximumWidth() : -1;
}

int MeasuredLabel::heightForWidth(int width) const
{
    return rememberedLabelSize(this, LabelMeasure::HeightForWidth, width, [this, width] {
               return QSize(width, QLabel::heightForWidth(width));
           }).height();
}
