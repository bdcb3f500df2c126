// The random walk index as values by bar.
#pragma once

#include "shared/price_series.h"
#include "studies/bar_values.h"
#include "studies/extremes.h"

namespace kes::studies {

// An index of lookback k needs k true ranges, which begin at bar 2.
inline int RandomWalkLookback(int k) { return k; }

// The bar's range widened to the previous close, from bar 2 on.
BarValues ComputeTrueRanges(const PriceSeries& series, const Series& bar_range);

struct WalkLookbacks {
  int high = 1;
  int low = 1;
};

// The lookbacks from `shortest` to `longest` (at most Count - 2) whose index
// at the last bar is most telling: the largest high index above 0 and the
// smallest low index, the shorter lookback winning a tie; 1 where none is
// chosen. A lookback without true range raises the division by zero.
WalkLookbacks ChooseWalkLookbacks(const PriceSeries& series, const BarValues& true_range, int shortest,
                                  int longest);

struct WalkIndex {
  BarValues index;  // bars k + 1 to Count
  Extremes extremes{.highest = -9999.0f, .lowest = 10000.0f};
};

// (High - the lowest non-zero Low of the k bars ending at the bar) over
// k^0.5 times their average true range.
WalkIndex ComputeHighWalkIndex(const PriceSeries& series, const BarValues& true_range, int k);

// (The highest non-zero High of the k bars ending at the bar - Low) over
// k^0.5 times their average true range.
WalkIndex ComputeLowWalkIndex(const PriceSeries& series, const BarValues& true_range, int k);

}  // namespace kes::studies
