// The running highest and lowest value of a study's scan. Every study gives
// its own start values: they are part of what it draws, because a value that
// never lies beyond a start value leaves it standing.
#pragma once

#include <cmath>

namespace kes::studies {

struct Extremes {
  float highest;
  float lowest;

  // Each extreme is replaced only by a value strictly beyond it. TakeHigh and
  // TakeLow serve the studies that take highs and lows from different series.
  void TakeHigh(float v) {
    if (v > highest) highest = v;
  }
  void TakeLow(float v) {
    if (v < lowest) lowest = v;
  }
  void Take(float v) {
    TakeHigh(v);
    TakeLow(v);
  }

  // The larger of the highest value and the size of the lowest: the half
  // height of a scale centred on zero.
  float Extent() const { return std::fabs(lowest) > highest ? std::fabs(lowest) : highest; }
};

}  // namespace kes::studies
