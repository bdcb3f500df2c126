/*
 * Slides a window of p bars over copies of the highs and lows, places each close by the caller's
 * rules, then averages the positions. The series itself changes only when KeepWidenedBars is
 * called with the result, which also raises the failure the scan merely flags.
 */
#include "studies/range_position.h"

#include <algorithm>

#include "shared/errors.h"

namespace kes::studies {

namespace {

// The bars of one window, each flat one widened before it is taken.
Extremes ScanWindow(RangePosition& r, const RangePositionRules& rules, int first, int last) {
  Extremes window = rules.no_bar_yet;
  for (int k = first; k <= last; ++k) {
    // Widens the copy in r, so later windows that overlap this bar see its new prices.
    if (r.high[k] == r.low[k]) rules.widen(r.high[k], r.low[k]);
    window.TakeHigh(r.high[k]);
    window.TakeLow(r.low[k]);
  }
  return window;
}

BarValues ThreeBarAverage(const BarValues& values) {
  BarValues average;
  // With p = 5, positions start at bar 5 and averages at bar 7, from bars 5 to 7.
  average.first = values.first + 2;
  average.last = values.last;
  for (int j = average.first; j <= average.last; ++j) {
    average[j] = (values[j - 2] + values[j - 1] + values[j]) / 3.0f;
  }
  return average;
}

}  // namespace

RangePosition ComputeRangePosition(const PriceSeries& series, int p, const RangePositionRules& rules) {
  RangePosition r;
  r.high = series.High;
  r.low = series.Low;
  r.position.first = RangePositionLookback(p) + 1;
  for (int last = p; last <= series.Count; ++last) {
    r.last_window = ScanWindow(r, rules, last - p + 1, last);
    if (r.last_window.highest - r.last_window.lowest == 0.0f) {
      r.divides_by_zero = true;
      return r;
    }
    r.position[last] = rules.position(series.Close[last], r.last_window);
    // Moves only once a position is stored, so bars from a failing window on stay outside the
    // range.
    r.position.last = last;
  }
  r.average = ThreeBarAverage(r.position);
  return r;
}

int RangePositionPeriod(int stochastic_period, int ma_period, int count) {
  return std::min(stochastic_period == 0 ? ma_period : stochastic_period, count);
}

void KeepWidenedBars(const RangePosition& r, PriceSeries& series) {
  // Stored before the raise, so the widened bars are kept even when a window fails.
  series.High = r.high;
  series.Low = r.low;
  if (r.divides_by_zero) Raise(ErrorCode::DivisionByZero, "window without range");
}

}  // namespace kes::studies
