// The volume studies as values by bar: the three-bar average of the volume
// and William's on-balance volume.
#pragma once

#include "shared/price_series.h"
#include "studies/bar_values.h"
#include "studies/extremes.h"

namespace kes::studies {

// The first average takes bars 1 to 3.
inline int VolumeAverageLookback() { return 2; }

// The mean volume of bars i - 2 to i, for bars 3 to Count.
BarValues ComputeVolumeAverage(const PriceSeries& series);

struct OnBalanceVolume {
  BarValues total;  // bars 1 to Count - 1: the last bar has no following volume
  // Start values 0 and 10000, so totals all above 10000 are measured from
  // 10000 and totals all below 0 reach up to 0.
  Extremes totals{.highest = 0.0f, .lowest = 10000.0f};
};

// The running total of each bar's close-minus-open move, weighted by the
// volume of the following bar and divided by the bar's range (1 for a bar
// without range).
OnBalanceVolume ComputeOnBalanceVolume(const PriceSeries& series);

}  // namespace kes::studies
