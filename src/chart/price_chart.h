// The price chart's own keys: the chart type menu and the two overlays.
#pragma once

#include <optional>

#include "chart/steps.h"

namespace kes::chart {

// The accent key: the chart type menu; a chosen type is written to screen.dis
// and drawn (reloading after an equivolume chart).
std::optional<Step> ChartTypeMenu(Chart& chart);
// X: the triple moving averages, drawn and removed by exclusive or.
void ToggleTripleAverages(Chart& chart);
// Ctrl+Y: the moving average and its bands, drawn and removed by exclusive or.
void ToggleBandOverlay(Chart& chart);

}  // namespace kes::chart
