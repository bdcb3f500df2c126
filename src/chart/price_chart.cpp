// The price chart of every preparation, in its order: the volume data first,
// then the moving average and its bands, the scale, the bars, the month
// separators and the statistics line.
#include "chart/chart_drawing.h"
#include "chart/price_drawing.h"
#include "studies/moving_average.h"

namespace kes::chart {

// An equivolume chart already drawn has cut the series to its boxes; its
// widths stay in BarX until the next load or chart type change.
void PrepareVolumeData(Chart& chart) {
  if (chart.equivolume.ready == 1) return;
  PrepareVolume(chart);
  if (IsEquivolume(chart.ChartType)) PrepareEquivolume(chart);
}

void DrawPriceChartScreen(Chart& chart) {
  studies::ComputeMovingAverage(chart);
  WidenScaleToBands(chart);
  DrawPriceChart(chart);
  DrawMonthSeparators(chart);
  DrawStatisticsLine(chart, chart.IssueName);
}

}  // namespace kes::chart
