// Volume and open interest: each bar's volume as a red bar from the foot of
// the lower window, a three-bar average of the volume in grey and the open
// interest in green, all on one scale in which PeakVolume (the larger of the
// two columns) about fills the window.
#include "platform/palette.h"
#include "studies/studies.h"
#include "studies/study_area.h"
#include "studies/volume.h"

namespace kes::studies {

namespace ega = platform::ega;

namespace {

// From bar 2 on: the volume bar, the average's segment into the bar (from bar
// 4 on, so the average's line starts at bar 3) and the open interest's segment.
// Values above the window are cut at its edge by the drawing limit.
void DrawColumns(const StudyContext& study, float scale, const BarValues& average) {
  platform::Graphics& g = study.graphics;
  const PriceSeries& s = study.series;
  const float base = study.area.BottomY - 1.0f;
  for (int j = 2; j <= s.Count; ++j) {
    const float x = BarPosition(study, j);
    const float before = BarPosition(study, j - 1);
    g.Line(x, base, x, base - s.Volume[j] * scale, ega::kLightRed);
    if (j > average.first) g.Line(before, base - average[j - 1] * scale, x, base - average[j] * scale, ega::kLightGrey);
    g.Line(before, base - s.OpenInterest[j - 1] * scale, x, base - s.OpenInterest[j] * scale, ega::kLightGreen);
  }
}

}  // namespace

BarValues ComputeVolumeAverage(const PriceSeries& s) {
  BarValues average;
  average.first = VolumeAverageLookback() + 1;
  average.last = s.Count;
  for (int i = average.first; i <= average.last; ++i) {
    average[i] = (s.Volume[i - 2] + s.Volume[i - 1] + s.Volume[i]) / 3.0f;
  }
  return average;
}

void DrawVolumeOpenInterest(const StudyContext& study) {
  const float scale = study.layout.AreaHeight / (study.quality.PeakVolume + 100.0f);
  OpenWindow(study, Window::Lower, true);
  study.graphics.SetColour(ega::kLightRed);
  TextLine title = Title(study);
  title.Text("Volume & Open Interest").Colour(ega::kWhite);
  if (study.quality.NoVolumeData) {
    TextLine(study, study.area.TopRow + 3, 5).Text(kNeedsMoreInformation);
    return;
  }
  title.Colour(ega::kLightRed)
      .Text("  (Vol)")
      .Colour(ega::kLightGreen)
      .Text("  (OI)")
      .Colour(ega::kLightGrey)
      .Text("  (3 day MA of Vol)")
      .Colour(ega::kLightCyan)
      .Text(" MA Type= ")
      .Number(static_cast<float>(study.MaPeriod))
      .Colour(ega::kWhite);
  DrawColumns(study, scale, ComputeVolumeAverage(study.series));
  study.graphics.ResetViewport();
}

}  // namespace kes::studies
