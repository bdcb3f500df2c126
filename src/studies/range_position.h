// Where each close lies within the highest high and the lowest low of the p
// bars ending at it, and the three-bar average of that position: the
// stochastic and Williams %R. Both widen a bar whose high equals its low
// before they take it into a window, each by its own rule, and the widened
// bars stay in the series until it is loaded again.
#pragma once

#include "shared/price_series.h"
#include "studies/bar_values.h"
#include "studies/extremes.h"

namespace kes::studies {

struct RangePositionRules {
  Extremes no_bar_yet;  // the start values of every window's extremes
  void (*widen)(float& high, float& low);  // a bar whose high equals its low
  // The position of a close in a window whose range is not 0.
  float (*position)(float close, const Extremes& window);
};

struct RangePosition {
  BarValues position;   // bars p to Count
  BarValues average;    // bars p + 2 to Count: the position averaged over three bars
  Extremes last_window;  // bars Count - p + 1 to Count
  // The highs and lows of the series with every flat bar that a window
  // reached widened.
  Series high{};
  Series low{};
  // A window without range, whose position has no divisor: the windows stop
  // at it, its bars widened, and no average is taken.
  bool divides_by_zero = false;
};

// Every window of p bars (1 <= p <= Count) is scanned afresh.
RangePosition ComputeRangePosition(const PriceSeries& series, int p, const RangePositionRules& rules);

// The StochasticPeriod setting, or MaPeriod when it is 0. A period longer
// than the series is lowered to Count, so that the one window ends on the
// last bar.
int RangePositionPeriod(int stochastic_period, int ma_period, int count);

// The widened bars stay in the series until it is loaded again, for the
// price chart's next redraw too; a window without range then raises the
// division by zero.
void KeepWidenedBars(const RangePosition& r, PriceSeries& series);

// The bars before a position of p bars: p - 1.
inline int RangePositionLookback(int p) { return p - 1; }

// K%: 0 at the window's lowest low, 100 at its highest high. A flat bar's
// high rises by 0.2% and its low falls by 0.2% of the raised high; lows above
// 30000 leave the window's lowest at that start value.
RangePosition ComputeStochastic(const PriceSeries& series, int p);

// %R: 0 at the window's highest high, -100 at its lowest low. A flat bar is
// widened by 0.15% up and down.
RangePosition ComputeWilliamsR(const PriceSeries& series, int n);

}  // namespace kes::studies
