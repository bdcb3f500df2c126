#include "chart/chart_drawing.h"
#include "chart/price_chart.h"

namespace kes::chart {

void PrepareVolumeData(Chart&) {}
void DrawPriceChartScreen(Chart&) {}
std::optional<Step> ChartTypeMenu(Chart&) { return std::nullopt; }
void ToggleTripleAverages(Chart&) {}
void ToggleBandOverlay(Chart&) {}

}  // namespace kes::chart
