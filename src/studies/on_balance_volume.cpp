// William's on-balance volume: a running total of each bar's close-minus-open
// move, weighted by the volume of the following bar and divided by the bar's
// range, drawn as cyan bars in the lower window from the lowest total up.
#include "studies/studies.h"
#include "studies/study_area.h"
#include "studies/volume.h"

namespace kes::studies {

namespace {

// Bars 2 to Count - 1, each at most as tall as the window.
void DrawTotals(chart::Chart& chart, const OnBalanceVolume& obv) {
  const Extremes& t = obv.totals;
  const float scale = chart.layout.AreaHeight / ((t.highest - t.lowest) + 20.0f);
  const float base = chart.area.BottomY - 1.0f;
  for (int i = obv.total.first + 1; i <= obv.total.last; ++i) {
    float y = base - (obv.total[i] - t.lowest) * scale;
    if (y < chart.area.TopY) y = chart.area.TopY;
    const float x = BarPosition(chart, i);
    chart.console.graphics().Line(x, base, x, y, 11);
  }
}

}  // namespace

OnBalanceVolume ComputeOnBalanceVolume(const PriceSeries& s) {
  OnBalanceVolume obv;
  obv.total.last = s.Count - 1;
  float total = 0.0f;
  for (int i = 1; i <= obv.total.last; ++i) {
    float range = s.High[i] - s.Low[i];
    if (range == 0.0f) range = 1.0f;
    total = total + (s.Close[i] - s.Open[i]) * s.Volume[i + 1] / range;
    obv.total[i] = total;
    obv.totals.Take(total);
  }
  return obv;
}

void DrawOnBalanceVolume(chart::Chart& chart) {
  OpenWindow(chart, Window::Lower, true);
  chart.console.graphics().SetColour(12);
  Title(chart).Text("William's On Balance Volume Study").Colour(15);
  if (chart.quality.NoVolumeData == 1) {
    TextLine(chart, chart.area.TopRow + 3, 5).Text(kNeedsMoreInformation);
    return;
  }
  DrawTotals(chart, ComputeOnBalanceVolume(chart.series));
}

}  // namespace kes::studies
