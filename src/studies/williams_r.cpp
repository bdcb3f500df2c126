// Williams %R: where each close lies within the highest high and the lowest
// low of the last n bars, from 0 at the highest high to -100 at the lowest
// low (the K line), and its three-bar average (the D line), in the lower
// window with reference lines at -20 and -80. The title gives the closes that
// would put the last window at -80% and at -20%.
#include "platform/palette.h"
#include "shared/rounding.h"
#include "studies/range_position.h"
#include "studies/studies.h"
#include "studies/study_area.h"

namespace kes::studies {

namespace ega = platform::ega;

namespace {

constexpr float kFlatBarWidening = 0.0015f;

void WidenFlatBar(float& high, float& low) {
  high = high * (1.0f + kFlatBarWidening);
  low = low * (1.0f - kFlatBarWidening);
}

float PercentR(float close, const Extremes& window) {
  return (window.highest - close) / (window.highest - window.lowest) * -100.0f;
}

constexpr RangePositionRules kWilliamsR{{.highest = 0.0f, .lowest = 8300000.0f}, WidenFlatBar, PercentR};

void WriteLabels(const StudyContext& study) {
  const int row = study.area.TopRow;
  const int column = study.scale.LabelColumn;
  TextLine(study, row + 2, column).Text(" -20 ");
  TextLine(study, row + 3, column).Text("Will%R");
  TextLine(study, row + 4, column).Text(" -80 ");
}

// The closes at which the last window's %R would be -80 and -20.
void WriteTitle(const StudyContext& study, int n, const Extremes& window, float last_r) {
  const float level80 = RoundTo(window.highest * 0.2f + window.lowest * 0.8f, 2);
  const float level20 = RoundTo(window.highest * 0.8f + window.lowest * 0.2f, 2);
  platform::Graphics& g = study.graphics;
  g.SetColour(ega::kYellow);
  Title(study)
      .Text("William's %R -")
      .Number(static_cast<float>(n))
      .Text("MA")
      .Colour(ega::kWhite)
      .Text("  -80%= ")
      .Number(level80)
      .Text(" -20%= ")
      .Number(level20)
      .Text("  Last W%R= ")
      .Number(RoundTo(last_r, 2))
      .Colour(ega::kLightRed)
      .Text("  K% ")
      .Colour(ega::kCyan)
      .Text(" D%");
  g.NewLine();
}

// K in red, D dashed in cyan; the first D segment comes down from 0 (the
// window's top) at bar n + 1.
void DrawCurves(const StudyContext& study, const RangePosition& r) {
  platform::Graphics& g = study.graphics;
  const float unit = study.layout.AreaHeight / 100.0f;
  const auto y = [&](float v) { return study.area.BottomY - (v + 100.0f) * unit; };
  const BarValues& k = r.position;
  const BarValues& d = r.average;
  for (int i = k.first; i <= study.series.Count - 1; ++i) {
    const float x1 = BarPosition(study, static_cast<float>(i));
    const float x2 = BarPosition(study, static_cast<float>(i + 1));
    g.Line(x1, y(k[i]), x2, y(k[i + 1]), ega::kLightRed);
    if (i >= k.first + 1) g.Line(x1, y(d[i]), x2, y(d[i + 1]), ega::kCyan, 0xCCCC);
  }
}

}  // namespace

RangePosition ComputeWilliamsR(const PriceSeries& series, int n) {
  return ComputeRangePosition(series, n, kWilliamsR);
}

void DrawWilliamsR(const StudyContext& study) {
  OpenWindow(study, Window::Lower, true);
  const float unit = study.layout.AreaHeight / 100.0f;
  ReferenceLine(study, study.area.BottomY - unit * 20.0f);
  ReferenceLine(study, study.area.BottomY - unit * 80.0f);
  WriteLabels(study);
  const int n = RangePositionPeriod(study.settings.StochasticPeriod, study.MaPeriod, study.series.Count);
  if (n < 1) {
    TextLine(study, study.area.TopRow + 3, 5).Text(kNeedsMoreInformation);
    return;
  }
  const RangePosition r = ComputeWilliamsR(study.series, n);
  KeepWidenedBars(r, study.series);
  WriteTitle(study, n, r.last_window, r.position[study.series.Count]);
  DrawCurves(study, r);
}

}  // namespace kes::studies
