#pragma once

#include "chart/chart_state.h"

namespace kes::chart {

// The two studies of every normal chart: the midpoint rule in the upper window
// and the stochastic in the lower one.
void DrawDefaultStudies(Chart& chart);

}  // namespace kes::chart
