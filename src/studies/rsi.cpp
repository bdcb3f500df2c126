// RSI, the relative strength index: the smoothed up-moves of the close as a
// share of all its smoothed moves, in percent, drawn in the lower window for
// the settings' period n and for 2n, with lines at 30% and 70% and, for each
// period, the closes of the next bar that would bring the index to exactly
// 70% and to exactly 30%.
#include "studies/rsi.h"

#include <cmath>
#include <cstdint>

#include "platform/palette.h"
#include "shared/checked_math.h"
#include "studies/studies.h"
#include "studies/study_area.h"

namespace kes::studies {

namespace ega = platform::ega;

namespace {

struct Pass {
  float n;
  uint8_t colour;
  int title_column;
};

// Up and Moves: n times the usual smoothed averages of the gains and of the
// absolute changes, since each bar keeps (n - 1) / n of the old sum and adds
// its own move whole.
struct MoveSums {
  float up = 0.0f;
  float moves = 0.0f;

  void Add(float change) {
    if (change > 0.0f) up = up + change;
    moves = moves + std::fabs(change);
  }
  float Index() const { return Divide(up, moves) * 100.0f; }
};

float Decay(float n) { return (n - 1.0f) / n; }

int FirstBar(float n) { return RsiLookback(n) + 1; }

void WriteLevels(const StudyContext& study, const Pass& pass, const Rsi& rsi) {
  TextLine(study, study.area.TopRow, pass.title_column)
      .Colour(pass.colour)
      .Text("70% =")
      .Number(RoundTo(rsi.level70, 2))
      .Text(" 30% =")
      .Number(RoundTo(rsi.level30, 2));
}

void DrawCurve(const StudyContext& study, const Pass& pass, const BarValues& rsi) {
  const float bottom = study.area.BottomY;
  const float unit = study.layout.AreaHeight / 100.0f;
  for (int i = rsi.first; i <= study.series.Count - 1; ++i) {
    study.graphics.Line(BarPosition(study, i), bottom - rsi[i] * unit, BarPosition(study, i + 1),
                                  bottom - rsi[i + 1] * unit, pass.colour);
  }
}

void WriteTitle(const StudyContext& study, float n) {
  Title(study)
      .Colour(ega::kLightRed)
      .Text("RSI MA= ")
      .Colour(ega::kLightBlue)
      .Number(n)
      .Colour(ega::kLightRed)
      .Text("&")
      .Colour(ega::kLightCyan)
      .Number(n * 2.0f)
      .Colour(ega::kWhite);
}

void DrawScale(const StudyContext& study) {
  const float bottom = study.area.BottomY;
  const float unit = study.layout.AreaHeight / 100.0f;
  ReferenceLine(study, bottom - unit * 30.0f);
  ReferenceLine(study, bottom - unit * 70.0f);
  const int row = study.area.TopRow;
  const int column = study.scale.LabelColumn;
  TextLine(study, row + 2, column).Text(" 70");
  TextLine(study, row + 3, column).Text("RSI");
  TextLine(study, row + 4, column).Text(" 30");
}

}  // namespace

// The first value from the plain sums of n changes, every later one from the
// decayed sums; the levels from the sums of the last bar.
Rsi ComputeRsi(const PriceSeries& series, float n) {
  Series change{};
  for (int i = 2; i <= series.Count; ++i) change[i] = series.Close[i] - series.Close[i - 1];
  const float decay = Decay(n);
  Rsi rsi;
  BarValues& index = rsi.index;
  index.first = FirstBar(n);
  index.last = series.Count;
  MoveSums sums;
  for (int i = 2; i <= index.first; ++i) sums.Add(change[i]);
  index[index.first] = sums.Index();
  for (int i = index.first + 1; i <= index.last; ++i) {
    sums.up = sums.up * decay;
    sums.moves = sums.moves * decay;
    sums.Add(change[i]);
    index[i] = sums.Index();
  }
  const float rise = ((sums.moves * decay) * 0.7f - sums.up * decay) / 0.3f;
  const float fall = ((sums.moves * decay) * 0.3f - sums.up * decay) / 0.3f;
  const float close = series.Close[series.Count];
  rsi.level70 = close + rise;
  rsi.level30 = close + fall;
  return rsi;
}

void DrawRsi(const StudyContext& study) {
  const platform::GraphicsStateSaver saver(study.graphics);
  OpenWindow(study, Window::Lower, true);
  const float n = study.settings.RsiPeriod == 0 ? 5.0f : static_cast<float>(study.settings.RsiPeriod);
  WriteTitle(study, n);
  DrawScale(study);
  const int count = study.series.Count;
  // A period whose first value would lie past the last bar (or a negative one,
  // which the settings editor never stores) leaves nothing to draw: the study
  // says so instead of reading changes beyond the series. When only the second
  // period is too long, its levels and curve are left out.
  if (n < 1.0f || FirstBar(n) > count) {
    TextLine(study, study.area.TopRow + 3, 5).Text(kNeedsMoreInformation);
    return;
  }
  for (const Pass& pass : {Pass{n, ega::kLightBlue, 18}, Pass{n * 2.0f, ega::kLightCyan, 47}}) {
    if (FirstBar(pass.n) > count) break;
    const Rsi rsi = ComputeRsi(study.series, pass.n);
    WriteLevels(study, pass, rsi);
    DrawCurve(study, pass, rsi.index);
  }
}

}  // namespace kes::studies
