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
    // Every measure goes through the process-wide cache; the lambda runs the plain QLabel measure
    // only when no remembered size matches, and -1 fills the width slot that only HeightForWidth
    // uses.
    return rememberedLabelSize(this, LabelMeasure::SizeHint, -1, [this] { return QLabel::sizeHint(); });
}

QSize MeasuredLabel::minimumSizeHint() const
{
    return rememberedLabelSize(this, LabelMeasure::MinimumSizeHint, -1, [this] { return QLabel::minimumSizeHint(); });
}

int MeasuredLabel::heightForWidth(int width) const
{
    // The cache holds sizes, so the height is wrapped with its width and read back with height().
    return rememberedLabelSize(this, LabelMeasure::HeightForWidth, width, [this, width] {
               return QSize(width, QLabel::heightForWidth(width));
           }).height();
}
