#pragma once

#include "platform/console.h"

namespace kes::chart {

// The chart program kgraph: start-up, then cycles of symbol choice, load,
// preparation and the chart screen loop until the program ends or starts the
// menu program in its place.
void RunChartProgram(platform::Console& console);

}  // namespace kes::chart
