// The midpoint rule: a bar that closes above its midpoint is followed by a bar
// that trades above that close, and one that closes at or below it by a bar
// that trades below it. The rule is checked on the last (up to) 31 bars in the
// upper window: a short bar up for a check that held, down for one that
// failed, the signal of the last bar in yellow, and the share of checks that
// held with the average gain and loss.
#include <algorithm>
#include <array>

#include "shared/rounding.h"
#include "studies/studies.h"
#include "studies/study_area.h"

namespace kes::studies {

namespace {

constexpr int kSignalSlot = 31;  // verdict slots 0..30 hold the checks, 31 the last bar's signal

struct Checks {
  std::array<float, kSignalSlot + 1> verdict{};  // +1 held, -1 failed
  float gain = 0.0f;
  float loss = 0.0f;
};

// The midpoint rounded to cents: truncate(v * 100 + 0.5) / 100.
float RoundedMidpoint(const chart::PriceSeries& series, int i) {
  return RoundTo((series.High[i] - series.Low[i]) / 2.0f + series.Low[i], 2);
}

int SlotOf(int count, int i) { return kSignalSlot - (count - i); }

// The bar after a close above the midpoint must trade above the close; after
// any other close, below it. The difference goes to the gain or the loss.
void CheckBar(const chart::PriceSeries& s, int i, Checks& checks) {
  float& verdict = checks.verdict[SlotOf(s.Count, i)];
  if (s.Close[i] > RoundedMidpoint(s, i)) {
    if (s.High[i + 1] > s.Close[i]) {
      verdict = 1.0f;
      checks.gain = checks.gain + (s.High[i + 1] - s.Close[i]);
    } else {
      verdict = -1.0f;
      checks.loss = checks.loss + (s.Close[i] - s.High[i + 1]);
    }
  } else if (s.Low[i + 1] < s.Close[i]) {
    verdict = 1.0f;
    checks.gain = checks.gain + (s.Close[i] - s.Low[i + 1]);
  } else {
    verdict = -1.0f;
    checks.loss = checks.loss + (s.Low[i + 1] - s.Close[i]);
  }
}

struct Score {
  float percent = 0.0f;
  float avg_gain = 0.0f;
  float avg_loss = 0.0f;
};

// A single bar leaves nothing to check; its share of checks that held is 0.
// The average loss is taken over the failed checks, and over one check when
// all held (the loss is then 0) or when none held (the loss over Checks - 1).
Score ScoreChecks(const Checks& checks, int first_slot) {
  const int checked = kSignalSlot - first_slot;
  float held = 0.0f;
  for (int s = first_slot; s < kSignalSlot; ++s) {
    if (checks.verdict[s] == 1.0f) held = held + 1.0f;
  }
  Score score;
  if (checked != 0) score.percent = Truncate(held / static_cast<float>(checked) * 100.0f + 0.5f);
  float wins = held == 0.0f ? 1.0f : held;
  score.avg_gain = RoundTo(checks.gain / wins, 2);
  if (wins == static_cast<float>(checked)) wins = static_cast<float>(checked - 1);
  score.avg_loss = RoundTo(checks.loss / (static_cast<float>(checked) - wins), 2);
  return score;
}

void DrawVerdict(chart::Chart& chart, int i, float verdict, uint8_t colour) {
  const float x = BarPosition(chart, i);
  chart.console.graphics().Line(x, chart.area.MidY, x, chart.area.MidY - 8.0f * verdict, colour);
}

}  // namespace

void DrawMidpointRule(chart::Chart& chart) {
  OpenWindow(chart, Window::Upper, false);
  const chart::PriceSeries& series = chart.series;
  const int count = series.Count;
  const int start = std::max(count - 31, 1);
  Checks checks;
  for (int i = start; i <= count - 1; ++i) CheckBar(series, i, checks);
  const Score score = ScoreChecks(checks, std::max(start - count + 31, 0));

  Title(chart)
      .Colour(12)
      .Text("Midpoint Rule - checks profitability of past")
      .Number(static_cast<float>(count - start))
      .Text("days")
      .Colour(15);
  ReferenceLine(chart, chart.area.MidY);
  for (int i = start; i <= count - 1; ++i) DrawVerdict(chart, i, checks.verdict[SlotOf(count, i)], 12);
  checks.verdict[kSignalSlot] = series.Close[count] > RoundedMidpoint(series, count) ? 1.0f : -1.0f;
  DrawVerdict(chart, count, checks.verdict[kSignalSlot], 14);

  TextLine(chart, ToInt16((chart.area.TopY + 12.0f) / 8.0f), 4)
      .Text("percentage with trend ")
      .Number(score.percent)
      .Text("%");
  TextLine(chart, ToInt16((chart.area.BottomY - 8.0f) / 8.0f), 4)
      .Text("avg gain= ")
      .Number(score.avg_gain)
      .Text(" avg loss= ")
      .Number(score.avg_loss);
}

}  // namespace kes::studies
