// The buying pressure studies as values by bar: for each bar the rise from
// the open to the high plus the rise from the low to the close, as a share of
// twice the high-low range.
#pragma once

#include "shared/price_series.h"
#include "studies/bar_values.h"

namespace kes::studies {

inline constexpr int kShortPressureAverage = 5;
inline constexpr int kLongPressureAverage = 10;

// The bars before the first value of a p-bar average of the pressure.
inline int PressureAverageLookback(int p) { return p - 1; }

struct BuyingPressure {
  BarValues pressure;
  BarValues short_average;  // over 5 bars
  BarValues long_average;   // over 10 bars
};

// Every bar's pressure; a bar without range keeps the value of the bar
// before (0 before bar 1).
BuyingPressure ComputeBuyingPressure(const PriceSeries& series);

// The pressure of each pair of consecutive bars over both ranges, stored at
// the pair's second bar: the first pair is bars 1 and 2 when Count is even,
// bars 2 and 3 when it is odd. A pair whose first bar has no range keeps the
// value before. The averages count bar 2's value in place of bar 1's. Two
// ranges adding up to 0 raise the division by zero.
BuyingPressure ComputeTwoDayBuyingPressure(const PriceSeries& series);

// The pressure of a close at the high, of a close at the low and of the
// actual close, each bar without range keeping the values before.
struct HighLowLastPressure {
  BarValues at_high;
  BarValues at_low;
  BarValues actual;
};

HighLowLastPressure ComputeHighLowLastPressure(const PriceSeries& series);

}  // namespace kes::studies
