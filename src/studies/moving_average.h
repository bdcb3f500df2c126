// The chart's moving average and its standard-deviation band.
#pragma once

#include <string_view>

#include "shared/price_series.h"
#include "studies/bar_values.h"

namespace kes::studies {

enum class AverageType { Midpoint, Simple, Exponential, Weighted, None };

// The MovingAverageType setting in upper case, compared whole with the
// one-letter codes M, S, E and W; any other setting computes no average.
AverageType AverageTypeOf(std::string_view setting);

// Bars before the first value of a p-bar average and of its band. The
// exponential average alone holds a value from bar 1 on.
inline int MovingAverageLookback(int period) { return period - 1; }

struct MovingAverage {
  // The period asked for, raised to 0 when below it and, for a known type,
  // lowered to Count when longer than the series. The chart keeps it as its
  // MaPeriod, which the price chart and several studies read afterwards.
  int period = 0;
  BarValues line;
  BarValues band;  // the sample standard deviation of the same window
  // A period of 0 has no average and a period of 1 no band: their divisors
  // are 0. The average of period 1 is computed all the same, and the band
  // stays empty; the chart program raises the division by zero.
  bool divides_by_zero = false;
};

// The average of `type` over `period` bars of the closes, or of the bar
// midpoints Low + BarRange / 2 for type M, with its band. The slots without
// a value hold 0; with an unknown type all do.
MovingAverage ComputeMovingAverage(const PriceSeries& series, const Series& bar_range, AverageType type,
                                   int period);

}  // namespace kes::studies
