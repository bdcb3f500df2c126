// The daily range relative to the open and relative to the close as values:
// each bar's reach above and below its reference price, and the average
// reaches of the last n bars from which the last bar's high and low are
// projected.
#pragma once

#include "shared/price_series.h"
#include "studies/bar_values.h"

namespace kes::studies {

inline constexpr int kNetBars = 3;

// The net line's first value takes bars 1 to 3.
inline int NetReachLookback() { return kNetBars - 1; }

struct DailyRange {
  float largest_reach = 0.0f;  // the largest reach up or down of any bar
  // The average reaches of the last n bars, to cents: up positive, down negative.
  float average_up = 0.0f;
  float average_down = 0.0f;
  // From the open only: the net reach of the last three bars, (ups - downs)
  // / 3, from bar 3 on (a series of fewer bars sums only those it has), and
  // the largest of its magnitudes from bar 4 on, the net line's scale.
  BarValues net;
  float net_largest = 0.0f;
};

// For 1 <= n <= Count.
DailyRange ComputeRangeFromOpen(const PriceSeries& series, int n);
DailyRange ComputeRangeFromClose(const PriceSeries& series, int n);

}  // namespace kes::studies
