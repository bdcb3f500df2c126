// The drawing tools of the chart screen, drawn with the exclusive-or line.
#pragma once

#include "chart/chart_state.h"

namespace kes::chart {

// The trendline key (/), the retracement key (>) and the measure key (?).
void TrendlinePoint(Chart& chart);
void RetracementPoint(Chart& chart);
void MeasurePoint(Chart& chart);

}  // namespace kes::chart
