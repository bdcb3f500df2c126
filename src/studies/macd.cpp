// MACD: a short and a long moving average of the bar midpoints over each
// other in the upper window; in the lower window their difference (the MACD
// line), a lagged average of it (the signal) as dots, and the difference of
// the two (the oscillator) as a red histogram around the zero line, with the
// BUY and SELL marks beside the scale.
#include "shared/checked_math.h"
#include "studies/extremes.h"
#include "studies/studies.h"
#include "studies/study_area.h"

namespace kes::studies {

namespace {

struct MacdPeriods {
  int short_ma = 0;  // S
  int long_ma = 0;   // L
  int lag = 0;       // G
  int FirstSignalBar() const { return long_ma + lag; }
};

// Settings of 0 take 20 and 6 days; a period longer than the series becomes
// Count. The lag has no fallback: 0 makes the signal's divisor 0.
MacdPeriods Periods(const chart::Chart& chart) {
  const int count = chart.series.Count;
  MacdPeriods p;
  p.short_ma = chart.settings.MacdShortMa == 0 ? 6 : chart.settings.MacdShortMa;
  p.long_ma = chart.settings.MacdLongMa == 0 ? 20 : chart.settings.MacdLongMa;
  if (count < p.short_ma) p.short_ma = count;
  if (count < p.long_ma) p.long_ma = count;
  p.lag = chart.settings.MacdLag;
  return p;
}

// Negative settings (the settings editor never stores them) or an empty
// series leave no window to average over, and a series no longer than either
// period leaves both averages the one window of the whole series, whose
// difference is 0 at its only bar: such periods are refused, so that no sum
// starts or ends outside the series and no scale is taken of nothing.
bool Usable(const MacdPeriods& p, int count) {
  const bool one_window = p.short_ma == count && p.long_ma == count;
  return p.short_ma >= 1 && p.long_ma >= 1 && p.lag >= 0 && !one_window;
}

float Midpoint(const chart::PriceSeries& s, int i) { return s.Low[i] + (s.High[i] - s.Low[i]) / 2.0f; }

// The average of the midpoints of p bars, for bars p to Count, from a running
// sum in double precision. The midpoint leaving the window is taken from the
// bar's high and low like the one entering it, not from its range: the
// stochastic of every redraw widens bars whose high equals their low and
// leaves their range 0, and a sum that added one midpoint and took away
// another would drift by the widening at every such bar.
void AverageMidpoints(const chart::PriceSeries& s, int p, chart::Series& average) {
  double sum = 0.0;
  for (int i = 1; i <= p; ++i) sum = sum + Midpoint(s, i);
  average[p] = static_cast<float>(sum / p);
  for (int i = p + 1; i <= s.Count; ++i) {
    sum = Midpoint(s, i) + (sum - Midpoint(s, i - p));
    average[i] = static_cast<float>(sum / p);
  }
}

// The start values of the difference and of the oscillator.
constexpr Extremes kNoDifferenceYet{.highest = -1000.0f, .lowest = 10000.0f};

struct MacdExtremes {
  Extremes price{.highest = 0.0f, .lowest = 10000.0f};
  Extremes difference = kNoDifferenceYet;
};

// Macd(j) for j = max(S, L) to Count, the range of both averages and of their difference.
MacdExtremes ComputeMacd(int count, const MacdPeriods& p, const chart::Series& short_ma, const chart::Series& long_ma,
                         chart::Series& macd) {
  MacdExtremes e;
  for (int j = p.short_ma; j <= count; ++j) {
    if (j >= p.long_ma) {
      macd[j] = short_ma[j] - long_ma[j];
      e.difference.Take(macd[j]);
      e.price.Take(long_ma[j]);
    }
    e.price.Take(short_ma[j]);
  }
  return e;
}

// The signal is the average of Macd over the G bars after the long period's
// first bar, from bar L + G on. When L + G lies past the last bar no window
// is complete and no signal is taken, so the sum never reads beyond Count.
void ComputeSignal(int count, const MacdPeriods& p, const chart::Series& macd, chart::Series& signal) {
  const int first = p.FirstSignalBar();
  if (first > count) return;
  const double lag = p.lag;
  double sum = 0.0;
  for (int i = p.long_ma + 1; i <= first; ++i) sum = sum + macd[i];
  signal[first] = static_cast<float>(Divide(sum, lag));
  for (int i = first + 1; i <= count; ++i) {
    sum = macd[i] + (sum - macd[i - p.lag]);
    signal[i] = static_cast<float>(Divide(sum, lag));
  }
}

// The long average in green and the short one in light blue, scaled to the
// range of both with 1% to spare.
void DrawAverages(chart::Chart& chart, const MacdPeriods& p, const Extremes& price, const chart::Series& short_ma,
                  const chart::Series& long_ma) {
  platform::Graphics& g = chart.console.graphics();
  const float scale = Divide(static_cast<float>(chart.layout.AreaHeight), (price.highest - price.lowest) * 1.01f);
  const float bottom = chart.area.BottomY;
  const auto y = [&](float v) { return bottom - (v - price.lowest) * scale; };
  for (int j = p.short_ma + 2; j <= chart.series.Count; ++j) {
    const float x1 = BarPosition(chart, j - 1);
    const float x2 = BarPosition(chart, j);
    if (j >= p.long_ma + 1) g.Line(x1, y(long_ma[j - 1]), x2, y(long_ma[j]), 2);
    g.Line(x1, y(short_ma[j - 1]), x2, y(short_ma[j]), 9);
  }
}

void WriteUpperTitle(chart::Chart& chart, const MacdPeriods& p) {
  chart.console.graphics().SetColour(12);
  Title(chart)
      .Text("MACD - top:  ")
      .Number(static_cast<float>(p.long_ma))
      .Text("&")
      .Number(static_cast<float>(p.short_ma))
      .Text(" day MA   (gr=long   bl=short)");
}

// The MACD line in light cyan and the signal as yellow dots around the zero
// line, `scale` pixels per unit.
void DrawMacdAndSignal(chart::Chart& chart, const MacdPeriods& p, float scale, const chart::Series& macd,
                       const chart::Series& signal) {
  platform::Graphics& g = chart.console.graphics();
  const float mid = chart.area.MidY;
  for (int j = p.long_ma + 1; j <= chart.series.Count; ++j) {
    g.Line(BarPosition(chart, j - 1), mid - macd[j - 1] * scale, BarPosition(chart, j), mid - macd[j] * scale, 11);
  }
  ReferenceLine(chart, mid);
  for (int j = p.FirstSignalBar(); j <= chart.series.Count; ++j) {
    g.Point(BarPosition(chart, j), mid - signal[j] * scale, 14);
  }
}

// The oscillator, Macd less its signal, overwrites Macd and is drawn as red
// bars from the zero line, scaled so that the tallest reaches half the window.
void DrawOscillator(chart::Chart& chart, const MacdPeriods& p, chart::Series& macd, const chart::Series& signal) {
  const int count = chart.series.Count;
  const int first = p.FirstSignalBar();
  Extremes oscillator = kNoDifferenceYet;
  for (int i = first; i <= count; ++i) {
    macd[i] = macd[i] - signal[i];
    oscillator.Take(macd[i]);
  }
  const float scale = Divide(static_cast<float>(chart.layout.AreaHeight), oscillator.Extent() * 2.0f);
  const float mid = chart.area.MidY;
  for (int j = first; j <= count; ++j) {
    const float x = BarPosition(chart, j);
    chart.console.graphics().Line(x, mid, x, mid - macd[j] * scale, 12);
  }
  ReferenceLine(chart, mid);
}

void WriteLowerTitle(chart::Chart& chart) {
  chart.console.graphics().SetColour(12);
  Title(chart).Text("MACD Oscillator in RED -  red= bl - Y   bl= top bl - top gr   Y= averaged bl");
  const int row = chart.area.TopRow;
  TextLine(chart, row + 2, chart.scale.LabelColumn).Text("BUY  ");
  TextLine(chart, row + 4, chart.scale.LabelColumn).Text("SELL ").Colour(15);
}

}  // namespace

void DrawMacd(chart::Chart& chart) {
  chart::Series short_ma{};
  chart::Series long_ma{};
  chart::Series macd{};
  chart::Series signal{};
  const MacdPeriods p = Periods(chart);
  OpenWindow(chart, Window::Upper, true);
  if (!Usable(p, chart.series.Count)) {
    TextLine(chart, chart.area.TopRow + 3, 5).Text(kNeedsMoreInformation);
    return;
  }
  const int count = chart.series.Count;
  AverageMidpoints(chart.series, p.short_ma, short_ma);
  AverageMidpoints(chart.series, p.long_ma, long_ma);
  const MacdExtremes e = ComputeMacd(count, p, short_ma, long_ma, macd);
  DrawAverages(chart, p, e.price, short_ma, long_ma);
  const float macd_scale = Divide(static_cast<float>(chart.layout.AreaHalfHeight), e.difference.Extent());
  ComputeSignal(count, p, macd, signal);
  WriteUpperTitle(chart, p);

  OpenWindow(chart, Window::Lower, true);
  DrawMacdAndSignal(chart, p, macd_scale, macd, signal);
  DrawOscillator(chart, p, macd, signal);
  WriteLowerTitle(chart);
}

}  // namespace kes::studies
