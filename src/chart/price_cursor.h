// The price cursor, drawn with the exclusive-or line.
#pragma once

#include "chart/chart_state.h"

namespace kes::chart {

// Moves the price cursor `steps` scale steps (1 or 15) up (+1) or down (-1).
void MovePriceCursor(Chart& chart, int direction, int steps);

}  // namespace kes::chart
