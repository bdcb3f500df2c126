// Chaikin oscillator, the change of volatility: the daily range averaged over
// m bars (OpenCloseRangeMa) and the rate of change of that average over r
// bars (RocPeriod) in percent of the earlier value, both in the upper window,
// each stretched over the window's height by its own extremes.
#include "studies/chaikin_oscillator.h"

#include "platform/palette.h"
#include "shared/checked_math.h"
#include "shared/rounding.h"
#include "studies/studies.h"
#include "studies/study_area.h"

namespace kes::studies {

namespace ega = platform::ega;

namespace {

constexpr float kNoChange = 100.0f;

struct Periods {
  int m = 5;  // the average's length
  int r = 5;  // the rate of change's distance
};

// A setting of 0 takes 5.
Periods PeriodsOf(const Settings& settings) {
  Periods p;
  if (settings.OpenCloseRangeMa != 0) p.m = settings.OpenCloseRangeMa;
  if (settings.RocPeriod != 0) p.r = settings.RocPeriod;
  return p;
}

// The rate of change needs its base, the average of bar m, r bars back: with
// m + r beyond Count (or a negative setting, which the settings editor never
// stores) no rate of change exists, and the study says it needs more bars
// instead of drawing a curve and extremes of nothing.
bool HasRateOfChange(const Periods& p, int count) { return p.m >= 1 && p.r >= 1 && p.m + p.r <= count; }

void TakeExtremes(ChaikinCurve& curve) {
  for (int i = curve.values.first; i <= curve.values.last; ++i) curve.extremes.Take(curve.values[i]);
}

// The curve of bars first to Count from the window's bottom edge (its
// smallest value) to the top edge (its largest).
class StretchedCurve {
 public:
  StretchedCurve(const StudyContext& study, const Extremes& e)
      : study_(study),
        extremes_(e),
        scale_(Divide(static_cast<float>(study.layout.AreaHeight), e.highest - e.lowest)) {}

  float Y(float v) const { return study_.area.BottomY - (v - extremes_.lowest) * scale_; }

  void Draw(const BarValues& values, uint8_t colour) const {
    for (int i = values.first + 1; i <= study_.series.Count; ++i) {
      study_.graphics.Line(BarPosition(study_, i - 1), Y(values[i - 1]), BarPosition(study_, i), Y(values[i]), colour);
    }
  }

 private:
  const StudyContext& study_;
  Extremes extremes_;
  float scale_;
};

void WriteTitle(const StudyContext& study, const Periods& p) {
  study.graphics.SetColour(ega::kLightGreen);
  Title(study)
      .Text("Chaikin Oscillator ")
      .Colour(ega::kLightRed)
      .Text(" MA=")
      .Number(static_cast<float>(p.m))
      .Colour(ega::kLightGreen)
      .Text("ROC=")
      .Number(static_cast<float>(p.r))
      .Colour(ega::kWhite);
}

// The average range's extremes in price units, in the colour of its curve:
// the window's foot and top on that curve's scale, as the numbers from column
// 57 are on the change curve's.
void WriteRangeExtremes(const StudyContext& study, const Extremes& range) {
  TextLine(study, study.area.TopRow, 34)
      .Colour(ega::kLightRed)
      .Text("Hi=")
      .Number(RoundTo(range.highest, 2))
      .Text("Lo=")
      .Number(RoundTo(range.lowest, 2));
}

void WriteChangeExtremes(const StudyContext& study, const Extremes& change) {
  TextLine(study, study.area.TopRow, 57)
      .Colour(ega::kLightGreen)
      .Text("Max %=")
      .Number(RoundTo(change.highest - kNoChange, 1))
      .Text("Min%=")
      .Number(RoundTo(change.lowest - kNoChange, 1));
}

// The grey line of no change is drawn only where 100 lies within the curve's
// extremes: the drawing limit reaches 4 pixels above the frame and 3 below
// it, so a level just outside them would otherwise show outside the frame.
void DrawNoChangeLine(const StudyContext& study, const StretchedCurve& curve, const Extremes& change) {
  if (kNoChange < change.lowest || kNoChange > change.highest) return;
  ReferenceLine(study, curve.Y(kNoChange));
}

}  // namespace

ChaikinCurve ComputeAverageRange(const PriceSeries& s, int m) {
  ChaikinCurve curve;
  BarValues& average = curve.values;
  average.first = m;
  average.last = s.Count;
  for (int k = 1; k <= m; ++k) average[m] = average[m] + (s.High[k] - s.Low[k]);
  for (int i = m + 1; i <= s.Count; ++i) {
    average[i] = ((s.High[i] - s.Low[i]) - s.High[i - m]) + average[i - 1] + s.Low[i - m];
  }
  const float length = static_cast<float>(m);
  for (int i = m; i <= s.Count; ++i) average[i] = average[i] / length;
  TakeExtremes(curve);
  return curve;
}

ChaikinCurve ComputeRangeChange(const ChaikinCurve& average_range, int r) {
  const BarValues& average = average_range.values;
  ChaikinCurve curve;
  BarValues& change = curve.values;
  change.first = ChaikinLookback(average.first, r) + 1;
  change.last = average.last;
  for (int i = change.first; i <= change.last; ++i) change[i] = Divide(average[i], average[i - r]) * 100.0f;
  TakeExtremes(curve);
  return curve;
}

// The change is computed once the average's curve is drawn.
void DrawChaikinOscillator(const StudyContext& study) {
  const platform::GraphicsStateSaver saver(study.graphics);
  const Periods p = PeriodsOf(study.settings);
  OpenWindow(study, Window::Upper, true);
  WriteTitle(study, p);
  const int count = study.series.Count;
  if (!HasRateOfChange(p, count)) {
    TextLine(study, study.area.TopRow + 3, 5).Text(kNeedsMoreInformation);
    return;
  }
  const ChaikinCurve average = ComputeAverageRange(study.series, p.m);
  StretchedCurve(study, average.extremes).Draw(average.values, ega::kLightRed);

  const ChaikinCurve change = ComputeRangeChange(average, p.r);
  const StretchedCurve change_curve(study, change.extremes);
  DrawNoChangeLine(study, change_curve, change.extremes);
  change_curve.Draw(change.values, ega::kLightGreen);

  WriteRangeExtremes(study, average.extremes);
  WriteChangeExtremes(study, change.extremes);
  TextLine(study, study.area.TopRow + 3, study.scale.LabelColumn).Colour(ega::kLightGrey).Text(" 0%\n");
}

}  // namespace kes::studies
