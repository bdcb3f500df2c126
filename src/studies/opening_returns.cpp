// Opening-price returns: for every bar, on how many of the following 10 bars
// the price range came back over its opening price, drawn as red bars in the
// upper window on a scale of 0 to 9 returns.
#include "studies/opening_returns.h"

#include "studies/studies.h"
#include "studies/study_area.h"

namespace kes::studies {

namespace {

// A score of 10 reaches past the top of the window, where the drawing limit cuts it.
void DrawReturns(chart::Chart& chart, const BarValues& returns) {
  const float unit = chart.layout.AreaHeight / 9.0f;
  const float foot = chart.area.BottomY - 1.0f;
  for (int i = returns.first; i <= returns.last; ++i) {
    const float x = BarPosition(chart, i);
    chart.console.graphics().Line(x, foot, x, foot - returns[i] * unit, 12);
  }
}

void WriteLabels(chart::Chart& chart) {
  const int row = chart.area.TopRow;
  const int column = chart.scale.LabelColumn;
  TextLine(chart, row + 1, column).Text(" 9 ");
  TextLine(chart, row + 2, column).Text(" 4 ");
  TextLine(chart, row + 3, column).Text(" 2 ");
  TextLine(chart, row + 4, column).Text(" 0 ");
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

void DrawOpeningReturns(chart::Chart& chart) {
  OpenWindow(chart, Window::Upper, true);
  const BarValues returns = ComputeOpeningReturns(chart.series);
  const chart::StudyArea& area = chart.area;
  for (const float y : {area.QuarterY, area.MidY, area.ThreeQuarterY}) ReferenceLine(chart, y);
  DrawReturns(chart, returns);
  Title(chart)
      .Colour(12)
      .Text("How many times did the opening price from")
      .Number(static_cast<float>(kBarsAhead))
      .Text("days ago return?")
      .Colour(15);
  WriteLabels(chart);
}

}  // namespace kes::studies
