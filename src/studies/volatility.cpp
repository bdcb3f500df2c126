// The volatility plot: the standard-deviation band MaBand of the chart's
// moving average as cyan bars in the lower window, from the smallest band
// value (height 0) to the largest (the top of the window).
#include <algorithm>

#include "studies/extremes.h"
#include "studies/studies.h"
#include "studies/study_area.h"

namespace kes::studies {

namespace {

// The band exists from bar MaPeriod on. A MaPeriod below 1 (left by a failed
// preparation) starts at bar 1, so that no slot before the first bar is read;
// one above Count leaves nothing to draw.
int FirstBar(const chart::Chart& chart) { return std::max<int>(chart.MaPeriod, 1); }

Extremes BandExtremes(const chart::Chart& chart) {
  Extremes e{.highest = -100.0f, .lowest = 9000.0f};  // band values above 9000 are measured from 9000
  const chart::Series& band = chart.derived.MaBand;
  for (int i = FirstBar(chart); i <= chart.series.Count; ++i) e.Take(band[i]);
  return e;
}

// The span is widened by 0.02, so its divisor is never 0; the bar of the
// largest value, about one pixel taller than the window, is held at the
// frame's top edge.
void DrawBand(chart::Chart& chart, const Extremes& e) {
  const chart::Series& band = chart.derived.MaBand;
  const float scale = chart.layout.AreaHeight / ((e.highest - e.lowest) + 0.02f);
  const float foot = chart.area.BottomY - 1.0f;
  for (int i = FirstBar(chart); i <= chart.series.Count; ++i) {
    float y = foot - (band[i] - e.lowest) * scale;
    if (y < chart.area.TopY) y = chart.area.TopY;
    const float x = BarPosition(chart, i);
    chart.console.graphics().Line(x, foot, x, y, 11);
  }
}

}  // namespace

void DrawVolatility(chart::Chart& chart) {
  OpenWindow(chart, Window::Lower, true);
  chart.console.graphics().SetColour(12);
  Title(chart).Text("Volatility plot").Colour(15);
  DrawBand(chart, BandExtremes(chart));
}

}  // namespace kes::studies
