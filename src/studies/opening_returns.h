// Opening-price returns as values by bar.
#pragma once

#include "shared/price_series.h"
#include "studies/bar_values.h"

namespace kes::studies {

// The bars after each bar that are searched for its open.
inline constexpr int kBarsAhead = 10;

// For bars 1 to Count - 10: on how many of the 10 bars after it the range
// came back over the bar's open (the bar's own range, which normally holds
// its open, not counted; an open outside its own range and never revisited
// scores 0).
BarValues ComputeOpeningReturns(const PriceSeries& series);

}  // namespace kes::studies
