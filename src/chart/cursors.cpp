/*
 * All five functions have empty bodies, so calling them leaves the chart unchanged.
 */
#include "chart/cursors.h"

namespace kes::chart {

void MoveBarCursor(Chart&, int, int) {}
void MovePriceCursor(Chart&, int, int) {}
void TrendlinePoint(Chart&) {}
void RetracementPoint(Chart&) {}
void MeasurePoint(Chart&) {}

}  // namespace kes::chart
