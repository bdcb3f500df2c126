// The lines of the statistics printout.
#pragma once

#include <string>
#include <vector>

#include "shared/price_series.h"
#include "studies/study_context.h"

namespace kes::studies {

// The last bar's prices and midpoint, the average A and band B of the last
// bar at A - 2B to A + 2B and, once the daily range studies have made them,
// the projected highs and lows; the last line is empty.
std::vector<std::string> StatisticsLines(const std::string& file_name, const PriceSeries& series,
                                         float average, float band, const RangeProjections& projections);

}  // namespace kes::studies
