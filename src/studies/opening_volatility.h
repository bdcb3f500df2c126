// The price volatility from opening as values by bar.
#pragma once

#include "shared/price_series.h"
#include "studies/bar_values.h"
#include "studies/extremes.h"

namespace kes::studies {

// The first ratios need a window of p bars.
inline int OpeningVolatilityLookback(int p) { return p - 1; }

struct OpeningVolatility {
  BarValues up;    // (High - Open) over its average over the p bars ending there
  BarValues down;  // (Open - Low) over its average
  Extremes up_extremes{.highest = -9999.0f, .lowest = 10000.0f};
  Extremes down_extremes{.highest = -9999.0f, .lowest = 10000.0f};
};

// One pass of period p (0 <= p <= Count). A bar whose window never reached
// above the open gets neither ratio, and one whose window never reached below
// it no downward ratio: such a bar keeps the ratios of `earlier` (the pass
// before, or none). A period of 0 raises the division by zero although its
// windows hold no bar to divide.
OpeningVolatility ComputeOpeningVolatility(const PriceSeries& series, int p,
                                           const OpeningVolatility& earlier = {});

}  // namespace kes::studies
