// The parabolic stop and reverse as the stop of every bar.
#pragma once

#include <array>

#include "shared/price_series.h"

namespace kes::studies {

// The first four bars set the prices a trend must break.
inline constexpr int kParabolicOpeningBars = 4;
inline int ParabolicLookback() { return kParabolicOpeningBars; }

struct ParabolicStops {
  // Slot i: the stop in force on bar i; slot Count + 1: tomorrow's stop.
  std::array<float, kSlots + 1> stop{};
  // The bar on which the trend was decided, the first with a stop; 0 while
  // undecided.
  int first = 0;
};

// A stop that moves each bar toward the trend's extreme price by a factor
// growing from 0.02 by 0.02 up to 0.2, and that reverses the trend when a bar
// crosses it. A bar without a high or a low takes no part: the stop in force
// is carried over it.
ParabolicStops ComputeParabolic(const PriceSeries& series);

}  // namespace kes::studies
