// The midpoint rule: a bar that closes above its midpoint is followed by a bar
// that trades above that close, and one that closes at or below it by a bar
// that trades below it. The rule is checked on the last (up to) 31 bars in the
// upper window: a short bar up for a check that held, down for one that
// failed, the signal of the last bar in yellow, and the share of checks that
// held with the average gain and loss.
#include "studies/midpoint_rule.h"

#include <algorithm>

#include "platform/palette.h"
#include "shared/rounding.h"
#include "studies/studies.h"
#include "studies/study_area.h"

namespace kes::studies {

namespace ega = platform::ega;

namespace {

struct Sums {
  float gain = 0.0f;
  float loss = 0.0f;
};

// The midpoint rounded to cents: truncate(v * 100 + 0.5) / 100.
float RoundedMidpoint(const PriceSeries& series, int i) {
  return RoundTo((series.High[i] - series.Low[i]) / 2.0f + series.Low[i], 2);
}

// The bar after a close above the midpoint must trade above the close; after
// any other close, below it. The difference goes to the gain or the loss.
float CheckBar(const PriceSeries& s, int i, Sums& sums) {
  if (s.Close[i] > RoundedMidpoint(s, i)) {
    if (s.High[i + 1] > s.Close[i]) {
      sums.gain = sums.gain + (s.High[i + 1] - s.Close[i]);
      return 1.0f;
    }
    sums.loss = sums.loss + (s.Close[i] - s.High[i + 1]);
    return -1.0f;
  }
  if (s.Low[i + 1] < s.Close[i]) {
    sums.gain = sums.gain + (s.Close[i] - s.Low[i + 1]);
    return 1.0f;
  }
  sums.loss = sums.loss + (s.Low[i + 1] - s.Close[i]);
  return -1.0f;
}

// A single bar leaves nothing to check; its share of checks that held is 0.
// The average loss is taken over the failed checks, and over one check when
// all held (the loss is then 0) or when none held (the loss over Checks - 1).
void Score(const Sums& sums, MidpointRule& rule) {
  const int checked = rule.verdict.last - rule.verdict.first;
  float held = 0.0f;
  for (int i = rule.verdict.first; i < rule.verdict.last; ++i) {
    if (rule.verdict[i] == 1.0f) held = held + 1.0f;
  }
  if (checked != 0) rule.percent = Truncate(held / static_cast<float>(checked) * 100.0f + 0.5f);
  float wins = held == 0.0f ? 1.0f : held;
  rule.avg_gain = RoundTo(sums.gain / wins, 2);
  if (wins == static_cast<float>(checked)) wins = static_cast<float>(checked - 1);
  rule.avg_loss = RoundTo(sums.loss / (static_cast<float>(checked) - wins), 2);
}

void DrawVerdict(const StudyContext& study, int i, float verdict, uint8_t colour) {
  const float x = BarPosition(study, i);
  study.graphics.Line(x, study.area.MidY, x, study.area.MidY - 8.0f * verdict, colour);
}

}  // namespace

MidpointRule ComputeMidpointRule(const PriceSeries& series) {
  MidpointRule rule;
  const int count = series.Count;
  rule.verdict.first = std::max(count - kMidpointChecks, 1);
  rule.verdict.last = count;
  Sums sums;
  for (int i = rule.verdict.first; i <= count - 1; ++i) rule.verdict[i] = CheckBar(series, i, sums);
  Score(sums, rule);
  rule.verdict[count] = series.Close[count] > RoundedMidpoint(series, count) ? 1.0f : -1.0f;
  return rule;
}

void DrawMidpointRule(const StudyContext& study) {
  OpenWindow(study, Window::Upper, false);
  const int count = study.series.Count;
  const MidpointRule rule = ComputeMidpointRule(study.series);
  const int start = rule.verdict.first;

  Title(study)
      .Colour(ega::kLightRed)
      .Text("Midpoint Rule - checks profitability of past")
      .Number(static_cast<float>(count - start))
      .Text("days")
      .Colour(ega::kWhite);
  ReferenceLine(study, study.area.MidY);
  for (int i = start; i <= count - 1; ++i) DrawVerdict(study, i, rule.verdict[i], ega::kLightRed);
  DrawVerdict(study, count, rule.verdict[count], ega::kYellow);

  TextLine(study, ToInt16((study.area.TopY + 12.0f) / 8.0f), 4)
      .Text("percentage with trend ")
      .Number(rule.percent)
      .Text("%");
  TextLine(study, ToInt16((study.area.BottomY - 8.0f) / 8.0f), 4)
      .Text("avg gain= ")
      .Number(rule.avg_gain)
      .Text(" avg loss= ")
      .Number(rule.avg_loss);
}

}  // namespace kes::studies
