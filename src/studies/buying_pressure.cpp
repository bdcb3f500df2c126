// Buying pressure: how much of a bar's movement went the buyers' way, the
// rise from the open to the high plus the rise from the low to the close as a
// share of twice the bar's range (1 for a bar from its low to its high, 0 for
// one from its high to its low). Three studies: the daily value with its 5-
// and 10-bar averages (lower window), the span between a close at the high
// and a close at the low with the actual value as a dot (lower window), and
// the value of each pair of consecutive bars with its averages (upper window).
#include "studies/buying_pressure.h"

#include <array>
#include <string_view>
#include <utility>

#include "platform/palette.h"
#include "shared/checked_math.h"
#include "shared/rounding.h"
#include "studies/studies.h"
#include "studies/study_area.h"

namespace kes::studies {

namespace ega = platform::ega;

namespace {

// The buyers' move is cut to 3 decimals (toward zero) before it is divided.
float Share(float buyers_move, float twice_range) {
  return Divide(Truncate(buyers_move * 1000.0f) / 1000.0f, twice_range);
}

// A value of 0 lies on the frame's bottom edge and 1 on its top edge.
float PressureY(const StudyContext& study, float value) { return study.area.BottomY - value * study.layout.AreaHeight; }

// The segment from bar j - 1 to bar j of a curve.
void Segment(const StudyContext& study, const BarValues& curve, int j, uint8_t colour) {
  study.graphics.Line(BarPosition(study, j - 1), PressureY(study, curve[j - 1]), BarPosition(study, j),
                                PressureY(study, curve[j]), colour);
}

// The p-bar average of bars p to Count from a running sum; the slots are the
// running sums until all are formed, then divided. A series shorter than p has
// no average.
BarValues Average(const BarValues& value, int p, int count) {
  BarValues average;
  average.first = PressureAverageLookback(p) + 1;
  average.last = count;
  if (count < p) return average;
  for (int i = 1; i <= p; ++i) average[p] = average[p] + value[i];
  for (int i = p + 1; i <= count; ++i) average[i] = (value[i] - value[i - p]) + average[i - 1];
  for (int i = p; i <= count; ++i) average[i] = average[i] / static_cast<float>(p);
  return average;
}

// The value in red and its 5-bar average in green, segment by segment from
// the foot of the window, then its 10-bar average in white.
void DrawPressureCurves(const StudyContext& study, const BuyingPressure& p) {
  const int count = study.series.Count;
  for (int j = 1; j <= count; ++j) {
    Segment(study, p.pressure, j, ega::kLightRed);
    if (j >= p.short_average.first) Segment(study, p.short_average, j, ega::kLightGreen);
  }
  for (int j = p.long_average.first; j <= count; ++j) Segment(study, p.long_average, j, ega::kWhite);
}

// The averages of `averaged`, which is the pressure but for the two-day
// study's bar 1.
BuyingPressure WithAverages(const BarValues& pressure, const BarValues& averaged, int count) {
  return {pressure, Average(averaged, kShortPressureAverage, count), Average(averaged, kLongPressureAverage, count)};
}

TextLine WriteTitle(const StudyContext& study, std::string_view name) {
  study.graphics.SetColour(ega::kLightRed);
  return Title(study).Text(name);
}

void WriteAveragesTitle(const StudyContext& study, std::string_view name) {
  WriteTitle(study, name).Colour(ega::kLightGreen).Text(" (5 day avg)").Colour(ega::kWhite).Text(" (10 day avg)");
}

// Bars without a range, or with opens outside it, leave nothing to measure.
bool RefusedScarceRanges(const StudyContext& study, int message_row) {
  if (!study.quality.ScarceRangeData) return false;
  TextLine(study, message_row, 5).Text(kNeedsMoreInformation);
  return true;
}

BarValues AllBars(int count) {
  BarValues v;
  v.last = count;
  return v;
}

BarValues DailyPressure(const PriceSeries& s) {
  BarValues pressure = AllBars(s.Count);
  for (int i = 1; i <= s.Count; ++i) {
    const float buyers_move = (s.High[i] - s.Open[i]) + (s.Close[i] - s.Low[i]);
    pressure[i] = s.High[i] == s.Low[i] ? pressure[i - 1] : Share(buyers_move, (s.High[i] - s.Low[i]) * 2.0f);
  }
  return pressure;
}

float SpanMidpoint(const HighLowLastPressure& pressure, int j) {
  return (pressure.at_high[j] + pressure.at_low[j]) / 2.0f;
}

// Per bar a red span from a close at the high to a close at the low with the
// actual value as a white dot; from bar 5 on the span's midpoint as a green line.
void DrawSpans(const StudyContext& study, const HighLowLastPressure& pressure) {
  platform::Graphics& g = study.graphics;
  for (int j = 1; j <= study.series.Count; ++j) {
    const float x = BarPosition(study, j);
    g.Line(x, PressureY(study, pressure.at_high[j]), x, PressureY(study, pressure.at_low[j]), ega::kLightRed);
    g.Point(x, PressureY(study, pressure.actual[j]), ega::kWhite);
    if (j >= kShortPressureAverage) {
      g.Line(BarPosition(study, j - 1), PressureY(study, SpanMidpoint(pressure, j - 1)), x,
             PressureY(study, SpanMidpoint(pressure, j)), ega::kLightGreen);
    }
  }
}

BarValues TwoDayPressure(const PriceSeries& s) {
  const int start = s.Count % 2 == 0 ? 1 : 2;
  BarValues pressure = AllBars(s.Count);
  pressure.first = start + 1;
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
void DrawTwoDayReferenceLines(const StudyContext& study) {
  platform::Graphics& g = study.graphics;
  const StudyArea& area = study.area;
  const float left = study.scale.ChartLeftX + 3.0f;
  g.Line(left, area.QuarterY, study.scale.ChartRightX + 1.0f, area.QuarterY, ega::kDarkGrey);
  for (const float y : {area.MidY, area.ThreeQuarterY})
    g.Line(left, y, study.scale.ChartRightX + 2.0f, y, ega::kDarkGrey);
}

void WriteTwoDayLabels(const StudyContext& study) {
  const int row = study.area.TopRow;
  const int column = study.scale.LabelColumn;
  TextLine(study, row + 1, column).Text(" 100 ");
  TextLine(study, row + 2, column).Text(" 50  ");
  TextLine(study, row + 4, column).Text("  0  ");
}

}  // namespace

BuyingPressure ComputeBuyingPressure(const PriceSeries& series) {
  const BarValues pressure = DailyPressure(series);
  return WithAverages(pressure, pressure, series.Count);
}

// Bar 1 has no pair of its own: the averages count bar 2's value in its place.
BuyingPressure ComputeTwoDayBuyingPressure(const PriceSeries& series) {
  const BarValues pressure = TwoDayPressure(series);
  BarValues averaged = pressure;
  averaged[1] = pressure[2];
  return WithAverages(pressure, averaged, series.Count);
}

HighLowLastPressure ComputeHighLowLastPressure(const PriceSeries& s) {
  HighLowLastPressure p{AllBars(s.Count), AllBars(s.Count), AllBars(s.Count)};
  for (int i = 1; i <= s.Count; ++i) {
    const float rise_to_high = s.High[i] - s.Open[i];
    const std::array<std::pair<BarValues*, float>, 3> closes{{{&p.at_high, rise_to_high + (s.High[i] - s.Low[i])},
                                                              {&p.at_low, rise_to_high},
                                                              {&p.actual, rise_to_high + (s.Close[i] - s.Low[i])}}};
    for (const auto& [pressure, buyers_move] : closes) {
      BarValues& v = *pressure;
      v[i] = s.High[i] == s.Low[i] ? v[i - 1] : Share(buyers_move, (s.High[i] - s.Low[i]) * 2.0f);
    }
  }
  return p;
}

void DrawBuyingPressure(const StudyContext& study) {
  OpenWindow(study, Window::Lower, true);
  QuarterLines(study);
  WriteAveragesTitle(study, "Percent Buying Pressure  (daily RSI) ");
  if (RefusedScarceRanges(study, study.area.TopRow + 3)) return;
  ScaleLabels(study, " 100 ", " 50  ", "  0  ");
  DrawPressureCurves(study, ComputeBuyingPressure(study.series));
}

void DrawHighLowLastBuyingPressure(const StudyContext& study) {
  OpenWindow(study, Window::Lower, true);
  QuarterLines(study);
  WriteTitle(study, "Percent Buying Pressure  (daily RSI: High, Low, Last)")
      .Colour(ega::kLightGreen)
      .Text("  (daily midpoint)")
      .Colour(ega::kWhite);
  if (RefusedScarceRanges(study, study.area.TopRow + 3)) return;
  ScaleLabels(study, " 100 ", " 50  ", "  0  ");
  DrawSpans(study, ComputeHighLowLastPressure(study.series));
}

void DrawTwoDayBuyingPressure(const StudyContext& study) {
  OpenWindow(study, Window::Upper, true);
  DrawTwoDayReferenceLines(study);
  WriteAveragesTitle(study, "Percent Buying Pressure  (2 day RSI) ");
  if (RefusedScarceRanges(study, study.area.TopRow + 2)) return;
  WriteTwoDayLabels(study);
  DrawPressureCurves(study, ComputeTwoDayBuyingPressure(study.series));
}

}  // namespace kes::studies
