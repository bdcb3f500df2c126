// What a study computes for each bar, in the slots of the price series: bars
// `first` to `last` hold its values. `first` is the study's lookback + 1, the
// first bar with enough bars before it.
#pragma once

#include "shared/price_series.h"

namespace kes::studies {

struct BarValues {
  int first = 1;
  int last = 0;  // below `first` when no bar holds a value
  Series value{};

  float operator[](int i) const { return value[i]; }
  float& operator[](int i) { return value[i]; }
  bool Empty() const { return last < first; }
};

}  // namespace kes::studies
