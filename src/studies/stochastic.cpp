// Stochastic: where each close lies within the highest high and the lowest low
// of the last p bars, in percent (K%), and its three-bar average (D%), in the
// lower window with reference lines at 20% and 80%.
#include <algorithm>

#include "shared/checked_math.h"
#include "shared/rounding.h"
#include "studies/extremes.h"
#include "studies/studies.h"
#include "studies/study_area.h"

namespace kes::studies {

namespace {

constexpr Extremes kNoBarYet{.highest = 0.0f, .lowest = 30000.0f};  // lows above it leave it standing

// StochasticPeriod, or MaPeriod when it is 0. A period longer than the series
// is lowered to Count, so that the one window reaches no bar beyond the last.
int StochasticPeriod(const chart::Chart& chart) {
  const int p = chart.settings.StochasticPeriod == 0 ? chart.MaPeriod : chart.settings.StochasticPeriod;
  return std::min<int>(p, chart.series.Count);
}

// A bar without range is widened in place by 0.2% of its high, the low going
// down by 0.2% of the raised high; it stays so until the series is loaded again.
void WidenFlatBar(chart::PriceSeries& series, int i) {
  if (series.High[i] != series.Low[i]) return;
  series.High[i] = series.High[i] + series.High[i] * 0.002f;
  series.Low[i] = series.Low[i] - series.High[i] * 0.002f;
}

Extremes ScanWindow(chart::PriceSeries& series, int first, int last) {
  Extremes window = kNoBarYet;
  for (int i = first; i <= last; ++i) {
    WidenFlatBar(series, i);
    window.TakeHigh(series.High[i]);
    window.TakeLow(series.Low[i]);
  }
  return window;
}

// K(i) for bars p to Count, every window scanned afresh; returns the extremes
// of the last window.
Extremes ComputeK(chart::PriceSeries& series, int p, chart::Series& k) {
  Extremes window = kNoBarYet;
  int first = 1;
  do {
    const int last = p - 1 + first;
    window = ScanWindow(series, first, last);
    k[last] = Divide(series.Close[last] - window.lowest, window.highest - window.lowest) * 100.0f;
    ++first;
  } while (series.Count >= p - 1 + first);
  return window;
}

void ComputeD(int p, int count, const chart::Series& k, chart::Series& d) {
  for (int i = p + 2; i <= count; ++i) d[i] = (k[i - 2] + k[i - 1] + k[i]) / 3.0f;
}

// The title gives the prices at which the last bar would stand at 80% and at
// 20% of its window, and the last K%.
void WriteTitle(chart::Chart& chart, int p, const Extremes& window, float last_k) {
  const float level80 = RoundTo(window.highest * 0.8f + window.lowest * 0.2f, 2);
  const float level20 = RoundTo(window.highest * 0.2f + window.lowest * 0.8f, 2);
  chart.console.graphics().SetColour(12);
  Title(chart)
      .Text("Stochastic -  ")
      .Number(static_cast<float>(p))
      .Text("MA")
      .Colour(15)
      .Text("   80% = ")
      .Number(level80)
      .Text(" 20% = ")
      .Number(level20)
      .Text(" last St=")
      .Number(RoundTo(last_k, 2))
      .Colour(12)
      .Text("  K% ")
      .Colour(3)
      .Text(" D%");
}

// K% in red and D% dashed in cyan; the first D segment rises from 0 at bar p + 1.
void DrawCurves(chart::Chart& chart, int p, const chart::Series& k, const chart::Series& d) {
  platform::Graphics& g = chart.console.graphics();
  const float bottom = chart.area.BottomY;
  const float unit = chart.layout.AreaHeight / 100.0f;
  for (int i = p; i <= chart.series.Count - 1; ++i) {
    const float x1 = BarPosition(chart, i);
    const float x2 = BarPosition(chart, i + 1);
    g.Line(x1, bottom - k[i] * unit, x2, bottom - k[i + 1] * unit, 12);
    if (i >= p + 1) g.Line(x1, bottom - d[i] * unit, x2, bottom - d[i + 1] * unit, 3, 0xCCCC);
  }
}

}  // namespace

void DrawStochastic(chart::Chart& chart) {
  chart::Series k{};
  chart::Series d{};
  OpenWindow(chart, Window::Lower, false);
  const float unit = chart.layout.AreaHeight / 100.0f;
  ReferenceLine(chart, chart.area.BottomY - unit * 20.0f);
  ReferenceLine(chart, chart.area.BottomY - unit * 80.0f);
  ScaleLabels(chart, " 80  ", "     ", " 20  ");
  const int p = StochasticPeriod(chart);
  if (p < 1) {
    TextLine(chart, chart.area.TopRow + 3, 5).Text(kNeedsMoreInformation);
    return;
  }
  const Extremes last_window = ComputeK(chart.series, p, k);
  ComputeD(p, chart.series.Count, k, d);
  WriteTitle(chart, p, last_window, k[chart.series.Count]);
  DrawCurves(chart, p, k, d);
  chart.console.graphics().SetColour(15);
}

}  // namespace kes::studies
