// The studies of day-to-day change and of the centred range as values by
// bar.
#pragma once

#include "shared/price_series.h"
#include "studies/bar_values.h"
#include "studies/extremes.h"

namespace kes::studies {

// A change needs the bar before.
inline int DailyChangeLookback() { return 1; }

// The start of the smallest change, which the first change usually replaces.
// Without any change it stays, and the extent is 10000.
inline constexpr float kNoLowestChangeYet = 10000.0f;

struct PriceChange {
  BarValues close_change;  // Close - previous Close
  BarValues open_change;   // Open - previous Close
  Extremes close_changes{.highest = 0.0f, .lowest = kNoLowestChangeYet};
};

PriceChange ComputePriceChange(const PriceSeries& series);

struct OpenToClose {
  BarValues change;  // Close - Open, from bar 2 on: the change of bar 1 is not taken
  Extremes changes{.highest = -9999.0f, .lowest = kNoLowestChangeYet};
};

OpenToClose ComputeOpenToClose(const PriceSeries& series);

struct MidToMid {
  BarValues change;   // of the midpoint Low + BarRange / 2 from the bar before
  BarValues average;  // its p-bar average from bar p on; the first change, of bar 1, is 0
  Extremes changes{.highest = 0.0f, .lowest = kNoLowestChangeYet};
};

// For 1 <= p <= Count.
MidToMid ComputeMidToMid(const PriceSeries& series, const Series& bar_range, int p);

struct CentredRange {
  BarValues range;  // High - Low of every bar
  float largest = 0.0f;
};

CentredRange ComputeCentredRange(const PriceSeries& series);

// The average BarRange of the last p bars (p <= Count); a period of 0
// raises the division by zero.
float AverageRange(const Series& bar_range, int count, int p);

}  // namespace kes::studies
