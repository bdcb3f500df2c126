#pragma once

#include "chart/chart_state.h"

namespace kes::chart {

// Dotted lines before the first bar of every month.
void DrawMonthSeparators(Chart& chart);

}  // namespace kes::chart
