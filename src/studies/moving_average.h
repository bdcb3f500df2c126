// The chart's moving average and its standard-deviation band.
#pragma once

#include "chart/chart_state.h"

namespace kes::studies {

// Fills MaLine and MaBand from MaPeriod and the MovingAverageType setting
// (types S, M, E and W); raises MaPeriod to 0 when it is below, and lowers it
// to Count when it is larger.
void ComputeMovingAverage(chart::Chart& chart);

}  // namespace kes::studies
