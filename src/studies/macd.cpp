// MACD: a short and a long moving average of the bar midpoints over each
// other in the upper window; in the lower window their difference (the MACD
// line), a lagged average of it (the signal) as dots, and the difference of
// the two (the oscillator) as a red histogram around the zero line, with the
// BUY and SELL marks beside the scale.
#include "studies/macd.h"

#include "platform/palette.h"
#include "shared/checked_math.h"
#include "studies/studies.h"
#include "studies/study_area.h"

namespace kes::studies {

namespace ega = platform::ega;

namespace {

// Settings of 0 take 20 and 6 days; a period longer than the series becomes
// Count. The lag has no fallback: 0 makes the signal's divisor 0.
MacdPeriods Periods(const StudyContext& study) {
  const int count = study.series.Count;
  MacdPeriods p;
  p.short_ma = study.settings.MacdShortMa == 0 ? 6 : study.settings.MacdShortMa;
  p.long_ma = study.settings.MacdLongMa == 0 ? 20 : study.settings.MacdLongMa;
  if (count < p.short_ma) p.short_ma = count;
  if (count < p.long_ma) p.long_ma = count;
  p.lag = study.settings.MacdLag;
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

float Midpoint(const PriceSeries& s, int i) { return s.Low[i] + (s.High[i] - s.Low[i]) / 2.0f; }

// The average of the midpoints of p bars, for bars p to Count, from a running
// sum in double precision. The midpoint leaving the window is taken from the
// bar's high and low like the one entering it, not from its range: the
// stochastic of every redraw widens bars whose high equals their low and
// leaves their range 0, and a sum that added one midpoint and took away
// another would drift by the widening at every such bar.
BarValues AverageMidpoints(const PriceSeries& s, int p) {
  BarValues average;
  average.first = p;
  average.last = s.Count;
  double sum = 0.0;
  for (int i = 1; i <= p; ++i) sum = sum + Midpoint(s, i);
  average[p] = static_cast<float>(sum / p);
  for (int i = p + 1; i <= s.Count; ++i) {
    sum = Midpoint(s, i) + (sum - Midpoint(s, i - p));
    average[i] = static_cast<float>(sum / p);
  }
  return average;
}

// The long average in green and the short one in light blue, scaled to the
// range of both with 1% to spare.
void DrawAverages(const StudyContext& study, const MacdPeriods& p, const MacdLines& lines) {
  platform::Graphics& g = study.graphics;
  const Extremes& price = lines.price;
  const BarValues& short_ma = lines.short_ma;
  const BarValues& long_ma = lines.long_ma;
  const float scale = Divide(static_cast<float>(study.layout.AreaHeight), (price.highest - price.lowest) * 1.01f);
  const float bottom = study.area.BottomY;
  const auto y = [&](float v) { return bottom - (v - price.lowest) * scale; };
  for (int j = p.short_ma + 2; j <= study.series.Count; ++j) {
    const float x1 = BarPosition(study, j - 1);
    const float x2 = BarPosition(study, j);
    if (j >= p.long_ma + 1) g.Line(x1, y(long_ma[j - 1]), x2, y(long_ma[j]), ega::kGreen);
    g.Line(x1, y(short_ma[j - 1]), x2, y(short_ma[j]), ega::kLightBlue);
  }
}

void WriteUpperTitle(const StudyContext& study, const MacdPeriods& p) {
  study.graphics.SetColour(ega::kLightRed);
  Title(study)
      .Text("MACD - top:  ")
      .Number(static_cast<float>(p.long_ma))
      .Text("&")
      .Number(static_cast<float>(p.short_ma))
      .Text(" day MA   (gr=long   bl=short)");
}

// The MACD line in light cyan and the signal as yellow dots around the zero
// line, `scale` pixels per unit.
void DrawMacdAndSignal(const StudyContext& study, const MacdPeriods& p, float scale, const BarValues& macd,
                       const BarValues& signal) {
  platform::Graphics& g = study.graphics;
  const float mid = study.area.MidY;
  for (int j = p.long_ma + 1; j <= study.series.Count; ++j) {
    g.Line(BarPosition(study, j - 1), mid - macd[j - 1] * scale, BarPosition(study, j), mid - macd[j] * scale,
           ega::kLightCyan);
  }
  ReferenceLine(study, mid);
  for (int j = p.FirstSignalBar(); j <= study.series.Count; ++j) {
    g.Point(BarPosition(study, j), mid - signal[j] * scale, ega::kYellow);
  }
}

// The oscillator as red bars from the zero line, scaled so that the tallest
// reaches half the window.
void DrawOscillator(const StudyContext& study, const MacdSignal& signal) {
  const float scale =
      Divide(static_cast<float>(study.layout.AreaHeight), signal.oscillator_extremes.Extent() * 2.0f);
  const float mid = study.area.MidY;
  for (int j = signal.oscillator.first; j <= study.series.Count; ++j) {
    const float x = BarPosition(study, j);
    study.graphics.Line(x, mid, x, mid - signal.oscillator[j] * scale, ega::kLightRed);
  }
  ReferenceLine(study, mid);
}

void WriteLowerTitle(const StudyContext& study) {
  study.graphics.SetColour(ega::kLightRed);
  Title(study).Text("MACD Oscillator in RED -  red= bl - Y   bl= top bl - top gr   Y= averaged bl");
  const int row = study.area.TopRow;
  TextLine(study, row + 2, study.scale.LabelColumn).Text("BUY  ");
  TextLine(study, row + 4, study.scale.LabelColumn).Text("SELL ");
}

}  // namespace

// Macd(j) for j = max(S, L) to Count.
MacdLines ComputeMacd(const PriceSeries& series, const MacdPeriods& p) {
  MacdLines lines;
  lines.short_ma = AverageMidpoints(series, p.short_ma);
  lines.long_ma = AverageMidpoints(series, p.long_ma);
  lines.macd.first = MacdLookback(p) + 1;
  lines.macd.last = series.Count;
  for (int j = p.short_ma; j <= series.Count; ++j) {
    if (j >= p.long_ma) {
      lines.macd[j] = lines.short_ma[j] - lines.long_ma[j];
      lines.difference.Take(lines.macd[j]);
      lines.price.Take(lines.long_ma[j]);
    }
    lines.price.Take(lines.short_ma[j]);
  }
  return lines;
}

// The sum never reads beyond Count.
MacdSignal ComputeMacdSignal(const MacdLines& lines, const MacdPeriods& p, int count) {
  MacdSignal s;
  const int first = p.FirstSignalBar();
  for (BarValues* values : {&s.signal, &s.oscillator}) {
    values->first = first;
    values->last = count;
  }
  if (first > count) return s;
  const BarValues& macd = lines.macd;
  const double lag = p.lag;
  double sum = 0.0;
  for (int i = p.long_ma + 1; i <= first; ++i) sum = sum + macd[i];
  s.signal[first] = static_cast<float>(Divide(sum, lag));
  for (int i = first + 1; i <= count; ++i) {
    sum = macd[i] + (sum - macd[i - p.lag]);
    s.signal[i] = static_cast<float>(Divide(sum, lag));
  }
  for (int i = first; i <= count; ++i) {
    s.oscillator[i] = macd[i] - s.signal[i];
    s.oscillator_extremes.Take(s.oscillator[i]);
  }
  return s;
}

// The signal's division by a lag of 0 fails once the upper window is drawn.
void DrawMacd(const StudyContext& study) {
  const platform::GraphicsStateSaver saver(study.graphics);
  const MacdPeriods p = Periods(study);
  OpenWindow(study, Window::Upper, true);
  if (!Usable(p, study.series.Count)) {
    TextLine(study, study.area.TopRow + 3, 5).Text(kNeedsMoreInformation);
    return;
  }
  const MacdLines lines = ComputeMacd(study.series, p);
  DrawAverages(study, p, lines);
  const float macd_scale = Divide(static_cast<float>(study.layout.AreaHalfHeight), lines.difference.Extent());
  const MacdSignal signal = ComputeMacdSignal(lines, p, study.series.Count);
  WriteUpperTitle(study, p);

  OpenWindow(study, Window::Lower, true);
  DrawMacdAndSignal(study, p, macd_scale, lines.macd, signal.signal);
  DrawOscillator(study, signal);
  WriteLowerTitle(study);
}

}  // namespace kes::studies
