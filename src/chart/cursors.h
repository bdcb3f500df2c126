// The bar cursor, the price cursor and the drawing tools of the chart screen,
// all drawn with the exclusive-or line.
#pragma once

#include "chart/chart_state.h"

namespace kes::chart {

// Moves the bar cursor `steps` bars (1 or 20) to the right (direction +1) or
// left (-1), wrapping at the ends with the bell, and asks for the readout.
void MoveBarCursor(Chart& chart, int direction, int steps);
// Moves the price cursor `steps` scale steps (1 or 15) up (+1) or down (-1).
void MovePriceCursor(Chart& chart, int direction, int steps);
// The trendline key (/), the retracement key (>) and the measure key (?).
void TrendlinePoint(Chart& chart);
void RetracementPoint(Chart& chart);
void MeasurePoint(Chart& chart);

}  // namespace kes::chart
