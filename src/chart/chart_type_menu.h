#pragma once

#include <optional>

#include "chart/chart_program.h"
#include "chart/chart_state.h"

namespace kes::chart {

// The accent key: the chart type menu; a chosen type is written to screen.dis
// and drawn (reloading after an equivolume chart).
std::optional<Step> ChartTypeMenu(Chart& chart);

}  // namespace kes::chart
