// The daily range centred around the bar midpoint: each bar's high-low range
// as a cyan bar, half above and half below the zero line of the upper window,
// with a quarter and the whole of the largest range and the average range
// over the chart's moving-average period.
#include <algorithm>

#include "platform/palette.h"
#include "shared/checked_math.h"
#include "shared/number_form.h"
#include "shared/rounding.h"
#include "studies/daily_changes.h"
#include "studies/studies.h"
#include "studies/study_area.h"

namespace kes::studies {

namespace ega = platform::ega;

namespace {

// A bar without range draws nothing, not even a dot on the zero line.
void DrawRanges(const StudyContext& study, const BarValues& range, float scale) {
  const float mid = study.area.MidY;
  for (int i = range.first; i <= range.last; ++i) {
    const float r = range[i];
    if (r == 0.0f) continue;
    const float x = BarPosition(study, i);
    study.graphics.Line(x, mid, x, mid - r * scale / 2.0f, ega::kCyan);
    study.graphics.Line(x, mid, x, mid + r * scale / 2.0f, ega::kCyan);
  }
}

// The chart's period, lowered to Count when longer, so the average reaches no
// bar before the first; a period of 0 is a division by zero.
int AveragePeriod(const StudyContext& study) { return std::min<int>(study.MaPeriod, study.series.Count); }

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

void DrawCentredRange(const StudyContext& study) {
  OpenWindow(study, Window::Upper, true);
  const CentredRange c = ComputeCentredRange(study.series);
  const float largest = c.largest;
  study.graphics.SetColour(ega::kLightRed);
  Title(study).Text("Daily Price Range - centered:").Colour(ega::kWhite);
  if (study.quality.ScarceRangeData) {
    TextLine(study, study.area.TopRow + 2, 5).Text(kNeedsMoreInformation);
    return;
  }
  const float scale = Divide(static_cast<float>(study.layout.AreaHeight), largest);
  const StudyArea& area = study.area;
  for (const float y : {area.QuarterY, area.MidY, area.ThreeQuarterY}) ReferenceLine(study, y);
  DrawRanges(study, c.range, scale);

  const int p = AveragePeriod(study);
  const float day_average = AverageRange(study.derived.BarRange, study.series.Count, p);
  TextLine(study, area.TopRow, 31)
      .Text("1/4 range=")
      .Number(OneDecimal(largest / 4.0f))
      .Text(" max rg=")
      .Number(OneDecimal(largest))
      .Colour(ega::kYellow)
      .Number(static_cast<float>(p))
      .Text("Day Avg=")
      .Text(NumberText(day_average).substr(0, 5));
}

}  // namespace kes::studies
