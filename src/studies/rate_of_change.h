// The rate of change as values by bar.
#pragma once

#include "shared/price_series.h"
#include "studies/bar_values.h"
#include "studies/extremes.h"

namespace kes::studies {

// The first ratio divides by the midpoint of bar 1.
inline int RateOfChangeLookback(int p) { return p; }

struct RateOfChange {
  BarValues ratio;  // each bar's midpoint over the midpoint p bars earlier
  Extremes ratios{.highest = 0.0f, .lowest = 10000.0f};
};

// Midpoints Low + BarRange / 2; a bar whose midpoint is 0 takes the one
// before it, and a first bar without one takes `before_first` (the chart's
// last moving-average value). A midpoint of 0 under a ratio (1 <= p < Count)
// raises the division by zero.
RateOfChange ComputeRateOfChange(const PriceSeries& series, const Series& bar_range, float before_first,
                                 int p);

}  // namespace kes::studies
