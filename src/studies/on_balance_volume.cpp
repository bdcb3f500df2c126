// William's on-balance volume: a running total of each bar's close-minus-open
// move, weighted by the volume of the following bar and divided by the bar's
// range, drawn as cyan bars in the lower window from the lowest total up.
#include "platform/palette.h"
#include "studies/studies.h"
#include "studies/study_area.h"
#include "studies/volume.h"

namespace kes::studies {

namespace ega = platform::ega;

namespace {

// Bars 2 to Count - 1, each at most as tall as the window.
void DrawTotals(const StudyContext& study, const OnBalanceVolume& obv) {
  const Extremes& t = obv.totals;
  const float scale = study.layout.AreaHeight / ((t.highest - t.lowest) + 20.0f);
  const float base = study.area.BottomY - 1.0f;
  for (int i = obv.total.first + 1; i <= obv.total.last; ++i) {
    float y = base - (obv.total[i] - t.lowest) * scale;
    if (y < study.area.TopY) y = study.area.TopY;
    const float x = BarPosition(study, i);
    study.graphics.Line(x, base, x, y, ega::kLightCyan);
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

void DrawOnBalanceVolume(const StudyContext& study) {
  OpenWindow(study, Window::Lower, true);
  study.graphics.SetColour(ega::kLightRed);
  Title(study).Text("William's On Balance Volume Study").Colour(ega::kWhite);
  if (study.quality.NoVolumeData) {
    TextLine(study, study.area.TopRow + 3, 5).Text(kNeedsMoreInformation);
    return;
  }
  DrawTotals(study, ComputeOnBalanceVolume(study.series));
}

}  // namespace kes::studies
