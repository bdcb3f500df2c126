// The price scale of the drawn chart and the positions of its bars.
#include <algorithm>

#include "chart/chart_geometry.h"
#include "chart/load_step.h"
#include "shared/checked_math.h"
#include "shared/rounding.h"

namespace kes::chart {

namespace {

constexpr int16_t kStartRightX = 583;
constexpr int16_t kFullScreenBottomY = 308;
constexpr int16_t kLastLabelColumn = 75;

}  // namespace

// Bars below the period have no average (slot 0 included), so they widen nothing.
void WidenScaleToBands(Chart& chart) {
  PriceScale& s = chart.scale;
  const DerivedSeries& d = chart.derived;
  for (int i = std::max<int>(chart.MaPeriod, 1); i <= chart.series.Count; ++i) {
    s.PriceHigh = std::max(s.PriceHigh, d.MaLine[i] + 2.0f * d.MaBand[i]);
    s.PriceLow = std::min(s.PriceLow, d.MaLine[i] - 2.0f * d.MaBand[i]);
  }
  ComputePaddedScale(s);
}

// The bars spread over 578 pixels; the right edge is then put just after the
// last bar. A zero span or an empty series raises error 11 here.
void SetChartGeometry(Chart& chart) {
  PriceScale& s = chart.scale;
  const float count = chart.series.Count;
  s.ChartRightX = kStartRightX;
  s.PriceBottomY = chart_type::IsFullScreen(chart.ChartType) ? kFullScreenBottomY : chart.layout.PriceBottomY;
  s.PixelsPerUnit = Divide(static_cast<float>(s.PriceBottomY - PriceScale::kTopY), s.PaddedSpan);
  s.PixelsPerBar = Divide(static_cast<float>(s.ChartRightX - 5), count);
  s.ChartRightX = ToInt16(Truncate(count * s.PixelsPerBar) + 5.0f);
  s.LabelColumn = std::min(ToInt16(Truncate(s.ChartRightX / 8.0f) + 3.0f), kLastLabelColumn);
  s.BarsPerPixel = Divide(1.0f, s.PixelsPerBar);
}

BoxStarts EquivolumeBoxStarts(const Chart& chart) {
  BoxStarts starts{};
  const int count = chart.series.Count;
  starts[0] = chart.scale.ChartLeftX;
  starts[1] = chart.scale.ChartLeftX + 1.0f;
  for (int i = 1; i <= count; ++i) starts[i + 1] = starts[i] + chart.derived.BarX[i] + 1.0f;
  return starts;
}

}  // namespace kes::chart
