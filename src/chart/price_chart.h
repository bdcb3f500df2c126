// What the preparation step draws: the seam between preparing the series and
// drawing the chart screen.
#pragma once

#include "chart/chart_state.h"

namespace kes::chart {

// Volume and, for equivolume charts, the equivolume data (unless already in place).
void PrepareVolumeData(Chart& chart);
// MaLine and MaBand over MaPeriod bars; MaPeriod becomes the period used (0
// for one below 0, Count for one longer than the series). A period of 0 or 1
// raises the division by zero once they are kept.
void FillMovingAverage(Chart& chart);
// Moving average and bands, scale widening, the price chart, the month
// separators and the statistics line.
void DrawPriceChartScreen(Chart& chart);

}  // namespace kes::chart
