// Three studies of day-to-day change in the upper window, each drawn as bars
// up and down from the zero line on a scale whose half height is the largest
// change up or down: the price change from the previous close to the close
// and to the open, the change from open to close, and the change of the bar
// midpoint with its moving average.
#include <algorithm>

#include "shared/checked_math.h"
#include "shared/rounding.h"
#include "studies/extremes.h"
#include "studies/studies.h"
#include "studies/study_area.h"

namespace kes::studies {

namespace {

// The start of the smallest change, which the first change usually replaces.
// Without any change it stays, and the extent is 10000.
constexpr float kNoLowestChangeYet = 10000.0f;

float OneDecimal(float v) { return RoundEven(v * 10.0f) / 10.0f; }

float HalfScale(const chart::Chart& chart, const Extremes& e) {
  return Divide(static_cast<float>(chart.layout.AreaHalfHeight), e.Extent());
}

void QuarterReferenceLines(chart::Chart& chart) {
  const chart::StudyArea& area = chart.area;
  for (const float y : {area.QuarterY, area.MidY, area.ThreeQuarterY}) ReferenceLine(chart, y);
}

void ChangeBar(chart::Chart& chart, int i, float change, float scale, uint8_t colour) {
  const float x = BarPosition(chart, i);
  chart.console.graphics().Line(x, chart.area.MidY, x, chart.area.MidY - change * scale, colour);
}

// The moving-average setting, or 5 when it is unset (0 or below), lowered to
// Count when longer, so the average's window reaches no bar before the first.
int MidAveragePeriod(const chart::Chart& chart) {
  const int p = chart.settings.MovingAverage < 1 ? 5 : chart.settings.MovingAverage;
  return std::clamp<int>(p, 1, std::max<int>(chart.series.Count, 1));
}

float Midpoint(const chart::Chart& chart, int i) { return chart.derived.BarRange[i] / 2.0f + chart.series.Low[i]; }

// Running sums of p changes from bar p on (the first change, of bar 1, is 0),
// then each divided by p.
void AverageChanges(int p, int count, const chart::Series& change, chart::Series& average) {
  for (int i = 1; i <= p; ++i) average[p] = average[p] + change[i];
  for (int i = p + 1; i <= count; ++i) average[i] = (change[i] - change[i - p]) + average[i - 1];
  for (int i = p; i <= count; ++i) average[i] = average[i] / static_cast<float>(p);
}

}  // namespace

// Red: previous close to close; cyan, drawn over it: previous close to open.
// The scale is taken before the window opens, so a series of equal closes
// fails before anything is drawn.
void DrawPriceChange(chart::Chart& chart) {
  const chart::PriceSeries& s = chart.series;
  Extremes e{.highest = 0.0f, .lowest = kNoLowestChangeYet};
  for (int i = 2; i <= s.Count; ++i) e.Take(s.Close[i] - s.Close[i - 1]);
  const float scale = HalfScale(chart, e);
  OpenWindow(chart, Window::Upper, true);
  QuarterReferenceLines(chart);
  for (int i = 2; i <= s.Count; ++i) {
    ChangeBar(chart, i, s.Close[i] - s.Close[i - 1], scale, 12);
    ChangeBar(chart, i, s.Open[i] - s.Close[i - 1], scale, 11);
  }
  // The title row lies above the cleared band: it is blanked first, so no
  // piece of an earlier, longer title stays behind.
  Title(chart)
      .Colour(12)
      .Text("Price change from:")
      .Text(" Prev Close to Close ")
      .Colour(11)
      .Text("Prev Close to Open ")
      .Colour(7)
      .Text("25% of range=")
      .Number(OneDecimal(e.Extent() / 2.0f))
      .Colour(15);
}

// The change of bar 1 is not taken.
void DrawOpenToClose(chart::Chart& chart) {
  const chart::PriceSeries& s = chart.series;
  Extremes e{.highest = -9999.0f, .lowest = kNoLowestChangeYet};
  OpenWindow(chart, Window::Upper, true);
  chart.console.graphics().SetColour(12);
  TextLine title = Title(chart).Text("Determines Open to Close Daily Range").Colour(15);
  for (int i = 2; i <= s.Count; ++i) e.Take(s.Close[i] - s.Open[i]);
  const float scale = HalfScale(chart, e);
  QuarterReferenceLines(chart);
  for (int i = 2; i <= s.Count; ++i) ChangeBar(chart, i, s.Close[i] - s.Open[i], scale, 12);
  title.Colour(7).Text("  25% of range=").Number(RoundTo(OneDecimal(e.Extent() / 2.0f), 2)).Colour(15);
}

// Red: the change of the midpoint from the bar before; yellow: its average
// over p bars, along the zero line until bar p.
void DrawMidToMid(chart::Chart& chart) {
  chart::Series change{};
  chart::Series average{};
  const int count = chart.series.Count;
  Extremes e{.highest = 0.0f, .lowest = kNoLowestChangeYet};
  const int p = MidAveragePeriod(chart);
  OpenWindow(chart, Window::Upper, true);
  chart.console.graphics().SetColour(12);
  TextLine title =
      Title(chart).Text("Determines Mid to Mid Daily Change").Colour(14).Text(" MA=").Number(static_cast<float>(p));
  for (int i = 2; i <= count; ++i) {
    change[i] = Midpoint(chart, i) - Midpoint(chart, i - 1);
    e.Take(change[i]);
  }
  AverageChanges(p, count, change, average);
  const float scale = HalfScale(chart, e);
  QuarterReferenceLines(chart);
  const float mid = chart.area.MidY;
  for (int i = 2; i <= count; ++i) {
    ChangeBar(chart, i, change[i], scale, 12);
    chart.console.graphics().Line(BarPosition(chart, i - 1), mid - average[i - 1] * scale, BarPosition(chart, i),
                                  mid - average[i] * scale, 14);
  }
  title.Colour(3)
      .Text("Max Change=")
      .Number(OneDecimal(e.Extent()))
      .Colour(7)
      .Text("25% of Range=")
      .Number(OneDecimal(e.Extent() / 2.0f))
      .Colour(15);
}

}  // namespace kes::studies
