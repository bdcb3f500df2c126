// The chart screen loop: reads keys without waiting and serves each by its
// row of the key tables.
#pragma once

#include "chart/chart_program.h"
#include "chart/chart_state.h"

namespace kes::chart {

// Reads keys until one leads to another step.
Step ChartLoop(Chart& chart);

}  // namespace kes::chart
