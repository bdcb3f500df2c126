// RSI, the relative strength index, as values by bar.
#pragma once

#include "shared/price_series.h"
#include "shared/rounding.h"
#include "studies/bar_values.h"

namespace kes::studies {

// The first value belongs to the bar of the n-th change, bar round(n) + 1.
inline int RsiLookback(float n) { return static_cast<int>(RoundEven(n)); }

struct Rsi {
  BarValues index;  // in percent
  // The closes of the next bar that would bring the index to exactly 70%
  // (a rise) and to exactly 30% (a fall).
  float level70 = 0.0f;
  float level30 = 0.0f;
};

// The smoothed up-moves of the close as a share of all its smoothed moves,
// for a period n (1 <= n, round(n) + 1 <= Count). A first window whose closes
// do not move raises the division by zero, and so does any later bar once
// the decayed moves have reached 0.
Rsi ComputeRsi(const PriceSeries& series, float n);

}  // namespace kes::studies
