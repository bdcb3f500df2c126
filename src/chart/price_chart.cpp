// The price chart of every preparation, in its order: the volume data first,
// then the moving average and its bands, the scale, the bars, the month
// separators and the statistics line.
#include "chart/price_chart.h"

#include "chart/chart_geometry.h"
#include "chart/month_separators.h"
#include "chart/price_bars.h"
#include "chart/statistics_line.h"
#include "chart/volume_preparation.h"
#include "shared/errors.h"
#include "studies/moving_average.h"

namespace kes::chart {

// An equivolume chart already drawn has cut the series to its boxes; its
// widths stay in BarX until the next load or chart type change.
void PrepareVolumeData(Chart& chart) {
  if (chart.equivolume.ready) return;
  PrepareVolume(chart);
  if (chart_type::IsEquivolume(chart.ChartType)) PrepareEquivolume(chart);
}

void FillMovingAverage(Chart& chart) {
  const studies::MovingAverage average =
      studies::ComputeMovingAverage(chart.series, chart.derived.BarRange,
                                    studies::AverageTypeOf(chart.settings.MovingAverageType), chart.MaPeriod);
  chart.MaPeriod = static_cast<int16_t>(average.period);
  chart.derived.MaLine = average.line.value;
  chart.derived.MaBand = average.band.value;
  if (average.divides_by_zero) Raise(ErrorCode::DivisionByZero, "moving average period");
}

void DrawPriceChartScreen(Chart& chart) {
  FillMovingAverage(chart);
  WidenScaleToBands(chart);
  DrawPriceChart(chart);
  DrawMonthSeparators(chart);
  DrawStatisticsLine(chart, chart.IssueName);
}

}  // namespace kes::chart
