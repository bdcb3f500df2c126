// Up-down volatility: over the last n bars (n = OpenCloseRangeMa) the sum of
// how far each high rose above the previous close (High/Close, blue) and the
// sum of how far each low fell below it (Close/Low, cyan), as two lines in
// the upper window. The sums are not divided by n: the scale makes that
// division irrelevant to the picture.
#include <algorithm>
#include <cmath>

#include "platform/palette.h"
#include "shared/checked_math.h"
#include "studies/studies.h"
#include "studies/study_area.h"
#include "studies/volatility.h"

namespace kes::studies {

namespace ega = platform::ega;

namespace {

float RiseAbove(const PriceSeries& s, int i) { return std::fabs(s.High[i] - s.Close[i - 1]); }
float FallBelow(const PriceSeries& s, int i) { return std::fabs(s.Close[i - 1] - s.Low[i]); }

// OpenCloseRangeMa held within 0 to Count - 1 (the moves the series holds),
// so that no window reaches before bar 1 or past the last bar. A period of 0
// gives sums that are all 0.
int Period(const StudyContext& study) {
  return std::clamp<int>(study.settings.OpenCloseRangeMa, 0, std::max(study.series.Count - 1, 0));
}

// Sums that are all equal leave a span of 0, whose division raises the
// division-by-zero error. A close of 0 (a gap in the data) leaves out the
// segments that start at its bar.
void DrawLines(const StudyContext& study, const UpDownVolatility& v) {
  platform::Graphics& g = study.graphics;
  const float lowest = v.sums.lowest;
  const float factor = Divide(static_cast<float>(study.layout.AreaHeight), v.sums.highest - lowest);
  const float foot = study.area.BottomY - 1.0f;
  const auto y = [&](float sum) { return foot - (sum - lowest) * factor; };
  for (int i = v.up.first; i <= study.series.Count - 1; ++i) {
    if (study.series.Close[i] == 0.0f) continue;
    const float x1 = BarPosition(study, i);
    const float x2 = BarPosition(study, i + 1);
    g.Line(x1, y(v.down[i]), x2, y(v.down[i + 1]), ega::kCyan);
    g.Line(x1, y(v.up[i]), x2, y(v.up[i + 1]), ega::kLightBlue);
  }
}

void WriteTitle(const StudyContext& study, int n) {
  Title(study)
      .Colour(ega::kLightRed)
      .Text("Up - Down Volatility averaged ")
      .Number(static_cast<float>(n))
      .Text(" days ")
      .Colour(ega::kLightBlue)
      .Text("    High/Close Vol ")
      .Colour(ega::kCyan)
      .Text("    Close/Low Vol ");
}

void WriteLabels(const StudyContext& study) {
  const int row = study.area.TopRow;
  const int column = study.scale.LabelColumn;
  TextLine(study, row + 2, column).Colour(ega::kLightBlue).Text("H/C V");
  TextLine(study, row + 4, column).Colour(ega::kCyan).Text("C/L V");
}

}  // namespace

// Slot i holds the sums over the n moves into bars i - n + 1 to i: the first
// window added up, each later one moved on by a bar.
UpDownVolatility ComputeUpDownVolatility(const PriceSeries& s, int n) {
  UpDownVolatility v;
  const int first = UpDownVolatilityLookback(n) + 1;
  for (BarValues* sums : {&v.up, &v.down}) {
    sums->first = first;
    sums->last = s.Count;
  }
  for (int i = 2; i <= first; ++i) {
    v.up[first] = v.up[first] + RiseAbove(s, i);
    v.down[first] = v.down[first] + FallBelow(s, i);
  }
  for (int i = first; i <= s.Count - 1; ++i) {
    v.up[i + 1] = v.up[i] + (RiseAbove(s, i + 1) - RiseAbove(s, i + 1 - n));
    v.down[i + 1] = v.down[i] + (FallBelow(s, i + 1) - FallBelow(s, i + 1 - n));
  }
  for (int i = first; i <= s.Count; ++i) {
    v.sums.Take(v.down[i]);
    v.sums.Take(v.up[i]);
  }
  return v;
}

void DrawUpDownVolatility(const StudyContext& study) {
  const platform::GraphicsStateSaver saver(study.graphics);
  const int n = Period(study);
  DrawWithPeriodOnFailure(study, n, [&] {
    OpenWindow(study, Window::Upper, true);
    WriteTitle(study, n);
    DrawLines(study, ComputeUpDownVolatility(study.series, n));
    WriteLabels(study);
  });
}

}  // namespace kes::studies
