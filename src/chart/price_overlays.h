// The overlays of the price chart, drawn and removed by exclusive or.
#pragma once

#include "chart/chart_state.h"

namespace kes::chart {

// X: the triple moving averages.
void ToggleTripleAverages(Chart& chart);
// Ctrl+Y: the moving average and its bands.
void ToggleBandOverlay(Chart& chart);

}  // namespace kes::chart
