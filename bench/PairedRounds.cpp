// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "PairedRounds.h"

#include <algorithm>
#include <cmath>

void PairedRounds::add(double own, double baseline)
{
    m_own.push_back(own);
    m_baseline.push_back(baseline);
}

double PairedRounds::ownMedian() const
{
    return median(m_own);
}

double PairedRounds::baselineMedian() const
{
    return median(m_baseline);
}

double PairedRounds::ratio() const
{
    const double baseline = baselineMedian();
    // A baseline median of zero or less gives a ratio of 0 instead of a division by zero, so
    // ratioText then shows "0.00".
    return baseline > 0 ? ownMedian() / baseline : 0;
}

std::vector<double> PairedRounds::roundRatios() const
{
    std::vector<double> ratios;
    for (size_t i = 0; i < m_own.size(); ++i) {
        // Rounds whose baseline time is zero or less are left out, so the quartiles can rest on
        // fewer ratios than rounds() counts.
        if (m_baseline[i] > 0)
            ratios.push_back(m_own[i] / m_baseline[i]);
    }
    return ratios;
}

double PairedRounds::lowerQuartileRatio() const
{
    return quantile(roundRatios(), 0.25);
}

double PairedRounds::upperQuartileRatio() const
{
    return quantile(roundRatios(), 0.75);
}

QString PairedRounds::ratioText() const
{
    return QStringLiteral("%1 (rounds %2\u2013%3)")
        .arg(ratio(), 0, 'f', 2)
        .arg(lowerQuartileRatio(), 0, 'f', 2)
        .arg(upperQuartileRatio(), 0, 'f', 2);
}

double PairedRounds::median(std::vector<double> values)
{
    return quantile(std::move(values), 0.5);
}

// The vector comes by value, so sorting it leaves the members in their order of arrival.
double PairedRounds::quantile(std::vector<double> values, double fraction)
{
    // With no values every quantile, and so every median and ratio, is 0.
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    // Example with four values and fraction 0.25: position 0.75, below 0, above 1, weight 0.75,
    // giving 0.25 × v0 + 0.75 × v1. With five values it is 1.0 and gives v1 exactly.
    const double position = fraction * double(values.size() - 1);
    const size_t below = size_t(std::floor(position));
    // The clamp keeps `above` in range when the fraction is 1 or there is a single value; the
    // weight is then 0.
    const size_t above = std::min(below + 1, values.size() - 1);
    const double weight = position - double(below);
    return values[below] * (1 - weight) + values[above] * weight;
}
