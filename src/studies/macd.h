// MACD as values by bar: the short and the long average of the bar
// midpoints, their difference, its lagged average (the signal) and the
// oscillator, the difference less its signal.
#pragma once

#include <algorithm>

#include "shared/price_series.h"
#include "studies/bar_values.h"
#include "studies/extremes.h"

namespace kes::studies {

struct MacdPeriods {
  int short_ma = 0;  // S
  int long_ma = 0;   // L
  int lag = 0;       // G
  int FirstSignalBar() const { return long_ma + lag; }
};

// The bars before the first difference: both averages need their window.
inline int MacdLookback(const MacdPeriods& p) { return std::max(p.short_ma, p.long_ma) - 1; }

struct MacdLines {
  BarValues short_ma;  // bars S to Count
  BarValues long_ma;   // bars L to Count
  BarValues macd;      // ShortMa - LongMa
  Extremes price{.highest = 0.0f, .lowest = 10000.0f};         // of both averages
  Extremes difference{.highest = -1000.0f, .lowest = 10000.0f};  // of Macd
};

struct MacdSignal {
  BarValues signal;      // the average of Macd over the G bars after bar L, from bar L + G
  BarValues oscillator;  // Macd - Signal, from bar L + G
  Extremes oscillator_extremes{.highest = -1000.0f, .lowest = 10000.0f};
};

// The averages from running sums in double precision, over periods of 1 to
// Count bars.
MacdLines ComputeMacd(const PriceSeries& series, const MacdPeriods& p);

// When L + G lies past the last bar no signal is taken. A lag of 0 otherwise
// raises the division by zero.
MacdSignal ComputeMacdSignal(const MacdLines& lines, const MacdPeriods& p, int count);

}  // namespace kes::studies
