#pragma once

#include "chart/chart_state.h"

namespace kes::chart {

// The two lines under the chart that describe the bar under the bar cursor.
void ShowCursorReadout(Chart& chart);

}  // namespace kes::chart
