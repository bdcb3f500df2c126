// The midpoint rule as its verdicts by bar.
#pragma once

#include "shared/price_series.h"
#include "studies/bar_values.h"

namespace kes::studies {

// The rule is checked on the bars before the last, at most this many.
inline constexpr int kMidpointChecks = 31;

struct MidpointRule {
  // +1 where the rule held and -1 where it failed, for the bars checked
  // (first to Count - 1); at Count the signal of the last bar: +1 for a close
  // above its midpoint, else -1.
  BarValues verdict;
  float percent = 0.0f;   // of the checks that held, rounded half up
  float avg_gain = 0.0f;  // over the checks that held, to cents
  float avg_loss = 0.0f;  // over those that failed, to cents
};

// A bar that closes above its midpoint (to cents) is followed by a bar that
// trades above that close; one that closes at or below it by a bar that
// trades below it.
MidpointRule ComputeMidpointRule(const PriceSeries& series);

}  // namespace kes::studies
