// The frequency histogram of daily ranges as its classes.
#pragma once

#include <array>
#include <cstdint>

#include "shared/price_series.h"

namespace kes::studies {

inline constexpr int kHistogramRanges = 21;
inline constexpr int kHistogramClasses = 5;

struct RangeClasses {
  float largest = -1000.0f;
  float smallest = 99999.0f;
  std::array<float, kHistogramClasses + 1> limit{};    // slots 1..5: each class's upper limit
  std::array<int16_t, kHistogramClasses + 1> tally{};  // slots 1..5: the ranges in each class
};

// The high-low ranges of the last 21 bars (Count >= 21) in five classes of a
// fifth of the span between the smallest and the largest, each limit the one
// before plus that fifth, both kept to cents. A range counts in the first
// class whose limit it does not pass; the rounding of the step can leave the
// largest above the last limit, and then it counts in no class.
RangeClasses ComputeRangeHistogram(const PriceSeries& series);

}  // namespace kes::studies
