/*
 * Gives the four drawing calls empty bodies, so calling them leaves the chart unchanged.
 */
#include "chart/chart_drawing.h"

#include "chart/cursor_readout.h"

namespace kes::chart {

void PrepareVolumeData(Chart&) {}
void DrawPriceChartScreen(Chart&) {}
void DrawDefaultStudies(Chart&) {}
void ShowCursorReadout(Chart&) {}

}  // namespace kes::chart
