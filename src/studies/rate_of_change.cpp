// Rate of change: every bar's midpoint divided by the midpoint p bars earlier,
// in the lower window with a line at 100% and lines 1% above and below it.
// The period is the chart screen loop's ROC period, kept for the run of the
// program: Ctrl+O draws with it, [ lengthens and ] shortens it first.
#include "studies/rate_of_change.h"

#include <algorithm>
#include <string>

#include "platform/palette.h"
#include "shared/checked_math.h"
#include "shared/number_form.h"
#include "shared/rounding.h"
#include "studies/studies.h"
#include "studies/study_area.h"

namespace kes::studies {

namespace ega = platform::ega;

namespace {

// The loop's period 0 stands for this one until a study key first uses it.
constexpr int16_t kStartPeriod = 10;

int16_t PeriodInUse(int16_t period) { return period == 0 ? kStartPeriod : period; }

// The 1% lines' offsets above the bottom edge: the upper one at most the
// window height less one pixel, the lower one at least one pixel. An offset
// further than a window height outside the window on its other side is held
// there before it becomes a 16-bit number; the drawing limit cuts its line
// all the same.
struct BandOffsets {
  int16_t upper;
  int16_t lower;
};

int16_t HeldOffset(float offset, float height) {
  return ToInt16(RoundEven(std::clamp(offset, -height, 2.0f * height)));
}

BandOffsets OnePercentOffsets(const StudyArea& area, float min, float scale) {
  const float height = area.BottomY - area.TopY;
  BandOffsets b{HeldOffset((1.01f - min) * scale, height), HeldOffset((0.99f - min) * scale, height)};
  if (b.upper >= height) b.upper = ToInt16(RoundEven(height - 1.0f));
  if (b.lower <= 1) b.lower = 1;
  return b;
}

void DrawReferenceLines(const StudyContext& study, const Extremes& r, float scale) {
  const float bottom = study.area.BottomY;
  const BandOffsets band = OnePercentOffsets(study.area, r.lowest, scale);
  const float left = study.scale.ChartLeftX + 2.0f;
  const float right = study.scale.ChartRightX + 2.0f;
  for (const float y : {bottom - (1.0f - r.lowest) * scale, bottom - band.upper, bottom - band.lower}) {
    study.graphics.Line(left, y, right, y, ega::kLightGrey);
  }
}

void DrawCurve(const StudyContext& study, const RateOfChange& roc, float scale) {
  const float bottom = study.area.BottomY;
  const BarValues& ratio = roc.ratio;
  const auto y = [&](int i) { return bottom - (ratio[i] - roc.ratios.lowest) * scale; };
  for (int i = ratio.first + 1; i <= study.series.Count; ++i) {
    study.graphics.Line(BarPosition(study, i - 1), y(i - 1), BarPosition(study, i), y(i), ega::kLightCyan);
  }
}

// Per cent with one decimal, truncated toward zero.
float Percent(float ratio) { return Truncate(ratio * 1000.0f) / 10.0f; }

std::string WithoutLeadingBlank(const std::string& text) {
  return !text.empty() && text.front() == ' ' ? text.substr(1) : text;
}

void WriteTitle(const StudyContext& study, int p, float max, float min) {
  study.graphics.SetColour(ega::kLightRed);
  Title(study).Text("Rate of Change (based on").Number(static_cast<float>(p)).Text(" days)");
  TextLine(study, study.area.TopRow, 35)
      .Text("Max %=")
      .Number(max)
      .Text(" Min%=")
      .Number(min)
      .Colour(ega::kLightGrey)
      .Text("   1% Bands")
      .Colour(ega::kWhite)
      .Text("    ROC%");
}

}  // namespace

RateOfChange ComputeRateOfChange(const PriceSeries& series, const Series& bar_range, float before_first,
                                 int p) {
  Series mid{};
  mid[0] = before_first;
  for (int i = 1; i <= series.Count; ++i) {
    mid[i] = series.Low[i] + bar_range[i] / 2.0f;
    if (mid[i] == 0.0f) mid[i] = mid[i - 1];
  }
  RateOfChange roc;
  roc.ratio.first = RateOfChangeLookback(p) + 1;
  roc.ratio.last = series.Count;
  for (int i = roc.ratio.first; i <= roc.ratio.last; ++i) {
    roc.ratio[i] = Divide(mid[i], mid[i - p]);
    roc.ratios.Take(roc.ratio[i]);
  }
  return roc;
}

// The study draws into the lower window, the window its key marks, whichever
// window the study before it used.
void DrawRateOfChange(const StudyContext& study) {
  OpenWindow(study, Window::Lower, true);
  int16_t& period = study.roc_period;
  period = PeriodInUse(period);
  const int p = period;
  const int count = study.series.Count;
  // A period that leaves fewer than two ratios is refused: from Count on no
  // ratio is left (and below 1, which [ gives a series of one bar, a bar
  // before the first would be read); at Count - 1 one ratio is left, whose
  // range is 0.
  if (p < 1 || p > count - 2) {
    TextLine(study, study.area.TopRow + 3, 5).Text(kNeedsMoreInformation);
    return;
  }
  const RateOfChange roc =
      ComputeRateOfChange(study.series, study.derived.BarRange, study.derived.MaLine[count], p);
  const float scale = Divide(static_cast<float>(study.layout.AreaHeight), roc.ratios.highest - roc.ratios.lowest);
  DrawReferenceLines(study, roc.ratios, scale);
  DrawCurve(study, roc, scale);
  const float max = Percent(roc.ratios.highest);
  const float min = Percent(roc.ratios.lowest);
  WriteTitle(study, p, max, min);
  ScaleLabels(study, WithoutLeadingBlank(NumberText(max)), "", WithoutLeadingBlank(NumberText(min)));
}

void DrawLongerRateOfChange(const StudyContext& study) {
  int16_t& period = study.roc_period;
  period = static_cast<int16_t>(std::min(PeriodInUse(period) + 1, study.series.Count - 2));
  DrawRateOfChange(study);
}

void DrawShorterRateOfChange(const StudyContext& study) {
  int16_t& period = study.roc_period;
  period = static_cast<int16_t>(std::max(PeriodInUse(period) - 1, 2));
  DrawRateOfChange(study);
}

}  // namespace kes::studies
