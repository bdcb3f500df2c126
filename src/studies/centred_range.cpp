// The daily range centred around the bar midpoint: each bar's high-low range
// as a cyan bar, half above and half below the zero line of the upper window,
// with a quarter and the whole of the largest range and the average range
// over the chart's moving-average period.
#include <algorithm>

#include "shared/checked_math.h"
#include "studies/daily_changes.h"
#include "shared/number_form.h"
#include "shared/rounding.h"
#include "studies/studies.h"
#include "studies/study_area.h"

namespace kes::studies {

namespace {

// A bar without range draws nothing, not even a dot on the zero line.
void DrawRanges(chart::Chart& chart, const BarValues& range, float scale) {
  const float mid = chart.area.MidY;
  for (int i = range.first; i <= range.last; ++i) {
    const float r = range[i];
    if (r == 0.0f) continue;
    const float x = BarPosition(chart, i);
    chart.console.graphics().Line(x, mid, x, mid - r * scale / 2.0f, 3);
    chart.console.graphics().Line(x, mid, x, mid + r * scale / 2.0f, 3);
  }
}

// The chart's period, lowered to Count when longer, so the average reaches no
// bar before the first; a period of 0 is a division by zero.
int AveragePeriod(const chart::Chart& chart) { return std::min<int>(chart.MaPeriod, chart.series.Count); }

float OneDecimal(float v) { return RoundEven(v * 10.0f) / 10.0f; }

}  // namespace

CentredRange ComputeCentredRange(const PriceSeries& s) {
  CentredRange c;
  c.range.last = s.Count;
  for (int i = 1; i <= s.Count; ++i) {
    c.range[i] = s.High[i] - s.Low[i];
    c.largest = std::max(c.largest, c.range[i]);
  }
  return c;
}

float AverageRange(const Series& bar_range, int count, int p) {
  float sum = 0.0f;
  for (int i = count - p + 1; i <= count; ++i) sum = sum + bar_range[i];
  return Divide(sum, static_cast<float>(p));
}

void DrawCentredRange(chart::Chart& chart) {
  OpenWindow(chart, Window::Upper, true);
  const CentredRange c = ComputeCentredRange(chart.series);
  const float largest = c.largest;
  chart.console.graphics().SetColour(12);
  Title(chart).Text("Daily Price Range - centered:").Colour(15);
  if (chart.quality.ScarceRangeData == 1) {
    TextLine(chart, chart.area.TopRow + 2, 5).Text(kNeedsMoreInformation);
    return;
  }
  const float scale = Divide(static_cast<float>(chart.layout.AreaHeight), largest);
  const chart::StudyArea& area = chart.area;
  for (const float y : {area.QuarterY, area.MidY, area.ThreeQuarterY}) ReferenceLine(chart, y);
  DrawRanges(chart, c.range, scale);

  const int p = AveragePeriod(chart);
  const float day_average = AverageRange(chart.derived.BarRange, chart.series.Count, p);
  TextLine(chart, area.TopRow, 31)
      .Text("1/4 range=")
      .Number(OneDecimal(largest / 4.0f))
      .Text(" max rg=")
      .Number(OneDecimal(largest))
      .Colour(14)
      .Number(static_cast<float>(p))
      .Text("Day Avg=")
      .Text(NumberText(day_average).substr(0, 5));
}

}  // namespace kes::studies
