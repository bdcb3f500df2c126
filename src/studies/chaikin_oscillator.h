// The Chaikin oscillator as values by bar: the daily range averaged over m
// bars, and the rate of change of that average over r bars.
#pragma once

#include "shared/price_series.h"
#include "studies/bar_values.h"
#include "studies/extremes.h"

namespace kes::studies {

// The first rate of change divides by the first average, m bars in.
inline int ChaikinLookback(int m, int r) { return m + r - 1; }

struct ChaikinCurve {
  BarValues values;
  Extremes extremes{.highest = 0.0f, .lowest = 8300000.0f};
};

// The average range of bars m to Count (1 <= m <= Count), from a running sum:
// the leaving range taken off as its high and added back as its low.
ChaikinCurve ComputeAverageRange(const PriceSeries& series, int m);

// RangeChange(i) = AverageRange(i) / AverageRange(i - r) * 100, for bars m + r
// to Count; 100 means no change. An average of 0 as the base (m bars
// without any range) raises the division by zero.
ChaikinCurve ComputeRangeChange(const ChaikinCurve& average_range, int r);

}  // namespace kes::studies
