// Three studies of day-to-day change in the upper window, each drawn as bars
// up and down from the zero line on a scale whose half height is the largest
// change up or down: the price change from the previous close to the close
// and to the open, the change from open to close, and the change of the bar
// midpoint with its moving average.
#include "studies/daily_changes.h"

#include <algorithm>

#include "platform/palette.h"
#include "shared/checked_math.h"
#include "shared/rounding.h"
#include "studies/studies.h"
#include "studies/study_area.h"

namespace kes::studies {

namespace ega = platform::ega;

namespace {

float OneDecimal(float v) { return RoundEven(v * 10.0f) / 10.0f; }

float HalfScale(const StudyContext& study, const Extremes& e) {
  return Divide(static_cast<float>(study.layout.AreaHalfHeight), e.Extent());
}

void QuarterReferenceLines(const StudyContext& study) {
  const StudyArea& area = study.area;
  for (const float y : {area.QuarterY, area.MidY, area.ThreeQuarterY}) ReferenceLine(study, y);
}

void ChangeBar(const StudyContext& study, int i, float change, float scale, uint8_t colour) {
  const float x = BarPosition(study, i);
  study.graphics.Line(x, study.area.MidY, x, study.area.MidY - change * scale, colour);
}

// The moving-average setting, or 5 when it is unset (0 or below), lowered to
// Count when longer, so the average's window reaches no bar before the first.
int MidAveragePeriod(const StudyContext& study) {
  const int p = study.settings.MovingAverage < 1 ? 5 : study.settings.MovingAverage;
  return std::clamp<int>(p, 1, std::max<int>(study.series.Count, 1));
}

BarValues Changes(int count) {
  BarValues change;
  change.first = DailyChangeLookback() + 1;
  change.last = count;
  return change;
}

// Running sums of p changes from bar p on, then each divided by p.
BarValues AverageChanges(int p, int count, const BarValues& change) {
  BarValues average;
  average.first = p;
  average.last = count;
  for (int i = 1; i <= p; ++i) average[p] = average[p] + change[i];
  for (int i = p + 1; i <= count; ++i) average[i] = (change[i] - change[i - p]) + average[i - 1];
  for (int i = p; i <= count; ++i) average[i] = average[i] / static_cast<float>(p);
  return average;
}

}  // namespace

PriceChange ComputePriceChange(const PriceSeries& s) {
  PriceChange c{Changes(s.Count), Changes(s.Count)};
  for (int i = c.close_change.first; i <= s.Count; ++i) {
    c.close_change[i] = s.Close[i] - s.Close[i - 1];
    c.open_change[i] = s.Open[i] - s.Close[i - 1];
    c.close_changes.Take(c.close_change[i]);
  }
  return c;
}

OpenToClose ComputeOpenToClose(const PriceSeries& s) {
  OpenToClose c{Changes(s.Count)};
  for (int i = c.change.first; i <= s.Count; ++i) {
    c.change[i] = s.Close[i] - s.Open[i];
    c.changes.Take(c.change[i]);
  }
  return c;
}

MidToMid ComputeMidToMid(const PriceSeries& s, const Series& bar_range, int p) {
  const auto midpoint = [&](int i) { return bar_range[i] / 2.0f + s.Low[i]; };
  MidToMid m;
  m.change = Changes(s.Count);
  for (int i = m.change.first; i <= s.Count; ++i) {
    m.change[i] = midpoint(i) - midpoint(i - 1);
    m.changes.Take(m.change[i]);
  }
  m.average = AverageChanges(p, s.Count, m.change);
  return m;
}

// Red: previous close to close; cyan, drawn over it: previous close to open.
// The scale is taken before the window opens, so a series of equal closes
// fails before anything is drawn.
void DrawPriceChange(const StudyContext& study) {
  const platform::GraphicsStateSaver saver(study.graphics);
  const PriceChange c = ComputePriceChange(study.series);
  const Extremes& e = c.close_changes;
  const float scale = HalfScale(study, e);
  OpenWindow(study, Window::Upper, true);
  QuarterReferenceLines(study);
  for (int i = c.close_change.first; i <= c.close_change.last; ++i) {
    ChangeBar(study, i, c.close_change[i], scale, ega::kLightRed);
    ChangeBar(study, i, c.open_change[i], scale, ega::kLightCyan);
  }
  // The title row lies above the cleared band: it is blanked first, so no
  // piece of an earlier, longer title stays behind.
  Title(study)
      .Colour(ega::kLightRed)
      .Text("Price change from:")
      .Text(" Prev Close to Close ")
      .Colour(ega::kLightCyan)
      .Text("Prev Close to Open ")
      .Colour(ega::kLightGrey)
      .Text("25% of range=")
      .Number(OneDecimal(e.Extent() / 2.0f));
}

void DrawOpenToClose(const StudyContext& study) {
  const platform::GraphicsStateSaver saver(study.graphics);
  OpenWindow(study, Window::Upper, true);
  study.graphics.SetColour(ega::kLightRed);
  TextLine title = Title(study).Text("Determines Open to Close Daily Range").Colour(ega::kWhite);
  const OpenToClose c = ComputeOpenToClose(study.series);
  const Extremes& e = c.changes;
  const float scale = HalfScale(study, e);
  QuarterReferenceLines(study);
  for (int i = c.change.first; i <= c.change.last; ++i) ChangeBar(study, i, c.change[i], scale, ega::kLightRed);
  title.Colour(ega::kLightGrey).Text("  25% of range=").Number(RoundTo(OneDecimal(e.Extent() / 2.0f), 2));
}

// Red: the change of the midpoint from the bar before; yellow: its average
// over p bars, along the zero line until bar p.
void DrawMidToMid(const StudyContext& study) {
  const platform::GraphicsStateSaver saver(study.graphics);
  const int p = MidAveragePeriod(study);
  OpenWindow(study, Window::Upper, true);
  study.graphics.SetColour(ega::kLightRed);
  TextLine title = Title(study)
                       .Text("Determines Mid to Mid Daily Change")
                       .Colour(ega::kYellow)
                       .Text(" MA=")
                       .Number(static_cast<float>(p));
  const MidToMid m = ComputeMidToMid(study.series, study.derived.BarRange, p);
  const Extremes& e = m.changes;
  const float scale = HalfScale(study, e);
  QuarterReferenceLines(study);
  const float mid = study.area.MidY;
  for (int i = m.change.first; i <= m.change.last; ++i) {
    ChangeBar(study, i, m.change[i], scale, ega::kLightRed);
    study.graphics.Line(BarPosition(study, i - 1), mid - m.average[i - 1] * scale, BarPosition(study, i),
                        mid - m.average[i] * scale, ega::kYellow);
  }
  title.Colour(ega::kCyan)
      .Text("Max Change=")
      .Number(OneDecimal(e.Extent()))
      .Colour(ega::kLightGrey)
      .Text("25% of Range=")
      .Number(OneDecimal(e.Extent() / 2.0f));
}

}  // namespace kes::studies
