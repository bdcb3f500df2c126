#pragma once

#include "chart/chart_state.h"

namespace kes::chart {

// Five price levels at the right edge with their ticks.
void DrawPriceLabels(Chart& chart);
// "Total Chart Range=" above the chart's bottom, or at the top when the bars
// beneath the label would run into it.
void DrawTotalRangeLabel(Chart& chart);

}  // namespace kes::chart
