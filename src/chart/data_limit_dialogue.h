#pragma once

#include "chart/chart_program.h"
#include "chart/chart_state.h"

namespace kes::chart {

// Ctrl+\: limits the number of bars shown.
Step LimitDataPoints(Chart& chart);

}  // namespace kes::chart
