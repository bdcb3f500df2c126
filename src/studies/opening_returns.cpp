// Opening-price returns: for every bar, on how many of the following 10 bars
// the price range came back over its opening price, drawn as red bars in the
// upper window on a scale of 0 to 9 returns.
#include "studies/opening_returns.h"

#include "platform/palette.h"
#include "studies/studies.h"
#include "studies/study_area.h"

namespace kes::studies {

namespace ega = platform::ega;

namespace {

// A score of 10 reaches past the top of the window, where the drawing limit cuts it.
void DrawReturns(const StudyContext& study, const BarValues& returns) {
  const float unit = study.layout.AreaHeight / 9.0f;
  const float foot = study.area.BottomY - 1.0f;
  for (int i = returns.first; i <= returns.last; ++i) {
    const float x = BarPosition(study, i);
    study.graphics.Line(x, foot, x, foot - returns[i] * unit, ega::kLightRed);
  }
}

void WriteLabels(const StudyContext& study) {
  const int row = study.area.TopRow;
  const int column = study.scale.LabelColumn;
  TextLine(study, row + 1, column).Text(" 9 ");
  TextLine(study, row + 2, column).Text(" 4 ");
  TextLine(study, row + 3, column).Text(" 2 ");
  TextLine(study, row + 4, column).Text(" 0 ");
}

}  // namespace

// Bars i to i + 10 whose range holds the open of bar i, less one for the bar's own.
BarValues ComputeOpeningReturns(const PriceSeries& s) {
  BarValues returns;
  returns.last = s.Count - kBarsAhead;
  for (int i = 1; i <= returns.last; ++i) {
    for (int j = i; j <= i + kBarsAhead; ++j) {
      if (s.Low[j] <= s.Open[i] && s.Open[i] <= s.High[j]) returns[i] = returns[i] + 1.0f;
    }
    returns[i] = returns[i] - 1.0f;
    if (returns[i] < 0.0f) returns[i] = 0.0f;
  }
  return returns;
}

void DrawOpeningReturns(const StudyContext& study) {
  OpenWindow(study, Window::Upper, true);
  const BarValues returns = ComputeOpeningReturns(study.series);
  const StudyArea& area = study.area;
  for (const float y : {area.QuarterY, area.MidY, area.ThreeQuarterY}) ReferenceLine(study, y);
  DrawReturns(study, returns);
  Title(study)
      .Colour(ega::kLightRed)
      .Text("How many times did the opening price from")
      .Number(static_cast<float>(kBarsAhead))
      .Text("days ago return?")
      .Colour(ega::kWhite);
  WriteLabels(study);
}

}  // namespace kes::studies
