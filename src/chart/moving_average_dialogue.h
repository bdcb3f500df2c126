#pragma once

#include "chart/chart_program.h"
#include "chart/chart_state.h"

namespace kes::chart {

// Enter: asks for a new moving-average period.
Step ChangeMovingAveragePeriod(Chart& chart);

}  // namespace kes::chart
