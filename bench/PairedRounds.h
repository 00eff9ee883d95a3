// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#pragma once

#include <QString>

#include <vector>

/// Times of a program and its baseline measured turn about (A B A B ...),
/// one pair per round, and what the benchmarks print of them: the ratio of
/// the two medians, and as its spread the middle half (first to third
/// quartile) of the ratios of the single rounds.
class PairedRounds
{
public:
    void add(double own, double baseline);

    int rounds() const { return int(m_own.size()); }
    double ownMedian() const;
    double baselineMedian() const;
    /// Median of the program's times over the median of the baseline's.
    double ratio() const;
    /// First and third quartile of the ratios of single rounds.
    double lowerQuartileRatio() const;
    double upperQuartileRatio() const;

    /// "1.12 (rounds 1.05–1.20)": the ratio and its spread.
    QString ratioText() const;

    static double median(std::vector<double> values);
    /// The value below which `fraction` of `values` lie (linear between
    /// neighbours).
    static double quantile(std::vector<double> values, double fraction);

private:
    std::vector<double> roundRatios() const;

    std::vector<double> m_own;
    std::vector<double> m_baseline;
};
