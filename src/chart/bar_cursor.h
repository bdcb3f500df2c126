// The bar cursor, drawn with the exclusive-or line.
#pragma once

#include "chart/chart_state.h"

namespace kes::chart {

// Moves the bar cursor `steps` bars (1 or 20) to the right (direction +1) or
// left (-1), wrapping at the ends with the bell, and asks for the readout.
void MoveBarCursor(Chart& chart, int direction, int steps);

}  // namespace kes::chart
