// Stochastic: where each close lies within the highest high and the lowest low
// of the last p bars, in percent (K%), and its three-bar average (D%), in the
// lower window with reference lines at 20% and 80%.
#include "platform/palette.h"
#include "shared/rounding.h"
#include "studies/range_position.h"
#include "studies/studies.h"
#include "studies/study_area.h"

namespace kes::studies {

namespace ega = platform::ega;

namespace {

void WidenFlatBar(float& high, float& low) {
  high = high + high * 0.002f;
  low = low - high * 0.002f;
}

float PercentK(float close, const Extremes& window) {
  return (close - window.lowest) / (window.highest - window.lowest) * 100.0f;
}

constexpr RangePositionRules kStochastic{{.highest = 0.0f, .lowest = 30000.0f}, WidenFlatBar, PercentK};

// The title gives the prices at which the last bar would stand at 80% and at
// 20% of its window, and the last K%.
void WriteTitle(const StudyContext& study, int p, const Extremes& window, float last_k) {
  const float level80 = RoundTo(window.highest * 0.8f + window.lowest * 0.2f, 2);
  const float level20 = RoundTo(window.highest * 0.2f + window.lowest * 0.8f, 2);
  study.graphics.SetColour(ega::kLightRed);
  Title(study)
      .Text("Stochastic -  ")
      .Number(static_cast<float>(p))
      .Text("MA")
      .Colour(ega::kWhite)
      .Text("   80% = ")
      .Number(level80)
      .Text(" 20% = ")
      .Number(level20)
      .Text(" last St=")
      .Number(RoundTo(last_k, 2))
      .Colour(ega::kLightRed)
      .Text("  K% ")
      .Colour(ega::kCyan)
      .Text(" D%");
}

// K% in red and D% dashed in cyan; the first D segment rises from 0 at bar p + 1.
void DrawCurves(const StudyContext& study, const RangePosition& s) {
  platform::Graphics& g = study.graphics;
  const float bottom = study.area.BottomY;
  const float unit = study.layout.AreaHeight / 100.0f;
  const BarValues& k = s.position;
  const BarValues& d = s.average;
  float x1 = BarPosition(study, k.first);
  for (int i = k.first; i <= study.series.Count - 1; ++i) {
    const float x2 = BarPosition(study, i + 1);
    g.Line(x1, bottom - k[i] * unit, x2, bottom - k[i + 1] * unit, ega::kLightRed);
    if (i >= k.first + 1) g.Line(x1, bottom - d[i] * unit, x2, bottom - d[i + 1] * unit, ega::kCyan, 0xCCCC);
    x1 = x2;
  }
}

}  // namespace

RangePosition ComputeStochastic(const PriceSeries& series, int p) {
  return ComputeRangePosition(series, p, kStochastic);
}

void DrawStochastic(const StudyContext& study) {
  const platform::GraphicsStateSaver saver(study.graphics);
  OpenWindow(study, Window::Lower, false);
  const float unit = study.layout.AreaHeight / 100.0f;
  ReferenceLine(study, study.area.BottomY - unit * 20.0f);
  ReferenceLine(study, study.area.BottomY - unit * 80.0f);
  ScaleLabels(study, " 80  ", "     ", " 20  ");
  const int p = RangePositionPeriod(study.settings.StochasticPeriod, study.MaPeriod, study.series.Count);
  if (p < 1) {
    TextLine(study, study.area.TopRow + 3, 5).Text(kNeedsMoreInformation);
    return;
  }
  const RangePosition s = ComputeStochastic(study.series, p);
  KeepWidenedBars(s, study.series);
  WriteTitle(study, p, s.last_window, s.position[study.series.Count]);
  DrawCurves(study, s);
}

}  // namespace kes::studies
