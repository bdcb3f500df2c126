// William's on-balance volume: a running total of each bar's close-minus-open
// move, weighted by the volume of the following bar and divided by the bar's
// range, drawn as cyan bars in the lower window from the lowest total up.
#include "studies/studies.h"
#include "studies/study_area.h"

namespace kes::studies {

namespace {

// The totals start from a lowest of 10000 and a highest of 0, so totals all
// above 10000 are measured from 10000 and totals all below 0 reach up to 0.
struct Totals {
  chart::Series obv{};
  float highest = 0.0f;
  float lowest = 10000.0f;
};

// Obv(i) for bars 1 to Count - 1; the last bar has no following volume. A
// bar without range divides its move by 1.
Totals AccumulateMoves(const chart::PriceSeries& s) {
  Totals t;
  float total = 0.0f;
  for (int i = 1; i <= s.Count - 1; ++i) {
    float range = s.High[i] - s.Low[i];
    if (range == 0.0f) range = 1.0f;
    total = total + (s.Close[i] - s.Open[i]) * s.Volume[i + 1] / range;
    t.obv[i] = total;
    if (t.obv[i] > t.highest) t.highest = t.obv[i];
    if (t.obv[i] < t.lowest) t.lowest = t.obv[i];
  }
  return t;
}

// Bars 2 to Count - 1, each at most as tall as the window.
void DrawTotals(chart::Chart& chart, const Totals& t) {
  const float scale = chart.layout.AreaHeight / ((t.highest - t.lowest) + 20.0f);
  const float base = chart.area.BottomY - 1.0f;
  for (int i = 2; i <= chart.series.Count - 1; ++i) {
    float y = base - (t.obv[i] - t.lowest) * scale;
    if (y < chart.area.TopY) y = chart.area.TopY;
    const float x = BarPosition(chart, i);
    chart.console.graphics().Line(x, base, x, y, 11);
  }
}

}  // namespace

void DrawOnBalanceVolume(chart::Chart& chart) {
  OpenWindow(chart, Window::Lower, true);
  chart.console.graphics().SetColour(12);
  Title(chart).Text("William's On Balance Volume Study").Colour(15);
  if (chart.quality.NoVolumeData == 1) {
    TextLine(chart, chart.area.TopRow + 3, 5).Text(kNeedsMoreInformation);
    return;
  }
  DrawTotals(chart, AccumulateMoves(chart.series));
}

}  // namespace kes::studies
