// The volatility studies as values by bar: the band of the chart's moving
// average and the up-down volatility.
#pragma once

#include "shared/price_series.h"
#include "studies/bar_values.h"
#include "studies/extremes.h"

namespace kes::studies {

struct VolatilityPlot {
  BarValues band;  // the moving average's band from bar MaPeriod on
  // Start values -100 and 9000: band values above 9000 are measured from 9000.
  Extremes extremes{.highest = -100.0f, .lowest = 9000.0f};
};

// The band of an average of `ma_period` bars. A period below 1 (left by a
// failed preparation) starts at bar 1, so that no slot before the first bar
// is read; one above Count leaves no value.
VolatilityPlot ComputeVolatilityPlot(const Series& ma_band, int ma_period, int count);

// The first sums take the n moves into bars 2 to n + 1.
inline int UpDownVolatilityLookback(int n) { return n; }

struct UpDownVolatility {
  BarValues up;    // the sum of |High - previous Close| over the n moves into each bar
  BarValues down;  // the sum of |previous Close - Low|
  // Of both sums; start values 0 and 10000, so sums all above 10000 are
  // measured from 10000.
  Extremes sums{.highest = 0.0f, .lowest = 10000.0f};
};

// For 0 <= n <= Count - 1; n = 0 gives sums that are all 0.
UpDownVolatility ComputeUpDownVolatility(const PriceSeries& series, int n);

}  // namespace kes::studies
