// The volatility plot: the standard-deviation band MaBand of the chart's
// moving average as cyan bars in the lower window, from the smallest band
// value (height 0) to the largest (the top of the window).
#include "studies/volatility.h"

#include <algorithm>

#include "platform/palette.h"
#include "studies/studies.h"
#include "studies/study_area.h"

namespace kes::studies {

namespace ega = platform::ega;

namespace {

// The span is widened by 0.02, so its divisor is never 0; the bar of the
// largest value, about one pixel taller than the window, is held at the
// frame's top edge.
void DrawBand(const StudyContext& study, const VolatilityPlot& plot) {
  const Extremes& e = plot.extremes;
  const float scale = study.layout.AreaHeight / ((e.highest - e.lowest) + 0.02f);
  const float foot = study.area.BottomY - 1.0f;
  for (int i = plot.band.first; i <= plot.band.last; ++i) {
    float y = foot - (plot.band[i] - e.lowest) * scale;
    if (y < study.area.TopY) y = study.area.TopY;
    const float x = BarPosition(study, i);
    study.graphics.Line(x, foot, x, y, ega::kLightCyan);
  }
}

}  // namespace

VolatilityPlot ComputeVolatilityPlot(const Series& ma_band, int ma_period, int count) {
  VolatilityPlot plot;
  plot.band.first = std::max(ma_period, 1);
  plot.band.last = count;
  for (int i = plot.band.first; i <= plot.band.last; ++i) {
    plot.band[i] = ma_band[i];
    plot.extremes.Take(ma_band[i]);
  }
  return plot;
}

void DrawVolatility(const StudyContext& study) {
  OpenWindow(study, Window::Lower, true);
  study.graphics.SetColour(ega::kLightRed);
  Title(study).Text("Volatility plot").Colour(ega::kWhite);
  DrawBand(study, ComputeVolatilityPlot(study.derived.MaBand, study.MaPeriod, study.series.Count));
}

}  // namespace kes::studies
