// ADX, the directional movement study, as values by bar.
#pragma once

#include "shared/price_series.h"
#include "studies/bar_values.h"
#include "studies/extremes.h"

namespace kes::studies {

// The first window holds the ratios of bars 2 to p + 1.
inline int AdxLookback(int p) { return p; }

struct Adx {
  BarValues index;         // |up - down| / (up + down) of the window sums
  BarValues up_average;    // the upward ratios averaged over p bars
  BarValues down_average;  // the downward ratios averaged over p bars
  // The highest and the lowest of both averages over bars p + 1 to Count: the
  // lower window's scale.
  Extremes averages{.highest = -99999.0f, .lowest = 100000.0f};
};

// Over windows of p bars (1 <= p <= Count - 1) of each bar's upward and
// downward extension of the bar before, each divided by the bar's true range.
// A window in which no bar moved out of the previous bar's range, or a bar
// without range, gap or high, raises the division by zero.
Adx ComputeAdx(const PriceSeries& series, int p);

}  // namespace kes::studies
