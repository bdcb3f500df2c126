#pragma once

#include "chart/chart_state.h"

namespace kes::chart {

// Clears the screen and draws the frame and the bars in the chart's style;
// sets the equivolume-ready flag and the bar cursor's start position.
void DrawPriceChart(Chart& chart);

}  // namespace kes::chart
