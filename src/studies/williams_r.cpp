// Williams %R: where each close lies within the highest high and the lowest
// low of the last n bars, from 0 at the highest high to -100 at the lowest
// low (the K line), and its three-bar average (the D line), in the lower
// window with reference lines at -20 and -80. The title gives the closes that
// would put the last window at -80% and at -20%.
#include <algorithm>

#include "shared/checked_math.h"
#include "shared/rounding.h"
#include "studies/extremes.h"
#include "studies/studies.h"
#include "studies/study_area.h"

namespace kes::studies {

namespace {

constexpr float kFlatBarWidening = 0.0015f;

constexpr Extremes kNoBarYet{.highest = 0.0f, .lowest = 8300000.0f};

// StochasticPeriod, or MaPeriod when it is 0. A window longer than the
// series is shortened to Count, so that the one window ends on the last bar.
int WindowLength(const chart::Chart& chart) {
  const int n = chart.settings.StochasticPeriod == 0 ? chart.MaPeriod : chart.settings.StochasticPeriod;
  return std::min<int>(n, chart.series.Count);
}

// A bar without range is widened in place by 0.15% up and down; it stays so
// until the series is loaded again.
void WidenFlatBar(chart::PriceSeries& s, int k) {
  if (s.High[k] != s.Low[k]) return;
  s.High[k] = s.High[k] * (1.0f + kFlatBarWidening);
  s.Low[k] = s.Low[k] * (1.0f - kFlatBarWidening);
}

Extremes ScanWindow(chart::PriceSeries& s, int first, int last) {
  Extremes window = kNoBarYet;
  for (int k = first; k <= last; ++k) {
    WidenFlatBar(s, k);
    window.TakeHigh(s.High[k]);
    window.TakeLow(s.Low[k]);
  }
  return window;
}

// PercentR(e) for the windows ending at bars n to Count, each scanned afresh;
// returns the extremes of the last window.
Extremes ComputePercentR(chart::PriceSeries& s, int n, chart::Series& percent_r) {
  Extremes window = kNoBarYet;
  for (int first = 1; first + n - 1 <= s.Count; ++first) {
    const int last = first + n - 1;
    window = ScanWindow(s, first, last);
    percent_r[last] = Divide(window.highest - s.Close[last], window.highest - window.lowest) * -100.0f;
  }
  return window;
}

void ComputeSmoothed(int n, int count, const chart::Series& percent_r, chart::Series& smoothed) {
  for (int j = n + 2; j <= count; ++j) smoothed[j] = (percent_r[j - 2] + percent_r[j - 1] + percent_r[j]) / 3.0f;
}

void WriteLabels(chart::Chart& chart) {
  const int row = chart.area.TopRow;
  const int column = chart.scale.LabelColumn;
  TextLine(chart, row + 2, column).Text(" -20 ");
  TextLine(chart, row + 3, column).Text("Will%R");
  TextLine(chart, row + 4, column).Text(" -80 ");
}

// The closes at which the last window's %R would be -80 and -20.
void WriteTitle(chart::Chart& chart, int n, const Extremes& window, float last_r) {
  const float level80 = RoundTo(window.highest * 0.2f + window.lowest * 0.8f, 2);
  const float level20 = RoundTo(window.highest * 0.8f + window.lowest * 0.2f, 2);
  platform::Graphics& g = chart.console.graphics();
  g.SetColour(14);
  Title(chart)
      .Text("William's %R -")
      .Number(static_cast<float>(n))
      .Text("MA")
      .Colour(15)
      .Text("  -80%= ")
      .Number(level80)
      .Text(" -20%= ")
      .Number(level20)
      .Text("  Last W%R= ")
      .Number(RoundTo(last_r, 2))
      .Colour(12)
      .Text("  K% ")
      .Colour(3)
      .Text(" D%");
  g.NewLine();
}

// K in red, D dashed in cyan; the first D segment comes down from 0 (the
// window's top) at bar n + 1.
void DrawCurves(chart::Chart& chart, int n, const chart::Series& percent_r, const chart::Series& smoothed) {
  platform::Graphics& g = chart.console.graphics();
  const float unit = chart.layout.AreaHeight / 100.0f;
  const auto y = [&](float v) { return chart.area.BottomY - (v + 100.0f) * unit; };
  for (int i = n; i <= chart.series.Count - 1; ++i) {
    const float x1 = BarPosition(chart, static_cast<float>(i));
    const float x2 = BarPosition(chart, static_cast<float>(i + 1));
    g.Line(x1, y(percent_r[i]), x2, y(percent_r[i + 1]), 12);
    if (i >= n + 1) g.Line(x1, y(smoothed[i]), x2, y(smoothed[i + 1]), 3, 0xCCCC);
  }
}

}  // namespace

void DrawWilliamsR(chart::Chart& chart) {
  chart::Series percent_r{};
  chart::Series smoothed{};
  OpenWindow(chart, Window::Lower, true);
  const float unit = chart.layout.AreaHeight / 100.0f;
  ReferenceLine(chart, chart.area.BottomY - unit * 20.0f);
  ReferenceLine(chart, chart.area.BottomY - unit * 80.0f);
  WriteLabels(chart);
  const int n = WindowLength(chart);
  if (n < 1) {
    TextLine(chart, chart.area.TopRow + 3, 5).Text(kNeedsMoreInformation);
    return;
  }
  const Extremes last_window = ComputePercentR(chart.series, n, percent_r);
  ComputeSmoothed(n, chart.series.Count, percent_r, smoothed);
  WriteTitle(chart, n, last_window, percent_r[chart.series.Count]);
  DrawCurves(chart, n, percent_r, smoothed);
}

}  // namespace kes::studies
