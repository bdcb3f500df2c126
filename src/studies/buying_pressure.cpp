// Buying pressure: how much of a bar's movement went the buyers' way, the
// rise from the open to the high plus the rise from the low to the close as a
// share of twice the bar's range (1 for a bar from its low to its high, 0 for
// one from its high to its low). Three studies: the daily value with its 5-
// and 10-bar averages (lower window), the span between a close at the high
// and a close at the low with the actual value as a dot (lower window), and
// the value of each pair of consecutive bars with its averages (upper window).
#include <array>
#include <string_view>

#include "shared/checked_math.h"
#include "shared/rounding.h"
#include "studies/studies.h"
#include "studies/study_area.h"

namespace kes::studies {

namespace {

constexpr int kShortAverage = 5;
constexpr int kLongAverage = 10;

// The buyers' move is cut to 3 decimals (toward zero) before it is divided.
float Share(float buyers_move, float twice_range) {
  return Divide(Truncate(buyers_move * 1000.0f) / 1000.0f, twice_range);
}

// A value of 0 lies on the frame's bottom edge and 1 on its top edge.
float PressureY(const chart::Chart& chart, float value) { return chart.area.BottomY - value * chart.layout.AreaHeight; }

// The segment from bar j - 1 to bar j of a curve.
void Segment(chart::Chart& chart, const chart::Series& curve, int j, uint8_t colour) {
  chart.console.graphics().Line(BarPosition(chart, j - 1), PressureY(chart, curve[j - 1]), BarPosition(chart, j),
                                PressureY(chart, curve[j]), colour);
}

// The p-bar average of bars p to Count from a running sum; the slots are the
// running sums until all are formed, then divided. A series shorter than p has
// no average.
chart::Series Average(const chart::Series& value, int p, int count) {
  chart::Series average{};
  if (count < p) return average;
  for (int i = 1; i <= p; ++i) average[p] = average[p] + value[i];
  for (int i = p + 1; i <= count; ++i) average[i] = (value[i] - value[i - p]) + average[i - 1];
  for (int i = p; i <= count; ++i) average[i] = average[i] / static_cast<float>(p);
  return average;
}

// The value in red and the 5-bar average of `averaged` in green, segment by
// segment from the foot of the window, then its 10-bar average in white.
void DrawPressureCurves(chart::Chart& chart, const chart::Series& pressure, const chart::Series& averaged) {
  const int count = chart.series.Count;
  const chart::Series short_average = Average(averaged, kShortAverage, count);
  for (int j = 1; j <= count; ++j) {
    Segment(chart, pressure, j, 12);
    if (j >= kShortAverage) Segment(chart, short_average, j, 10);
  }
  const chart::Series long_average = Average(averaged, kLongAverage, count);
  for (int j = kLongAverage; j <= count; ++j) Segment(chart, long_average, j, 15);
}

TextLine WriteTitle(chart::Chart& chart, std::string_view name) {
  chart.console.graphics().SetColour(12);
  return Title(chart).Text(name);
}

void WriteAveragesTitle(chart::Chart& chart, std::string_view name) {
  WriteTitle(chart, name).Colour(10).Text(" (5 day avg)").Colour(15).Text(" (10 day avg)");
}

// Bars without a range, or with opens outside it, leave nothing to measure.
bool RefusedScarceRanges(chart::Chart& chart, int message_row) {
  if (chart.quality.ScarceRangeData != 1) return false;
  TextLine(chart, message_row, 5).Text(kNeedsMoreInformation);
  return true;
}

// A bar without range keeps the value of the bar before (0 before bar 1).
chart::Series DailyPressure(const chart::PriceSeries& s) {
  chart::Series pressure{};
  for (int i = 1; i <= s.Count; ++i) {
    const float buyers_move = (s.High[i] - s.Open[i]) + (s.Close[i] - s.Low[i]);
    pressure[i] = s.High[i] == s.Low[i] ? pressure[i - 1] : Share(buyers_move, (s.High[i] - s.Low[i]) * 2.0f);
  }
  return pressure;
}

// The value of a close at the high, of a close at the low, and of the actual close.
enum ClosingAt { kAtHigh, kAtLow, kActual };
using ClosePressures = std::array<chart::Series, 3>;

ClosePressures HighLowLastPressure(const chart::PriceSeries& s) {
  ClosePressures pressure{};
  for (int i = 1; i <= s.Count; ++i) {
    const float rise_to_high = s.High[i] - s.Open[i];
    const std::array<float, 3> buyers_move{rise_to_high + (s.High[i] - s.Low[i]), rise_to_high,
                                           rise_to_high + (s.Close[i] - s.Low[i])};
    for (int k : {kAtHigh, kAtLow, kActual}) {
      pressure[k][i] =
          s.High[i] == s.Low[i] ? pressure[k][i - 1] : Share(buyers_move[k], (s.High[i] - s.Low[i]) * 2.0f);
    }
  }
  return pressure;
}

float SpanMidpoint(const ClosePressures& pressure, int j) {
  return (pressure[kAtHigh][j] + pressure[kAtLow][j]) / 2.0f;
}

// Per bar a red span from a close at the high to a close at the low with the
// actual value as a white dot; from bar 5 on the span's midpoint as a green line.
void DrawSpans(chart::Chart& chart, const ClosePressures& pressure) {
  platform::Graphics& g = chart.console.graphics();
  for (int j = 1; j <= chart.series.Count; ++j) {
    const float x = BarPosition(chart, j);
    g.Line(x, PressureY(chart, pressure[kAtHigh][j]), x, PressureY(chart, pressure[kAtLow][j]), 12);
    g.Point(x, PressureY(chart, pressure[kActual][j]), 15);
    if (j >= kShortAverage) {
      g.Line(BarPosition(chart, j - 1), PressureY(chart, SpanMidpoint(pressure, j - 1)), x,
             PressureY(chart, SpanMidpoint(pressure, j)), 10);
    }
  }
}

// The first pair is bars 1 and 2 when Count is even and bars 2 and 3 when it
// is odd; each pair's value stands at its second bar. A pair whose first bar
// has no range keeps the value before; its divisor is both ranges together.
chart::Series TwoDayPressure(const chart::PriceSeries& s) {
  chart::Series pressure{};
  const int start = s.Count % 2 == 0 ? 1 : 2;
  for (int i = start; i <= s.Count - 1; ++i) {
    const float buyers_move = (s.High[i] - s.Open[i]) + (s.Close[i] - s.Low[i]) + (s.High[i + 1] - s.Open[i + 1]) +
                              (s.Close[i + 1] - s.Low[i + 1]);
    pressure[i + 1] = s.High[i] == s.Low[i]
                          ? pressure[i]
                          : Share(buyers_move, (s.High[i] - s.Low[i]) * 2.0f + (s.High[i + 1] - s.Low[i + 1]) * 2.0f);
  }
  return pressure;
}

// Quarter line from ChartLeftX + 3 to ChartRightX + 1, the middle and
// three-quarter lines one pixel longer.
void DrawTwoDayReferenceLines(chart::Chart& chart) {
  platform::Graphics& g = chart.console.graphics();
  const chart::StudyArea& area = chart.area;
  const float left = chart.scale.ChartLeftX + 3.0f;
  g.Line(left, area.QuarterY, chart.scale.ChartRightX + 1.0f, area.QuarterY, 8);
  for (const float y : {area.MidY, area.ThreeQuarterY}) g.Line(left, y, chart.scale.ChartRightX + 2.0f, y, 8);
}

void WriteTwoDayLabels(chart::Chart& chart) {
  const int row = chart.area.TopRow;
  const int column = chart.scale.LabelColumn;
  TextLine(chart, row + 1, column).Text(" 100 ");
  TextLine(chart, row + 2, column).Text(" 50  ");
  TextLine(chart, row + 4, column).Text("  0  ");
}

}  // namespace

void DrawBuyingPressure(chart::Chart& chart) {
  OpenWindow(chart, Window::Lower, true);
  QuarterLines(chart);
  WriteAveragesTitle(chart, "Percent Buying Pressure  (daily RSI) ");
  if (RefusedScarceRanges(chart, chart.area.TopRow + 3)) return;
  ScaleLabels(chart, " 100 ", " 50  ", "  0  ");
  const chart::Series pressure = DailyPressure(chart.series);
  DrawPressureCurves(chart, pressure, pressure);
}

void DrawHighLowLastBuyingPressure(chart::Chart& chart) {
  OpenWindow(chart, Window::Lower, true);
  QuarterLines(chart);
  WriteTitle(chart, "Percent Buying Pressure  (daily RSI: High, Low, Last)")
      .Colour(10)
      .Text("  (daily midpoint)")
      .Colour(15);
  if (RefusedScarceRanges(chart, chart.area.TopRow + 3)) return;
  ScaleLabels(chart, " 100 ", " 50  ", "  0  ");
  DrawSpans(chart, HighLowLastPressure(chart.series));
}

// Bar 1 has no pair of its own: the averages count bar 2's value in its place.
void DrawTwoDayBuyingPressure(chart::Chart& chart) {
  OpenWindow(chart, Window::Upper, true);
  DrawTwoDayReferenceLines(chart);
  WriteAveragesTitle(chart, "Percent Buying Pressure  (2 day RSI) ");
  if (RefusedScarceRanges(chart, chart.area.TopRow + 2)) return;
  WriteTwoDayLabels(chart);
  const chart::Series pressure = TwoDayPressure(chart.series);
  chart::Series averaged = pressure;
  averaged[1] = pressure[2];
  DrawPressureCurves(chart, pressure, averaged);
}

}  // namespace kes::studies
