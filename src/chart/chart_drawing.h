// What the preparation step draws: the seam between preparing the series and
// drawing the chart screen.
#pragma once

#include "chart/chart_state.h"

namespace kes::chart {

// Volume and, for equivolume charts, the equivolume data (unless already in place).
void PrepareVolumeData(Chart& chart);
// Moving average and bands, scale widening, the price chart, the month
// separators and the statistics line.
void DrawPriceChartScreen(Chart& chart);
// The two studies of every normal chart: the midpoint rule in the upper window
// and the stochastic in the lower one.
void DrawDefaultStudies(Chart& chart);

}  // namespace kes::chart
